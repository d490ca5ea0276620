#pragma once

#include "site/filewalker.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// One thing wrong in a site, placed in a page's text (or naming a file no page links to).
struct SiteProblem {
    enum class Severity { Error, Warning, Note };

    QString path;   // the page, or the file for an orphan; absolute
    int line = 0;   // 1-based; 0 for a problem of the whole file
    int column = 0; // 1-based, in characters
    int offset = 0; // characters into the page's text
    int length = 0;
    Severity severity = Severity::Warning;
    QString message;
};

// A reference from a page to something, resolved on disk.
struct PageLink {
    enum class Kind { Link, Resource }; // followed by the reader (A, AREA), or loaded with the page
    Kind kind = Kind::Link;
    QString value;         // as written
    QString target;        // the absolute, cleaned path it leads to; empty when it leads to no local file
    QString fragment;      // after "#", decoded
    bool external = false; // http: or https: (or "//host")
    int offset = 0;
    int length = 0;
};

// What one page says about itself and its links: the pure part of the site check.
struct PageFacts {
    QList<PageLink> links;
    QStringList anchors; // ID and the NAME of A elements
    bool hasTitle = false;
    int titleOffset = 0;  // where a missing title is reported: the HEAD, or the text's start
    bool hasBase = false; // a BASE element moves relative links elsewhere
};

// Reads a page's links, anchors and title. folder is the page's own folder.
PageFacts readPageFacts(const QString &text, const QString &folder);

struct SiteReport {
    QString folder;
    int pages = 0;
    int files = 0;
    int externalLinks = 0;
    QList<SiteProblem> problems; // by path, then offset
    QStringList orphans;         // also among the problems
    QList<UnreadablePath> unreadable;
    int pagesChecked = 0;   // all the pages, unless the check was stopped
    bool cancelled = false; // stopped: only the problems of the pages checked are listed, no orphans
};

struct SiteCheckOptions {
    QString folder;
    int threads = 0; // 0: one per core
    // The text of pages open in the editor, by absolute path: checked in place of the file.
    QHash<QString, QString> openTexts;
};

// Checks every page (*.htm, *.html) under the folder with the page check, and across pages:
// links to another page's anchor that it does not have, links that leave the folder, files no
// page links to (but the entry pages, index.html and kin, and hidden files), pages without a
// title. External links are listed, never fetched. progress hears pages done and the total; it
// runs on worker threads.
SiteReport checkSite(const SiteCheckOptions &options, const std::atomic_bool *cancel = nullptr,
                     const std::function<void(int done, int total)> &progress = {});
