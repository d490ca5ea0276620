#include "core/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char TempInfix[] = ".quillmere-";
constexpr char BackupInfix[] = ".quillmere-backup-";
constexpr int RandomChars = 6; // what mkostemp puts in place of XXXXXX
constexpr qsizetype CopyBlock = qsizetype(1) << 20;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// ".<name><infix>" in target's folder.
QByteArray hiddenPrefix(const QString &target, const char *infix)
{
    const QFileInfo info(target);
    return QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName()) + infix;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates a new file named prefix and six random characters, and locks it: the lock is how
// a clean-up tells a live save's file from one whose process is gone. A clean-up may have
// taken the name between its creation and the lock; then another name is tried.
int createLockedFile(const QByteArray &prefix, QByteArray *name, int *error)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray path = prefix + "XXXXXX";
        const int fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0) {
            *error = errno;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd); // a clean-up holds it and removes it
            continue;
        }
        // Locked (or the file system keeps no locks, and no clean-up can lock it either).
        struct stat mine, there;
        if (::fstat(fd, &mine) == 0 && ::lstat(path.constData(), &there) == 0 && sameFile(mine, there)) {
            *name = path;
            return fd;
        }
        ::close(fd);
    }
    *error = EEXIST;
    return -1;
}

// 0, or the errno of the failure. A write that makes no progress counts as a full disk.
int writeAll(int fd, const char *data, qsizetype size, off_t offset = -1)
{
    for (qsizetype done = 0; done < size;) {
        const size_t chunk = size_t(qMin(size - done, CopyBlock * 64));
        const ssize_t n = offset < 0 ? ::write(fd, data + done, chunk)
                                     : ::pwrite(fd, data + done, chunk, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// Copies the first size bytes of from into to, both from their start. 0 or an errno.
int copyContent(int from, int to, off_t size)
{
    QByteArray buffer(CopyBlock, Qt::Uninitialized);
    for (off_t at = 0; at < size;) {
        const ssize_t n = ::pread(from, buffer.data(), size_t(qMin<off_t>(CopyBlock, size - at)), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO; // the file shrank under us
        if (const int error = writeAll(to, buffer.constData(), n, at))
            return error;
        at += n;
    }
    return 0;
}

void syncFolder(const QString &target)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The rename way: a new file beside the old one, synced, then renamed over it.
bool replaceByRename(const QString &target, const QByteArray &bytes, QString *reason)
{
    const QByteArray native = QFile::encodeName(target);
    QByteArray temp;
    int error = 0;
    const int fd = createLockedFile(hiddenPrefix(target, TempInfix), &temp, &error);
    if (fd < 0) {
        *reason = systemText(error);
        return false;
    }
    // The file is unlinked while still locked, so no clean-up ever sees it half-removed.
    auto fail = [&](int why) {
        ::unlink(temp.constData());
        ::close(fd);
        *reason = systemText(why);
        return false;
    };

    struct stat old;
    if (::stat(native.constData(), &old) == 0) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(errno);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(fd, old.st_uid, old.st_gid); // only root may; others keep their own
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0)
            return fail(errno);
    }
    if (const int e = writeAll(fd, bytes.constData(), bytes.size()))
        return fail(e);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::rename(temp.constData(), native.constData()) != 0)
        return fail(errno);
    // The lock is given up only now that the temporary name is gone. The content was synced,
    // so a late error of close() has nothing left to report.
    ::close(fd);
    syncFolder(target); // the rename itself reaches the disk with the folder
    return true;
}

// The in-place way, for a file with other names that must keep seeing its content. fd is the
// target, open for reading and writing; st its state.
bool replaceInPlace(const QString &target, int fd, const struct stat &st, const QByteArray &bytes,
                    QString *reason)
{
    // The copy is made as an ordinary temporary file, which a clean-up removes should we be
    // killed now; only once it is whole on disk does it take the name no clean-up touches.
    QByteArray backup;
    int error = 0;
    const int copy = createLockedFile(hiddenPrefix(target, TempInfix), &backup, &error);
    if (copy < 0) {
        *reason = systemText(error);
        return false;
    }
    auto dropBackup = [&] {
        ::unlink(backup.constData());
        ::close(copy);
    };
    error = copyContent(fd, copy, st.st_size);
    if (!error && ::fsync(copy) != 0)
        error = errno;
    if (!error) {
        const QByteArray kept = hiddenPrefix(target, BackupInfix) + backup.right(RandomChars);
        struct stat there;
        if (::lstat(kept.constData(), &there) == 0)
            error = EEXIST;
        else if (::rename(backup.constData(), kept.constData()) != 0)
            error = errno;
        else
            backup = kept;
    }
    if (error) {
        dropBackup();
        *reason = systemText(error);
        return false;
    }
    syncFolder(target); // the copy's name is on disk before the first byte of the file changes
    // Reserving the space first makes a full disk fail here, before the first byte changes.
    // (Not every file system can; a failure later still puts the old content back.)
    if (bytes.size() > st.st_size && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
        error = errno;
        dropBackup();
        *reason = systemText(error);
        return false;
    }
    error = writeAll(fd, bytes.constData(), bytes.size(), 0);
    if (!error && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (!error) {
        dropBackup();
        return true;
    }
    *reason = systemText(error);
    // Put the old content back over what was written; its blocks were the file's already.
    const bool restored =
        copyContent(copy, fd, st.st_size) == 0 && ::ftruncate(fd, st.st_size) == 0 && ::fsync(fd) == 0;
    if (restored) {
        dropBackup();
    } else {
        ::close(copy);
        *reason +=
            QLatin1Char('\n') + QCoreApplication::translate("SafeFile", "The old content is kept in %1.")
                                    .arg(QDir::toNativeSeparators(QFile::decodeName(backup)));
    }
    return false;
}

} // namespace

namespace SafeFile
{

QString resolveLinks(const QString &path)
{
    QString target = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

bool replace(const QString &target, const QByteArray &bytes, QString *reason)
{
    const QByteArray native = QFile::encodeName(target);
    bool done = false;
    struct stat named;
    int fd = -1;
    // Looked at before it is opened: opening a device or a pipe is not harmless.
    if (::lstat(native.constData(), &named) == 0 && S_ISREG(named.st_mode) && named.st_nlink > 1)
        fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && sameFile(st, named) && S_ISREG(st.st_mode) && st.st_nlink > 1) {
        done = replaceInPlace(target, fd, st, bytes, reason);
        ::close(fd);
    } else {
        if (fd >= 0)
            ::close(fd);
        done = replaceByRename(target, bytes, reason);
    }
    if (done)
        removeStaleTemporaries(target);
    return done;
}

int removeStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QByteArray prefix = "." + QFile::encodeName(info.fileName()) + TempInfix;
    DIR *dir = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!dir)
        return 0;
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        const size_t length = std::strlen(name);
        if (length != size_t(prefix.size()) + RandomChars ||
            std::memcmp(name, prefix.constData(), size_t(prefix.size())) != 0)
            continue;
        bool random = true;
        for (size_t i = size_t(prefix.size()); i < length; ++i) {
            const char c = name[i];
            random = random && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        if (!random)
            continue;
        const int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat held, named;
        // Only a regular file that no live save holds, and still the one behind that name.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named) &&
            ::unlinkat(dirFd, name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

} // namespace SafeFile
