#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QString>

class ActiveDocument;
class QPlainTextEdit;

// The sample style sheet the dialog opens with: its lines, each followed by CR LF.
// In an HTML5 page a style element with valid CSS.
QString styleSheetSample(PageKind kind = PageKind::Classic);

// The sample in an editable box; what the box holds at OK is inserted.
class StyleSheetDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit StyleSheetDialog(QWidget *parent = nullptr, PageKind kind = PageKind::Classic);

    // The box's whole text with CR LF line breaks.
    QString text() const;
    // Replaces the sample, line breaks as CR LF.
    void setText(const QString &text);

  private:
    QPlainTextEdit *m_text = nullptr;
};

void runStyleSheetDialog(ActiveDocument &document);

// Editing a style sheet already in the page: the whole STYLE element, from its start tag to its
// end tag, as the dialog writes it; OK rewrites that text.
std::optional<TextReplacement> editStyleSheet(ActiveDocument &doc, const QString &text, const StartTag &tag);
