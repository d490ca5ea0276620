/*
 * Declares the text box dialog, its TextBoxFields round trip through fields() and setFields(), and
 * runTextBoxDialog; m_types[1] is the password button.
 */
#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;
class QRadioButton;
class SpinEdit;

// A one-line text box or password box.
class TextBoxDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit TextBoxDialog(QWidget *parent = nullptr);
    TextBoxFields fields() const;
    void setFields(const TextBoxFields &fields);

  private:
    QList<QRadioButton *> m_types;
    QLineEdit *m_name, *m_text;
    SpinEdit *m_maxLength, *m_width;
};

void runTextBoxDialog(ActiveDocument &doc);
