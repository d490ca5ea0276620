#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;
class QRadioButton;
class SpinEdit;

// A picture that sends the form when clicked (INPUT TYPE="image").
class FormImageDialog : public ElementDialog
{
    Q_OBJECT
  public:
    FormImageDialog(ActiveDocument &doc, QWidget *parent = nullptr);
    FormImageFields fields() const;
    void setFields(const FormImageFields &fields);

    // The linked-file Browse into the image field, then the picture's size into Height and Width.
    void browse();

  private:
    ActiveDocument &m_doc;
    QLineEdit *m_image, *m_alt, *m_name;
    SpinEdit *m_border, *m_hspace, *m_vspace, *m_height, *m_width;
    QList<QRadioButton *> m_aligns;
};

void runFormImageDialog(ActiveDocument &doc);
