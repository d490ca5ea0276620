#pragma once

#include "dialogs/elementdialog.h"

#include <QString>

class ActiveDocument;
class QPlainTextEdit;

// The sample style sheet the dialog opens with: its lines, each followed by CR LF.
QString styleSheetSample();

// The sample in an editable box; what the box holds at OK is inserted.
class StyleSheetDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit StyleSheetDialog(QWidget *parent = nullptr);

    // The box's whole text with CR LF line breaks.
    QString text() const;

  private:
    QPlainTextEdit *m_text = nullptr;
};

void runStyleSheetDialog(ActiveDocument &document);
