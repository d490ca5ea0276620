#pragma once

#include <QString>
#include <QUrl>

class DocumentWindow;

// The preview file that both the Preview tab and the external browser show: the document's
// current text, written beside its file so relative pictures, style sheets and scripts
// resolve as they would from the real page.
namespace PreviewFile
{

inline constexpr char FileName[] = "HTMLtmp.htm";

// The preview file for a document at documentPath.
QString path(const QString &documentPath);
// The address a browser is given for it: a proper file URL.
QUrl url(const QString &documentPath);

enum class SaveFirst { Saved, Declined, Cancelled };
// A never-saved document is offered a Save first. Saved when the document has a file name
// (at once or after the Save); Declined when the user said No; Cancelled when the save did
// not happen.
SaveFirst ensureSaved(DocumentWindow &doc);

// Writes the document's current text, saved or not, in the document's own encoding. On a
// failure the error is shown ("Cannot create file ...") and false is returned.
bool write(DocumentWindow &doc);

} // namespace PreviewFile
