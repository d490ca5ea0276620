/*
 * Adds or removes comment marks on a piece of text for the editor's comment command. toggle
 * chooses by syntax: HTML and CSS wrap the whole block in one pair of marks, and scripts put "//"
 * before each line. Both work on the string alone, so the result simply replaces the text passed
 * in.
 */
#include "document/commenttoggle.h"

#include <QStringList>

#include <climits>

namespace CommentToggle
{

namespace
{

// Space, tab, CR and LF count as blanks; toggleBlock keeps these outside the marks.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Counts only spaces and tabs. A line made of nothing else gives its own length, which is how
// toggleLines spots blank lines.
int indentOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    return i;
}

} // namespace

QString toggleBlock(const QString &text, const QString &open, const QString &close)
{
    qsizetype first = 0;
    while (first < text.size() && isBlank(text.at(first)))
        ++first;
    qsizetype last = text.size();
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    const QString lead = text.left(first);
    const QString trail = text.mid(last);
    QString body = text.mid(first, last - first);
    // The size check stops a body like "<!-->" from counting as wrapped, since its marks would
    // overlap. Example: "  <!-- x -->\r\n" splits into lead "  ", body "<!-- x -->" and trail
    // "\r\n", and comes back as "  x\r\n".
    if (body.size() >= open.size() + close.size() && body.startsWith(open) && body.endsWith(close)) {
        body = body.mid(open.size(), body.size() - open.size() - close.size());
        if (body.startsWith(QLatin1Char(' ')))
            body.remove(0, 1);
        if (body.endsWith(QLatin1Char(' ')))
            body.chop(1);
        return lead + body + trail;
    }
    return lead + open + QLatin1Char(' ') + body + QLatin1Char(' ') + close + trail;
}

QString toggleLines(const QString &lines)
{
    QStringList list = lines.split(QStringLiteral("\r\n"));
    bool allCommented = true;
    bool anyText = false;
    // INT_MAX survives only when no line has text, and that case returns below before minIndent is
    // read.
    int minIndent = INT_MAX;
    for (const QString &line : std::as_const(list)) {
        const int indent = indentOf(line);
        if (indent == line.size())
            continue;
        anyText = true;
        minIndent = qMin(minIndent, indent);
        if (!QStringView(line).mid(indent).startsWith(QLatin1String("//")))
            allCommented = false;
    }
    if (!anyText) {
        // Nothing but blanks: the comment starts where the text will.
        for (QString &line : list)
            line.append(QLatin1String("// "));
        return list.join(QStringLiteral("\r\n"));
    }
    for (QString &line : list) {
        const int indent = indentOf(line);
        if (indent == line.size())
            continue;
        if (allCommented) {
            // Takes off the "//" at the indentation and then one blank after it, so "  // x"
            // becomes "  x", and toggling again gives "  // x" back.
            line.remove(indent, 2);
            if (indent < line.size() && line.at(indent) == QLatin1Char(' '))
                line.remove(indent, 1);
        } else {
            // Inserting at the smallest indentation puts every mark in one column: "  a" and "
            // b" become "  // a" and "  //   b".
            line.insert(minIndent, QLatin1String("// "));
        }
    }
    return list.join(QStringLiteral("\r\n"));
}

QString toggle(const QString &text, Syntax syntax)
{
    switch (syntax) {
    case Syntax::Html:
        return toggleBlock(text, QStringLiteral("<!--"), QStringLiteral("-->"));
    case Syntax::Css:
        return toggleBlock(text, QStringLiteral("/*"), QStringLiteral("*/"));
    case Syntax::Script:
        return toggleLines(text);
    }
    // Reached only for a value outside the enumerators; the text then comes back unchanged.
    return text;
}

} // namespace CommentToggle
