/*
 * Chooses and writes the file a preview is shown from: a fixed name in the document's folder,
 * numbered away from every file open in the same workspace. path gathers the names of saved open
 * documents and hands them to pathBeside, and url wraps that path. ensureSaved offers a first save
 * to an untitled document, and write saves the editor's text to path(doc).
 */
#include "document/previewfile.h"

#include "core/services.h"
#include "document/documentfile.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PreviewFile
{

namespace
{

// Two names for one file: the same absolute path, or the same file once links are resolved.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // cleanPath folds "." and ".." textually, so "a/./b.htm" and "a/b.htm" match without asking
    // the disk.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    // canonicalFilePath is empty for a name that does not exist, so a missing candidate never
    // matches a document through this second test.
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

} // namespace

QString pathBeside(const QString &documentPath, const QStringList &openPaths)
{
    const QDir folder = QFileInfo(documentPath).absoluteDir();
    const QString base = QFileInfo(QLatin1String(FileName)).completeBaseName();
    const QString suffix = QFileInfo(QLatin1String(FileName)).suffix();
    auto taken = [&](const QString &candidate) {
        if (sameFile(candidate, documentPath))
            return true;
        for (const QString &open : openPaths)
            if (sameFile(candidate, open))
                return true;
        return false;
    };
    QString candidate = folder.filePath(QLatin1String(FileName));
    // Each n gives a new name and only finitely many paths are taken, so the loop ends.
    for (int n = 2; taken(candidate); ++n)
        candidate = folder.filePath(QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix));
    return candidate;
}

QString path(const DocumentWindow &doc)
{
    QStringList openPaths;
    for (const DocumentWindow *open : doc.workspace().documentsByFocus())
        if (open && !open->isUntitled())
            openPaths << open->fileName();
    return pathBeside(doc.fileName(), openPaths);
}

QUrl url(const DocumentWindow &doc)
{
    return QUrl::fromLocalFile(path(doc));
}

SaveFirst ensureSaved(DocumentWindow &doc)
{
    if (!doc.isUntitled())
        return SaveFirst::Saved;
    const QString text = QCoreApplication::translate(
        "PreviewFile",
        "You need to save your file a first time before you can preview it. Would you like to save it now?");
    if (Services::prompts().question(&doc, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return SaveFirst::Declined;
    doc.save();
    // save() may be cancelled or fail; the document still being untitled afterwards is how that
    // shows.
    return doc.isUntitled() ? SaveFirst::Cancelled : SaveFirst::Saved;
}

bool write(DocumentWindow &doc)
{
    // A copy: the preview must not switch the document's own encoding.
    TextFormat format = doc.format();
    QString error;
    // The text goes out as UTF-8, and saveDocumentFile gets the local copy of the format, so any
    // change it makes there never reaches doc.
    if (saveDocumentFile(path(doc), doc.editor()->utf8Text(), &format, &error) == SaveResult::Failed) {
        Services::prompts().error(&doc, error);
        return false;
    }
    return true;
}

} // namespace PreviewFile
