#pragma once

#include <QString>

// The markup of the list dialog, from its fields alone.
struct ListFields {
    enum class Kind { Bullet, Numbers, Letters, Roman, Definition };
    Kind kind = Kind::Bullet;
    int items = 1;
};
// Every line followed by CR LF, the last one included.
QString listFragment(const ListFields &fields);
