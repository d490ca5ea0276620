/*
 * Declares the TEXTAREA dialog, whose fields() and setFields() carry its four widgets' values as
 * TextAreaFields, and runTextAreaDialog, which inserts a new box.
 */
#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;
class QPlainTextEdit;
class SpinEdit;

// A multi-line text box (TEXTAREA) with its default text.
class TextAreaDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit TextAreaDialog(QWidget *parent = nullptr);
    TextAreaFields fields() const;
    void setFields(const TextAreaFields &fields);

  private:
    QLineEdit *m_name;
    SpinEdit *m_lines, *m_width;
    QPlainTextEdit *m_text;
};

void runTextAreaDialog(ActiveDocument &doc);
