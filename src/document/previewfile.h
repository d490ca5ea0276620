#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class DocumentWindow;

// The preview file that both the Preview tab and the external browser show: the document's
// current text, written beside its file so relative pictures, style sheets and scripts
// resolve as they would from the real page.
namespace PreviewFile
{

inline constexpr char FileName[] = "HTMLtmp.htm";

// The preview file for a document at documentPath: FileName beside it, unless that file is the
// document itself or one of the open documents at openPaths, which the preview must never write
// over; then the first of "HTMLtmp-2.htm", "HTMLtmp-3.htm", ... beside it that is none of them.
QString pathBeside(const QString &documentPath, const QStringList &openPaths);
// The preview file for doc, clear of every document open in its workspace.
QString path(const DocumentWindow &doc);
// The address a browser is given for it: a proper file URL.
QUrl url(const DocumentWindow &doc);

enum class SaveFirst { Saved, Declined, Cancelled };
// A never-saved document is offered a Save first. Saved when the document has a file name
// (at once or after the Save); Declined when the user said No; Cancelled when the save did
// not happen.
SaveFirst ensureSaved(DocumentWindow &doc);

// Writes the document's current text, saved or not, in the document's own encoding, to
// path(doc). On a failure the error is shown ("Cannot create file ...") and false is returned.
bool write(DocumentWindow &doc);

} // namespace PreviewFile
