/*
 * Builds the style sheet sample dialog and its two entry points: one inserts a fresh sample at the
 * selection, the other rewrites a STYLE element already in the page. Outside the dialog the text
 * has CR LF line breaks, while inside the QPlainTextEdit it has LF only. The constructor and
 * setText convert to LF, and text() converts back, so callers only ever see the CR LF form.
 * editStyleSheet hands back the page's own text when the box ends as it began.
 */
#include "dialogs/stylesheetdialog.h"

#include "core/services.h"
#include "core/typedtext.h"
#include "document/activedocument.h"
#include "document/tagatcaret.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

QString styleSheetSample(PageKind kind)
{
    // HTML5 pages get one literal that already carries CR LF, so the line loop below serves every
    // other kind.
    if (kind == PageKind::Html5) {
        return QStringLiteral("<style>\r\n"
                              "  body {\r\n"
                              "    font: 10pt \"OCR A Extended\", \"Courier New\", monospace;\r\n"
                              "    color: lime;\r\n"
                              "  }\r\n"
                              "  b {\r\n"
                              "    font-weight: bold;\r\n"
                              "    background: blue;\r\n"
                              "  }\r\n"
                              "  h1, h2 {\r\n"
                              "    color: white;\r\n"
                              "    text-align: center;\r\n"
                              "  }\r\n"
                              "  h1 {\r\n"
                              "    font-size: 18pt;\r\n"
                              "  }\r\n"
                              "  h2 {\r\n"
                              "    font-size: 11pt;\r\n"
                              "  }\r\n"
                              "</style>\r\n");
    }
    // Kept exactly as users have always received it, tabs and odd indents included.
    static const char *const lines[] = {
        "", "<style type=\"text/css\">",
        "", "<!--",
        "", "\tBODY {font: 10pt \"ocr a extended\" \"courier\";",
        "", "\t\tcolor: lime;",
        "", "      }",
        "", "\tb {\tfont-weight: bold;",
        "", "\t\tbackground: blue;",
        "", "      }",
        "", "",
        "", "\tH1   {font-size: 18pt/10pt;",
        "", "\t\tcolor: white;",
        "", "\t\ttext-align: center;",
        "", "\t\t}",
        "", "\tH2   {font-size:11pt;",
        "", "\t\tcolor: white;",
        "", "\t\ttext-align: center;",
        "", "           }",
        "", "",
        "", "-->",
        "", "</STYLE>",
    };
    // Each entry, empty ones included, becomes a line ending in CR LF, so the first two entries
    // give "\r\n<style type=\"text/css\">\r\n" and the sample alternates blank and content lines.
    QString text;
    for (const char *line : lines)
        text += QLatin1String(line) + QLatin1String("\r\n");
    return text;
}

StyleSheetDialog::StyleSheetDialog(QWidget *parent, PageKind kind)
    : ElementDialog(tr("Style sheet sample"), QStringLiteral("css.htm"), parent)
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString sample = styleSheetSample(kind);
    // The box holds LF breaks only; text() turns each LF back into CR LF, so the round trip gives
    // back the sample as built.
    sample.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_text->setPlainText(sample);
    const QFontMetrics metrics(m_text->font());
    // Tab stops of eight space widths in the fixed font line up the classic sample's tab indents.
    m_text->setTabStopDistance(metrics.horizontalAdvance(QLatin1Char(' ')) * 8);
    // The minimum size gives about 64 columns by 24 lines of the fixed font.
    m_text->setMinimumSize(metrics.horizontalAdvance(QLatin1Char(' ')) * 64, metrics.lineSpacing() * 24);
    auto *column = new QVBoxLayout;
    column->addWidget(m_text);
    setContent(column);
}

QString StyleSheetDialog::text() const
{
    // The box's LF breaks become CR LF again, undoing the conversion made by the constructor and
    // setText.
    QString t = typedText(*m_text->document());
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void runStyleSheetDialog(ActiveDocument &document)
{
    // pageKind chooses between the HTML5 and classic samples; the selection is replaced only when
    // the dialog is accepted.
    StyleSheetDialog dialog(document.dialogParent(), document.pageKind());
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(dialog.text());
}

void StyleSheetDialog::setText(const QString &text)
{
    // The argument is const, so the CR LF to LF conversion works on a copy.
    QString t = text;
    m_text->setPlainText(t.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

std::optional<TextReplacement> editStyleSheet(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    // The element runs from the start tag to the '>' after the matching end tag. With no end tag
    // (negative) or no '>' after it, only the start tag is taken. Example: a tag at offset 10 and
    // a '>' of the end tag at 47 give length 48 - 10 = 38.
    const int end = findEndTag(text, tag.end(), tag.name);
    const qsizetype close = end < 0 ? -1 : text.indexOf(QLatin1Char('>'), end);
    const int length = (close < 0 ? tag.end() : int(close) + 1) - tag.offset;
    // The dialog opens with the classic sample, but setText replaces it straight away.
    StyleSheetDialog dlg(doc.dialogParent());
    dlg.setText(text.mid(tag.offset, length));
    // before is read back through text() rather than taken from the page, so a difference in line
    // endings alone does not count as an edit.
    const QString before = dlg.text();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const QString after = dlg.text();
    // Unchanged text gives back the page's own slice, leaving its line breaks as they were;
    // changed text is the box's text with CR LF breaks.
    return TextReplacement{tag.offset, length, after == before ? text.mid(tag.offset, length) : after};
}
