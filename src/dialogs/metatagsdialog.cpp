/*
 * Builds the description, keywords and author META lines for insertion, and edits those already in
 * a page. The dialog holds only three line edits, and fields() and setFields() move a
 * MetatagsFields in and out of them. runMetatagsDialog opens the dialog empty and replaces the
 * selection with metatagsFragment. editMetatags instead scans the page for the first META of each
 * name and fills the dialog from their CONTENT values. It then turns the fields the user changed
 * into one TextReplacement that spans the clicked tag and every found tag.
 */
#include "dialogs/metatagsdialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QString metatagsFragment(const MetatagsFields &fields, PageKind kind)
{
    // HTML5 pages get lower-case name and content attributes escaped by Html5Markup. Other pages
    // get the upper-case form escaped by DialogKit. Both forms emit all three lines even when a
    // field is empty.
    if (kind == PageKind::Html5) {
        FragmentBuffer buffer;
        for (const auto &[name, content] : {std::pair{"description", fields.description},
                                            std::pair{"keywords", fields.keywords},
                                            std::pair{"author", fields.author}})
            buffer.addLine(QStringLiteral("<meta name=\"") + QLatin1String(name) + QStringLiteral("\" content=\"") +
                           Html5Markup::attributeValue(content) + QStringLiteral("\">"));
        return buffer.text();
    }
    FragmentBuffer buffer;
    buffer.addLine(QLatin1String("<META NAME=\"Description\" CONTENT=\"") +
                   DialogKit::attributeText(fields.description) + QLatin1String("\">"));
    buffer.addLine(QLatin1String("<META NAME=\"Keywords\" CONTENT=\"") +
                   DialogKit::attributeText(fields.keywords) + QLatin1String("\">"));
    buffer.addLine(QLatin1String("<META NAME=\"Author\" CONTENT=\"") +
                   DialogKit::attributeText(fields.author) + QLatin1String("\">"));
    return buffer.text();
}

MetatagsDialog::MetatagsDialog(QWidget *parent)
    : ElementDialog(tr("Metatags"), QStringLiteral("metas.htm"), parent)
{
    auto *explanation = new QLabel(
        tr("Metags allow you to enter information that can be read by search engines to index your pages."),
        this);
    explanation->setWordWrap(true);
    paintAsLabel(explanation);

    // Each edit is made wide enough for about 48 average characters of its font.
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 48);
        return e;
    };
    m_description = edit("Edit1");
    m_keywords = edit("Edit2");
    m_author = edit("Edit3");

    form()->addRow(explanation);
    form()->addRow(label(tr("Web page &description"), m_description), m_description);
    form()->addRow(label(tr("Web page &keywords"), m_keywords), m_keywords);
    form()->addRow(label(tr("&Author name"), m_author), m_author);
}

MetatagsFields MetatagsDialog::fields() const
{
    return {m_description->text(), m_keywords->text(), m_author->text()};
}

void runMetatagsDialog(ActiveDocument &document)
{
    MetatagsDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(metatagsFragment(dialog.fields(), document.pageKind()));
}

void MetatagsDialog::setFields(const MetatagsFields &f)
{
    m_description->setText(f.description);
    m_keywords->setText(f.keywords);
    m_author->setText(f.author);
}

namespace
{

const char *const metaNames[] = {"Description", "Keywords", "Author"};

// Gives 0, 1 or 2, in the order of metaNames, for a META whose name is Description, Keywords or
// Author after trimming and in any letter case. Any other tag or name gives -1. editMetatags and
// field() share this numbering.
int metaIndex(const StartTag &tag)
{
    if (tag.name.compare(QLatin1String("meta"), Qt::CaseInsensitive) != 0)
        return -1;
    const QString name = tag.value(u"name").trimmed();
    for (int i = 0; i < 3; ++i)
        if (name.compare(QLatin1String(metaNames[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString &field(MetatagsFields &f, int i)
{
    // Index 0 is the description, 1 the keywords, and anything else the author.
    return i == 0 ? f.description : i == 1 ? f.keywords : f.author;
}

} // namespace

bool isMetatag(const StartTag &tag)
{
    return metaIndex(tag) >= 0;
}

std::optional<TextReplacement> editMetatags(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    // The first tag of each of the three names in the page.
    StartTag found[3];
    bool have[3] = {false, false, false};
    // Steps through every "<meta" in any case. Tags that fail to parse or carry another name are
    // skipped, and a second tag of a name already seen is left alone.
    for (qsizetype p = text.indexOf(QLatin1String("<meta"), 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(QLatin1String("<meta"), p + 1, Qt::CaseInsensitive)) {
        const StartTag t = readStartTag(text, int(p));
        const int i = t.valid ? metaIndex(t) : -1;
        if (i >= 0 && !have[i]) {
            found[i] = t;
            have[i] = true;
        }
    }
    MetatagsFields fields;
    for (int i = 0; i < 3; ++i)
        if (have[i])
            field(fields, i) = found[i].value(u"content");

    MetatagsDialog dlg(doc.dialogParent());
    dlg.setFields(fields);
    // The baseline is read back from the dialog rather than taken from the page, so a field counts
    // as changed only if the user altered what the dialog showed.
    MetatagsFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    MetatagsFields after = dlg.fields();

    // The replaced span runs from the earliest start to the latest end among the clicked tag and
    // the found tags. Example: a clicked tag from 100 to 150 and keywords from 160 to 200 give
    // from 100 and to 200, and the keywords tag is patched at 60 within the span.
    int from = tag.offset, to = tag.end();
    for (int i = 0; i < 3; ++i)
        if (have[i]) {
            from = qMin(from, found[i].offset);
            to = qMax(to, found[i].end());
        }
    QString span = text.mid(from, to - from);
    QString added;
    // From the last tag back, so the earlier offsets hold.
    QList<int> order{0, 1, 2};
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return (have[a] ? found[a].offset : -1) > (have[b] ? found[b].offset : -1); });
    for (int i : order) {
        if (field(before, i) == field(after, i))
            continue;
        // A found tag keeps its other attributes and only its CONTENT is rewritten. A name the
        // page lacked becomes a new line after the span, in the letter case of the clicked tag.
        if (have[i]) {
            TagEdits edits;
            edits.set(QStringLiteral("CONTENT"), field(after, i));
            const QString old = text.mid(found[i].offset, found[i].length);
            span.replace(found[i].offset - from, found[i].length, patchStartTag(old, found[i], edits.changes()));
        } else {
            const bool upper = tag.isUpperCase();
            added.prepend(QStringLiteral("\r\n<%1 %2=\"%3\" %4=\"%5\">")
                              .arg(upper ? QStringLiteral("META") : QStringLiteral("meta"),
                                   upper ? QStringLiteral("NAME") : QStringLiteral("name"),
                                   QLatin1String(metaNames[i]), upper ? QStringLiteral("CONTENT") : QStringLiteral("content"),
                                   DialogKit::attributeText(field(after, i))));
        }
    }
    // When nothing changed, the span comes back as it was and added is empty, so the replacement
    // leaves the text the same.
    return TextReplacement{from, to - from, span + added};
}
