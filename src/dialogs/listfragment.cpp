#include "dialogs/listfragment.h"

#include "dialogs/dialogkit.h"

QString listFragment(const ListFields &f)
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
    FragmentBuffer buffer;
    buffer.addLine(first);
    for (int i = 0; i < f.items; ++i)
        buffer.addLine(item);
    buffer.addLine(last);
    return buffer.text();
}
