#pragma once

#include "document/pagekind.h"

#include <QString>

// The markup of the list dialog, from its fields alone.
struct ListFields {
    enum class Kind { Bullet, Numbers, Letters, Roman, Definition };
    Kind kind = Kind::Bullet;
    int items = 1;
};
// Every line followed by CR LF, the last one included.
// In an HTML5 page the same list in lower case.
QString listFragment(const ListFields &fields, PageKind kind = PageKind::Classic);
