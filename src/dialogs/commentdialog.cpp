/*
 * Writes HTML comments and edits their text through a dialog with one plain-text field. The field
 * holds LF line breaks while the page uses CR LF, so setText and text() convert in each direction.
 * editComment trims the comment marks and one blank on each side before showing the text.
 */
#include "dialogs/commentdialog.h"

#include "core/services.h"
#include "core/typedtext.h"
#include "document/activedocument.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

QString commentFragment(const QString &text)
{
    return QLatin1String("<!-- ") + text + QLatin1String(" -->");
}

CommentDialog::CommentDialog(QWidget *parent) : ElementDialog(tr("Comment"), QString(), parent)
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setTabChangesFocus(true);
    const QFontMetrics metrics(m_text->font());
    m_text->setMinimumSize(metrics.averageCharWidth() * 50, metrics.lineSpacing() * 8);
    auto *column = new QVBoxLayout;
    column->addWidget(m_text);
    setContent(column);
}

QString CommentDialog::text() const
{
    QString t = typedText(*m_text->document());
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void runCommentDialog(ActiveDocument &document)
{
    CommentDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(commentFragment(dialog.text()));
}

void CommentDialog::setText(const QString &text)
{
    QString t = text;
    m_text->setPlainText(t.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

std::optional<TextReplacement> editComment(ActiveDocument &doc, const QString &text, int offset, int length)
{
    // This skips the four characters of "<!--" and the three of "-->". For "<!-- hi -->" at 0 with
    // length 11, from goes from 4 to 5 and to from 8 to 7, which shows "hi".
    int from = offset + 4, to = offset + length - 3;
    if (from < to && text[from] == QLatin1Char(' '))
        ++from;
    if (from < to && text[to - 1] == QLatin1Char(' '))
        --to;
    CommentDialog dlg(doc.dialogParent());
    dlg.setText(text.mid(from, to - from));
    const QString before = dlg.text();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const QString after = dlg.text();
    // Unchanged text goes back exactly as it stood, so pressing OK does not rewrite a comment's
    // lone LF breaks as CR LF.
    return TextReplacement{from, to - from, after == before ? text.mid(from, to - from) : after};
}
