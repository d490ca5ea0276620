/*
 * Declares the dialog that edits a form button's type and caption, and the function that runs it
 * to insert a button into the active document.
 */
#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;
class QRadioButton;

// The form's send (SUBMIT) or reset button.
class FormButtonDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit FormButtonDialog(QWidget *parent = nullptr);
    FormButtonFields fields() const;
    void setFields(const FormButtonFields &fields);

  private:
    QList<QRadioButton *> m_types;
    QLineEdit *m_caption;
};

void runFormButtonDialog(ActiveDocument &doc);
