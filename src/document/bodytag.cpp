#include "document/bodytag.h"

#include "core/colors.h"
#include "document/markuptext.h"
#include "document/html5markup.h"

#include <QRegularExpression>

QStringList bodyTagPieces(const BodyTag &tag, PageKind kind)
{
    if (kind == PageKind::Html5) {
        Html5Markup::Attributes a{{QStringLiteral("bgcolor"), Colors::toHtml(tag.background)}};
        if (!tag.backgroundImage.isEmpty())
            a.append({QStringLiteral("background"), tag.backgroundImage});
        a.append({QStringLiteral("text"), Colors::toHtml(tag.text)});
        if (tag.watermark)
            a.append({QStringLiteral("bgproperties"), QStringLiteral("fixed")});
        if (tag.topMargin != 16)
            a.append({QStringLiteral("topmargin"), QString::number(tag.topMargin)});
        if (tag.leftMargin != 10)
            a.append({QStringLiteral("leftmargin"), QString::number(tag.leftMargin)});
        return {Html5Markup::startTag(QStringLiteral("body"), a)};
    }
    // Each piece leaves the last attribute's value open, so the next piece starts with the
    // closing quote; BACKGROUND is written even when no picture is given.
    QStringList pieces;
    pieces << QLatin1String("<BODY BGCOLOR=\"") + Colors::toHtml(tag.background) +
                  QLatin1String("\" BACKGROUND=\"") + MarkupText::attributeText(tag.backgroundImage) +
                  QLatin1String("\" TEXT=\"") + Colors::toHtml(tag.text) + QLatin1String("\" LINK=\"") +
                  Colors::toHtml(tag.link) + QLatin1String("\" ALINK=\"") + Colors::toHtml(tag.activeLink) +
                  QLatin1String("\" VLINK=\"") + Colors::toHtml(tag.visitedLink);
    if (tag.watermark)
        pieces << QStringLiteral("\" BGPROPERTIES=\"FIXED");
    if (tag.topMargin != 16)
        pieces << QLatin1String("\" TOPMARGIN=\"") + QString::number(tag.topMargin);
    if (tag.leftMargin != 10)
        pieces << QLatin1String("\" LEFTMARGIN=\"") + QString::number(tag.leftMargin);
    pieces << QStringLiteral("\">");
    return pieces;
}

QString bodyTagText(const BodyTag &tag, PageKind kind)
{
    return bodyTagPieces(tag, kind).join(QString());
}

QStringList linkColourRules(const BodyTag &tag)
{
    // In the order that lets each state show: visited after link, active last.
    return {QStringLiteral("a:link { color: %1; }").arg(Colors::toHtml(tag.link)),
            QStringLiteral("a:visited { color: %1; }").arg(Colors::toHtml(tag.visitedLink)),
            QStringLiteral("a:active { color: %1; }").arg(Colors::toHtml(tag.activeLink))};
}

namespace
{

// Where a start tag of the element begins at or after from ("<style>" or "<style ...>").
int findStartTag(const QString &page, QLatin1String name, int from, int to)
{
    const QString open = QLatin1Char('<') + name;
    for (int i = page.indexOf(open, from, Qt::CaseInsensitive); i >= 0 && i < to;
         i = page.indexOf(open, i + 1, Qt::CaseInsensitive)) {
        const int after = i + int(open.size());
        if (after >= page.size())
            return -1;
        const QChar c = page.at(after);
        if (c == u'>' || c == u'/' || c.isSpace())
            return i;
    }
    return -1;
}

} // namespace

