#pragma once

#include "document/starttag.h"

#include <QStringView>

#include <functional>

// The markup that "Edit tag" opens at a caret: the start tag the caret stands in, else the
// nearest element whose content holds the caret; a comment the caret stands in; or a tag that
// cannot be read, with where it breaks.
struct TagAtCaret {
    enum class Kind { None, Element, Comment, Broken };
    Kind kind = Kind::None;
    StartTag tag;          // Element: its start tag; Broken: as far as it could be read
    int commentOffset = 0; // Comment: from "<!--" up to and with "-->"
    int commentLength = 0;
};

// hasDialog tells which elements can be edited; the others are looked through, so the caret
// in a table cell finds the table. Elements without content (IMG, HR, INPUT ...) are found only
// with the caret inside their tag. comments: whether a comment the caret is in counts.
TagAtCaret findTagAtCaret(QStringView text, int caret, const std::function<bool(const StartTag &)> &hasDialog,
                          bool comments = true);

// Elements that have no end tag.
bool isVoidElement(QStringView name);

// The "<" of the end tag that closes the element whose start tag ends at from (same name,
// without case; nested elements of the same name counted; comments skipped), or -1.
int findEndTag(QStringView text, int from, QStringView name);
