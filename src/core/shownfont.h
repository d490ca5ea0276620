#pragma once

#include <QFont>

// The font as it is drawn: a family the system lacks gives way to the one it falls back to.
// Handed to the editor, whose every style makes its own font from it, the fallback is then
// searched for once instead of once per style and variant.
QFont shownFont(const QFont &font);