namespace
{

// Where the head ends (its end tag, else the body's start tag) and where the sheet of its
// first style element lies; -1 for what is not there.
struct HeadStyle {
    int headLimit = -1;
    int contentStart = -1;
    int contentEnd = -1;
};

HeadStyle findHeadStyle(const QString &page)
{
    HeadStyle found;
    const int headStart = findStartTag(page, QLatin1String("head"), 0, int(page.size()));
    const int bodyStart = findStartTag(page, QLatin1String("body"), 0, int(page.size()));
    int headEnd = findStartTag(page, QLatin1String("/head"), 0, int(page.size()));
    if (bodyStart >= 0 && headEnd > bodyStart)
        headEnd = -1; // a "</head" after the body start is no end of the head
    found.headLimit = headEnd >= 0 ? headEnd : bodyStart >= 0 ? bodyStart : -1;
    if (found.headLimit < 0)
        return found;
    const int style = findStartTag(page, QLatin1String("style"), qMax(headStart, 0), found.headLimit);
    const int styleOpenEnd = style >= 0 ? int(page.indexOf(QLatin1Char('>'), style)) : -1;
    const int styleEnd =
        styleOpenEnd >= 0 ? int(page.indexOf(QLatin1String("</style"), styleOpenEnd, Qt::CaseInsensitive)) : -1;
    if (styleEnd >= 0) {
        found.contentStart = styleOpenEnd + 1;
        found.contentEnd = styleEnd;
    }
    return found;
}

// The rule with exactly this selector, where a rule starts: at the sheet's start or after another.
QRegularExpressionMatch findRule(const QString &css, const QString &selector)
{
    const QRegularExpression rule(QStringLiteral("(^|\\})(\\s*)") + QRegularExpression::escape(selector) +
                                  QStringLiteral("\\s*\\{([^}]*)\\}"),
                                  QRegularExpression::CaseInsensitiveOption);
    return rule.match(css);
}

} // namespace

void readLinkColours(const QString &page, BodyTag *tag)
{
    const HeadStyle found = findHeadStyle(page);
    if (found.contentStart < 0)
        return;
    const QString css = page.mid(found.contentStart, found.contentEnd - found.contentStart);
    const std::pair<const char *, QColor *> rules[] = {
        {"a:link", &tag->link}, {"a:visited", &tag->visitedLink}, {"a:active", &tag->activeLink}};
    for (const auto &[selector, colour] : rules) {
        const QRegularExpressionMatch m = findRule(css, QLatin1String(selector));
        if (!m.hasMatch())
            continue;
        for (const QString &declaration : m.captured(3).split(QLatin1Char(';'))) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0 && declaration.left(colon).trimmed().compare(QLatin1String("color"), Qt::CaseInsensitive) == 0) {
                const QColor c = Colors::fromCss(declaration.mid(colon + 1));
                if (c.isValid())
                    *colour = c;
            }
        }
    }
}

TextEdit headStyleEdit(const QString &page, const QStringList &rules)
{
    TextEdit edit;
    const QString crlf = QStringLiteral("\r\n");
    const HeadStyle found = findHeadStyle(page);
    const int headLimit = found.headLimit;
    if (headLimit < 0)
        return edit;
    const int contentStart = found.contentStart;
    const int styleEnd = found.contentEnd;
    if (styleEnd < 0) {
        edit.start = headLimit;
        edit.text = QStringLiteral("<style>") + crlf + QStringLiteral("  ") +
                    rules.join(crlf + QStringLiteral("  ")) + crlf + QStringLiteral("</style>") + crlf;
        return edit;
    }

    // The sheet's text between the tags: each rule replaces the one with its selector, or is added.
    QString css = page.mid(contentStart, styleEnd - contentStart);
    QStringList added;
    for (const QString &rule : rules) {
        const QString selector = rule.left(rule.indexOf(QLatin1Char('{'))).trimmed();
        const QRegularExpressionMatch m = findRule(css, selector);
        if (m.hasMatch())
            css.replace(m.capturedEnd(2), m.capturedEnd() - m.capturedEnd(2), rule);
        else
            added << rule;
    }
    if (!added.isEmpty()) {
        // Before the blanks that end the sheet, so "</style>" keeps its own line.
        int end = int(css.size());
        while (end > 0 && css.at(end - 1).isSpace())
            --end;
        QString insertion;
        for (const QString &rule : added)
            insertion += crlf + QStringLiteral("  ") + rule;
        if (end == int(css.size()))
            insertion += crlf;
        css.insert(end, insertion);
    }
    edit.start = contentStart;
    edit.length = styleEnd - contentStart;
    edit.text = css;
    return edit;
}
