#pragma once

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
// accessibility notes are left out); thread-safe.
QList<TidyReport> tidyReports(const QByteArray &utf8);

// A plain Tidy parse of the same input, nothing collected: the yardstick for the check's cost.
void tidyParseOnly(const QByteArray &utf8);
