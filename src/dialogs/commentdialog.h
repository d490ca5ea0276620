#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QString>

class ActiveDocument;
class QPlainTextEdit;

// The comment around the text exactly as typed (line breaks as CR LF), also an empty one.
QString commentFragment(const QString &text);

class CommentDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit CommentDialog(QWidget *parent = nullptr);

    // The field's whole text with CR LF line breaks.
    QString text() const;
    // The field's text, line breaks as CR LF.
    void setText(const QString &text);

  private:
    QPlainTextEdit *m_text = nullptr;
};

void runCommentDialog(ActiveDocument &document);

// Editing a comment already in the page (offset and length from "<!--" to "-->"): the dialog
// shows what stands between the marks, without the blank the comment writer puts on each side,
// and OK rewrites only that text.
std::optional<TextReplacement> editComment(ActiveDocument &doc, const QString &text, int offset, int length);
