/*
 * Declares the dialog for a form's file selection box, its field accessors and the function that
 * inserts one at the selection.
 */
#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;
class SpinEdit;

// A file selection box of a form.
class FileBoxDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit FileBoxDialog(QWidget *parent = nullptr);
    FileBoxFields fields() const;
    void setFields(const FileBoxFields &fields);

  private:
    QLineEdit *m_name, *m_text;
    SpinEdit *m_maxLength, *m_width;
};

void runFileBoxDialog(ActiveDocument &doc);
