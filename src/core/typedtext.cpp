#include "core/typedtext.h"

#include <QTextDocument>

QString typedText(const QTextDocument &document)
{
    // The raw text separates paragraphs with U+2029; a line break typed inside a paragraph is
    // U+2028. Both are the box's line breaks.
    QString raw = document.toRawText();
    for (QChar &c : raw)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return raw;
}
