/*
 * Decides a page's kind from the first PageKindWindow characters only. It skips an optional byte
 * order mark, then blanks and whole comments, and looks for a doctype that names html and nothing
 * else before its '>'. pageKindName turns the result into a translated label.
 */
#include "document/pagekind.h"

#include <QCoreApplication>

namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

int skipBlanks(QStringView text, int i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

PageKind pageKind(QStringView text)
{
    text = text.left(PageKindWindow);
    int i = 0;
    if (!text.isEmpty() && text[0] == QChar(0xFEFF))
        i = 1;
    for (;;) {
        i = skipBlanks(text, i);
        if (!text.mid(i).startsWith(u"<!--"))
            break;
        const qsizetype end = text.indexOf(u"-->", i + 4);
        // An unclosed comment, or one whose end lies beyond the window, hides any doctype behind
        // it.
        if (end < 0)
            return PageKind::Classic;
        i = int(end) + 3;
    }
    const QStringView doctype = u"<!doctype";
    if (!text.mid(i).startsWith(doctype, Qt::CaseInsensitive))
        return PageKind::Classic;
    i += int(doctype.size());
    const int afterKeyword = i;
    i = skipBlanks(text, i);
    // At least one blank must follow the keyword, so "<!DOCTYPEhtml>" is Classic.
    if (i == afterKeyword || !text.mid(i).startsWith(u"html", Qt::CaseInsensitive))
        return PageKind::Classic;
    i = skipBlanks(text, i + 4);
    // "<!DOCTYPE html PUBLIC ...>" stops at 'P', not '>', so it stays Classic.
    return i < text.size() && text[i] == u'>' ? PageKind::Html5 : PageKind::Classic;
}

QString pageKindName(PageKind kind)
{
    return kind == PageKind::Html5 ? QCoreApplication::translate("PageKind", "HTML5")
                                   : QCoreApplication::translate("PageKind", "Classic");
}
