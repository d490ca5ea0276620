#include "documentfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("DocumentWindow", text);
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The message names the file as the user knows it, then says why.
QString withReason(const QString &message, const QString &path, const QString &reason)
{
    QString text = message.arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString notAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return tr("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return tr("It is a named pipe, not a regular file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("It is a device, not a regular file.");
    return tr("It is not a regular file.");
}

// Why the path cannot be read as a document, or nothing when it is a regular file. This
// looks before anything opens the file: opening a named pipe for reading waits for a
// writer, and a device may never reach its end.
QString openProblem(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return systemText(errno);
    if (!S_ISREG(st.st_mode))
        return notAFileReason(st.st_mode);
    return {};
}

// The file a save really writes: a symbolic link keeps being a link to its target.
QString saveTarget(const QString &path)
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

// Why the existing file must not be replaced, or nothing. Replacing goes through the folder,
// so a read-only file is refused here, even where the folder (or root) would allow it.
// These are looked at first, so the message can say what is wrong in words of its own.
QString saveProblem(const QString &target)
{
    const QByteArray native = QFile::encodeName(target);
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return systemText(errno);
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        if (::stat(folder.constData(), &st) != 0)
            return tr("Its folder cannot be reached: %1").arg(systemText(errno));
        if (!S_ISDIR(st.st_mode))
            return tr("Its folder is not a folder.");
        return {};
    }
    if (!S_ISREG(st.st_mode))
        return notAFileReason(st.st_mode);
    if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return tr("The file is read-only.");
    if (::access(native.constData(), W_OK) != 0)
        return systemText(errno);
    return {};
}

// Writes bytes to a new temporary file beside target and renames it over target once it is
// wholly on disk, so a failure or a kill at any moment leaves either the old file or the new
// one, never a part. (QSaveFile is not used: it reports a short write on a full disk as a
// success and renames the cut file into place.) The new file gets the old one's permissions,
// and its owner where we may give it. False with *reason set on failure; the temporary file
// is then gone.
bool replaceFile(const QString &target, const QByteArray &bytes, QString *reason)
{
    const QByteArray native = QFile::encodeName(target);
    const QFileInfo info(target);
    QByteArray temp =
        QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName()) + ".quillmere-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        *reason = systemText(errno);
        return false;
    }
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.constData());
        *reason = systemText(error);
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

    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        *reason = systemText(error);
        return false;
    }
    if (::rename(temp.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        *reason = systemText(error);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir =
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

LoadedDocument loadDocumentFile(const QString &path)
{
    LoadedDocument d;
    const QString kindProblem = openProblem(path);
    if (!kindProblem.isEmpty()) {
        d.error = withReason(tr("Cannot open file %1"), path, kindProblem);
        return d;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        d.error = withReason(tr("Cannot open file %1"), path, f.errorString());
        return d;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        d.error = withReason(tr("Cannot open file %1"), path, f.errorString());
        return d;
    }
    d.format = detectFormat(bytes);
    d.editorUtf8 = fileToEditorBytes(bytes, d.format);
    d.ok = true;
    return d;
}

SaveResult saveDocumentFile(const QString &path, const QByteArray &editorUtf8, TextFormat *format,
                            QString *error)
{
    SaveResult result = SaveResult::Saved;
    QByteArray bytes;
    if (!editorToFileBytes(editorUtf8, *format, &bytes)) {
        TextFormat utf8 = *format;
        utf8.encoding = TextEncoding::Utf8;
        editorToFileBytes(editorUtf8, utf8, &bytes);
        result = SaveResult::SavedAsUtf8;
    }

    const QString target = saveTarget(path);
    QString reason = saveProblem(target);
    if (reason.isEmpty())
        replaceFile(target, bytes, &reason);
    if (!reason.isEmpty()) {
        *error = withReason(tr("Cannot create file %1"), path, reason);
        return SaveResult::Failed;
    }
    if (result == SaveResult::SavedAsUtf8)
        format->encoding = TextEncoding::Utf8;
    return result;
}
