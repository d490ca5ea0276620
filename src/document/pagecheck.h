#pragma once

#include <QList>
#include <QString>

#include <atomic>

// One thing wrong with a page, placed in the page's own text.
struct PageProblem {
    enum class Severity { Error, Warning };

    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters
    int offset = 0; // 0-based character offset of the same place
    int length = 0; // characters to mark from there (at least 1 unless the text is empty)
    Severity severity = Severity::Warning;
    QString message;

    bool operator==(const PageProblem &o) const
    {
        return line == o.line && column == o.column && offset == o.offset && length == o.length &&
               severity == o.severity && message == o.message;
    }
};

// Checks a page: the markup through HTML Tidy (as HTML5 or as HTML 4.01 Transitional, after
// the page's kind), then what Tidy cannot know: local links and
// pictures that point nowhere (relative to folder; an empty folder means the page has never
// been saved, which is said once and those links are skipped), links to anchors the page does
// not have, anchors defined twice and pictures without ALT. Pure and thread-safe: it reads the
// file system but changes nothing. The problems come in text order. A set cancel flag makes it
// return early with what it has; the caller throws that away.
QList<PageProblem> checkPage(const QString &text, const QString &folder,
                             const std::atomic_bool *cancel = nullptr);

// Only Tidy's part of the check, for comparison and for callers that want markup problems alone.
QList<PageProblem> checkMarkup(const QString &text);
