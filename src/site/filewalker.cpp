/*
 * Lists the files of a folder tree for a search. walkFiles checks the root, builds a
 * FileNamePatterns from the options and hands the root's absolute path to a Walker, which recurses
 * with readdir and stat. Each folder's matching files go to the visit callback in sorted order
 * before its sub-folders are walked. A set of device and inode pairs keeps any folder from being
 * walked twice. Problems are noted in the caller's list and the walk goes on; visit answering
 * false or the cancel flag unwinds the whole recursion with false.
 */
#include "filewalker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace
{

struct WalkerText {
    Q_DECLARE_TR_FUNCTIONS(FileWalker)
};

bool isSkippedFolder(const QString &name)
{
    return name == QLatin1String(".git") || name == QLatin1String(".svn") || name == QLatin1String(".hg") ||
           name == QLatin1String(".bzr");
}

// ".<name>.quillmere-XXXXXX" (and its "-backup-" kin): a save's temporary file.
bool isSaveTemporary(const QString &name)
{
    // Both tests are needed: a name containing ".quillmere-" without a leading dot is an ordinary
    // file and is searched.
    return name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(".quillmere-"));
}

// A folder's identity as stat reports it; since stat follows links, a link and its target give the
// same pair.
struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId &o) const { return device == o.device && inode == o.inode; }
};

size_t qHash(const FolderId &id, size_t seed = 0)
{
    return ::qHash(quint64(id.inode), seed) ^ ::qHash(quint64(id.device));
}

class Walker
{
  public:
    Walker(const FileNamePatterns &patterns, bool subfolders,
           const std::function<bool(const QString &)> &visit, QList<UnreadablePath> *unreadable,
           const std::atomic_bool *cancel)
        : m_patterns(patterns), m_subfolders(subfolders), m_visit(visit), m_unreadable(unreadable),
          m_cancel(cancel)
    {
    }

    bool walk(const QString &folder)
    {
        if (m_cancel && m_cancel->load(std::memory_order_relaxed))
            return false;
        const QByteArray native = QFile::encodeName(folder);
        struct stat st;
        if (::stat(native.constData(), &st) != 0) {
            note(folder, QString::fromLocal8Bit(std::strerror(errno)));
            // An unreadable folder is noted and answers true, so its sibling folders are still
            // walked.
            return true;
        }
        if (m_seen.contains({st.st_dev, st.st_ino}))
            return true; // reached before, through a link
        // Recorded before the folder is read, so a link inside it that points back up the tree
        // finds it already seen.
        m_seen.insert({st.st_dev, st.st_ino});
        DIR *dir = ::opendir(native.constData());
        if (!dir) {
            note(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return true;
        }
        QStringList files;
        QStringList folders;
        while (dirent *e = ::readdir(dir)) {
            const char *n = e->d_name;
            if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
                continue;
            const QString name = QFile::decodeName(n);
            bool isDir = e->d_type == DT_DIR;
            bool isFile = e->d_type == DT_REG;
            // DT_UNKNOWN comes from file systems that do not fill d_type; stat, which follows
            // links, tells what the entry really is.
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
                // Where a link leads decides; a broken one leads nowhere and is passed over.
                struct stat target;
                const QByteArray path = native + '/' + n;
                if (::stat(path.constData(), &target) != 0)
                    continue;
                isDir = S_ISDIR(target.st_mode);
                isFile = S_ISREG(target.st_mode);
            }
            if (isDir) {
                if (m_subfolders && !isSkippedFolder(name))
                    folders << name;
            } else if (isFile && !isSaveTemporary(name) && m_patterns.matches(name)) {
                files << name;
            }
        }
        ::closedir(dir);
        // readdir's order depends on the file system. Sorting gives a fixed order and is
        // case-sensitive, so B.html comes before a.html.
        files.sort();
        folders.sort();
        // The root can be "/", which already ends in a slash; this avoids paths such as "//etc".
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        for (const QString &f : std::as_const(files)) {
            // A false from visit ends this folder, and the false it returns ends every folder
            // above it.
            if (!m_visit(prefix + f))
                return false;
        }
        for (const QString &f : std::as_const(folders)) {
            if (!walk(prefix + f))
                return false;
        }
        return true;
    }

  private:
    void note(const QString &path, const QString &reason)
    {
        if (m_unreadable)
            m_unreadable->append({path, reason});
    }

    // Held by reference: a Walker lives only inside walkFiles, while these arguments still exist.
    const FileNamePatterns &m_patterns;
    bool m_subfolders;
    const std::function<bool(const QString &)> &m_visit;
    QList<UnreadablePath> *m_unreadable;
    const std::atomic_bool *m_cancel;
    // Grows for the whole walk across every branch, so two links to one folder lead to a single
    // walk of it.
    QSet<FolderId> m_seen;
};

} // namespace

FileNamePatterns::FileNamePatterns(const QString &patterns)
{
    // Any run of blanks, commas or semicolons separates patterns, and empty pieces are dropped:
    // "*.htm, *.html;" gives two patterns.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    m_patterns = patterns.split(separators, Qt::SkipEmptyParts);
    // The wildcard expression is anchored, so a whole name must fit: *.htm takes INDEX.HTM but not
    // index.html.
    for (const QString &p : std::as_const(m_patterns))
        m_expressions << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                            QRegularExpression::CaseInsensitiveOption);
}

bool FileNamePatterns::matches(const QString &fileName) const
{
    if (m_expressions.isEmpty())
        return true;
    for (const QRegularExpression &e : m_expressions) {
        if (e.match(fileName).hasMatch())
            return true;
    }
    return false;
}

bool walkFiles(const WalkOptions &options, const std::function<bool(const QString &path)> &visit,
               QList<UnreadablePath> *unreadable, const std::atomic_bool *cancel)
{
    const FileNamePatterns patterns(options.patterns);
    const QFileInfo root(options.folder);
    // A missing root is reported like an unreadable folder and returns true, since the walk was
    // not cut short.
    if (!root.isDir()) {
        if (unreadable)
            unreadable->append({options.folder, WalkerText::tr("The folder does not exist.")});
        return true;
    }
    Walker walker(patterns, options.subfolders, visit, unreadable, cancel);
    // cleanPath removes a trailing slash and any . or .. parts, so every path handed to visit is
    // absolute and has no redundant parts.
    return walker.walk(QDir::cleanPath(root.absoluteFilePath()));
}
