#pragma once

#include <QString>

// Text that goes into the markup the dialogs, the body tag and the new page wizard write. Kept
// here, below all of them, so that every writer follows the same rule.
namespace MarkupText
{

// Text typed into a field, written inside a double-quoted attribute value: a `"` becomes
// "&quot;" so that it cannot end the value; everything else stays as typed (entities the user
// typed are theirs).
QString attributeText(const QString &typed);

// A path chosen with a Browse button (a relative link path or a file name, "/" between its
// names), written as an address: the characters that would end or change it (space, `"`, `#`,
// `%`, `&`, `?`, `\` and control characters) are percent-encoded as UTF-8; everything else,
// letters beyond ASCII included, stays as it is.
QString browsedAddress(const QString &path);

} // namespace MarkupText
