#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;
class QRadioButton;

// The FORM element around the selection: its action, method and encoding.
class FormCreatorDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit FormCreatorDialog(QWidget *parent = nullptr);
    FormFields fields() const;
    void setFields(const FormFields &fields);

  private:
    QLineEdit *m_action;
    QList<QRadioButton *> m_methods, m_encodings;
};

void runFormDialog(ActiveDocument &doc);
