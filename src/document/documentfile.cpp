#include "documentfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

LoadedDocument loadDocumentFile(const QString &path)
{
    LoadedDocument d;
    QFile f(path);
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
        d.error = QCoreApplication::translate("DocumentWindow", "Cannot open file %1")
                      .arg(QDir::toNativeSeparators(path));
        return d;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        d.error = QCoreApplication::translate("DocumentWindow", "Cannot open file %1")
                      .arg(QDir::toNativeSeparators(path));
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

    const QFileInfo info(path);
    // A read-only file is refused even where the folder would let us replace it.
    bool ok = info.absoluteDir().exists() && !info.isDir() &&
              !(info.exists() && !(info.permissions() & QFileDevice::WriteOwner));
    if (ok) {
        QSaveFile f(path);
        ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    }
    if (!ok) {
        *error = QCoreApplication::translate("DocumentWindow", "Cannot create file %1")
                     .arg(QDir::toNativeSeparators(path));
        return SaveResult::Failed;
    }
    if (result == SaveResult::SavedAsUtf8)
        format->encoding = TextEncoding::Utf8;
    return result;
}
