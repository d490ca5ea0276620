#pragma once

#include <QString>
#include <QStringView>

// What a page is written in, decided from the start of its text alone. Classic pages get the
// upper-case HTML 4 markup the commands have always written; HTML5 pages get lower-case,
// valid HTML5 with presentation in CSS.
enum class PageKind { Classic, Html5 };

// How much of the text's start pageKind() reads: a doctype hidden behind more comments than
// this is not looked for.
inline constexpr int PageKindWindow = 4096;

// Html5 when the text begins, after an optional byte order mark, blanks and comments, with
// "<!DOCTYPE html>" in any case, with only blanks between "html" and ">"; Classic otherwise
// (no doctype, an HTML 4 or XHTML doctype, an unclosed comment, a doctype past the window).
PageKind pageKind(QStringView text);

// "HTML5" or "Classic", as the status bar shows it.
QString pageKindName(PageKind kind);
