#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// File name patterns such as "*.htm *.html": wildcards, separated by blanks, commas or
// semicolons, compared without case (pages are often named INDEX.HTM). No pattern takes every file.
class FileNamePatterns
{
  public:
    explicit FileNamePatterns(const QString &patterns = QString());
    bool matches(const QString &fileName) const;
    QStringList patterns() const { return m_patterns; }

  private:
    QStringList m_patterns;
    QList<QRegularExpression> m_expressions;
};

// A file or folder the walk could not read, and why.
struct UnreadablePath {
    QString path;
    QString reason;
    bool operator==(const UnreadablePath &o) const { return path == o.path && reason == o.reason; }
};

struct WalkOptions {
    QString folder;
    QString patterns;
    bool subfolders = true;
};

// Walks a folder and calls visit with the absolute path of every file whose name matches,
// each folder's files in name order before its sub-folders. Symbolic links to folders are
// followed once: a folder reached a second time (a link back up the tree, two links to one
// place) is passed over, so no walk loops. Version-control folders (.git, .svn, .hg, .bzr) and
// the temporary files of an unfinished save are skipped. Folders that cannot be read go to
// *unreadable; the walk carries on. visit answering false, or the cancel flag, ends it.
// Returns false when it ended early.
bool walkFiles(const WalkOptions &options, const std::function<bool(const QString &path)> &visit,
               QList<UnreadablePath> *unreadable, const std::atomic_bool *cancel = nullptr);
