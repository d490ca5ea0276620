#pragma once

#include "document/pagekind.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What HTML Tidy says about a page, in Tidy's own words and positions (1-based line and
// column; a tab counts as one column). The only place that speaks to libtidy.
struct TidyReport {
    int line = 0;
    int column = 0;
    bool error = false; // else a warning
    QString key;        // Tidy's message key, such as "MISSING_ATTRIBUTE"
    QString message;
};

// Parses the UTF-8 page with Tidy's checks for errors and warnings (information and
// accessibility notes are left out); thread-safe. An HTML5 page is checked as HTML5, a classic
// page as HTML 4.01 Transitional, the language of the markup written into it.
QList<TidyReport> tidyReports(const QByteArray &utf8, PageKind kind = PageKind::Html5);

// A plain Tidy parse of the same input, nothing collected: the yardstick for the check's cost.
void tidyParseOnly(const QByteArray &utf8);
