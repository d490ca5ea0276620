#include "dialogs/listfragment.h"

#include "dialogs/dialogkit.h"

QString listFragment(const ListFields &f, PageKind kind)
{
    QString first, item = QStringLiteral("  <LI>"), last = QStringLiteral("</OL>");
    switch (f.kind) {
    case ListFields::Kind::Bullet:
        first = QStringLiteral("<UL>");
        last = QStringLiteral("</UL>");
        break;
    case ListFields::Kind::Numbers:
        first = QStringLiteral("<OL>");
        break;
    case ListFields::Kind::Letters:
        first = QStringLiteral("<OL TYPE=A>");
        break;
    case ListFields::Kind::Roman:
        first = QStringLiteral("<OL TYPE=I>");
        break;
    case ListFields::Kind::Definition:
        first = QStringLiteral("<DL>");
        item = QStringLiteral("  <DT>\u00c9l\u00e9ment<DD>Description");
        last = QStringLiteral("</DL>");
        break;
    }
    if (kind == PageKind::Html5) {
        // An ordered list's type is valid HTML5 as it is, quoted; the rest changes case only.
        if (f.kind == ListFields::Kind::Letters)
            first = QStringLiteral("<ol type=\"A\">");
        else if (f.kind == ListFields::Kind::Roman)
            first = QStringLiteral("<ol type=\"I\">");
        else
            first = first.toLower();
        // An empty item is dropped by checkers and shown as nothing: it gets the same
        // placeholder text a definition has.
        item = f.kind == ListFields::Kind::Definition ? QStringLiteral("  <dt>\u00c9l\u00e9ment<dd>Description")
                                                      : QStringLiteral("  <li>\u00c9l\u00e9ment</li>");
        last = last.toLower();
    }
    FragmentBuffer buffer;
    buffer.addLine(first);
    for (int i = 0; i < f.items; ++i)
        buffer.addLine(item);
    buffer.addLine(last);
    return buffer.text();
}
