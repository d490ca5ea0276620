#include "document/previewfile.h"

#include "core/services.h"
#include "document/documentfile.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PreviewFile
{

QString path(const QString &documentPath)
{
    return QFileInfo(documentPath).absoluteDir().filePath(QLatin1String(FileName));
}

QUrl url(const QString &documentPath)
{
    return QUrl::fromLocalFile(path(documentPath));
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
    return doc.isUntitled() ? SaveFirst::Cancelled : SaveFirst::Saved;
}

bool write(DocumentWindow &doc)
{
    // A copy: the preview must not switch the document's own encoding.
    TextFormat format = doc.format();
    QString error;
    if (saveDocumentFile(path(doc.fileName()), doc.editor()->utf8Text(), &format, &error) ==
        SaveResult::Failed) {
        Services::prompts().error(&doc, error);
        return false;
    }
    return true;
}

} // namespace PreviewFile
