#include "document/markuptext.h"

namespace MarkupText
{

QString attributeText(const QString &typed)
{
    QString text = typed;
    return text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

QString browsedAddress(const QString &path)
{
    // "#" and "?" would start a fragment or a query, "%" an escape, a space or `"` ends the
    // value for some readers, "&" may start a character reference inside the attribute, and a
    // browser reads "\" as "/".
    static const QLatin1String special(" \"#%&?\\");
    QString address;
    address.reserve(path.size());
    for (QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || special.contains(c))
            address += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            address += c;
    }
    return address;
}

} // namespace MarkupText
