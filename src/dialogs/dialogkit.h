#pragma once

// The pieces every element dialog shares: one include gives them all.

#include "core/services.h"
#include "dialogs/colorswatch.h"
#include "dialogs/elementdialog.h"
#include "dialogs/fragmentbuffer.h"
#include "dialogs/spinedit.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class ActiveDocument;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace DialogKit
{

// Text typed into a field, written inside a double-quoted attribute value: a `"` becomes
// "&quot;" so that it cannot end the value; everything else stays as typed (entities the user
// typed are theirs).
QString attributeText(const QString &typed);

// "#RRGGBB" with upper-case digits; the colour is turned into red, green and blue first.
QString htmlColor(const QColor &color);

// The link from the document at documentPath to the file at filePath (both full paths), as it
// is written into an attribute: folders compared component by component, with case as the
// file system does; "../" for each of the document's folders past the common ones, then the
// file's own folders and its name, "/" between them. Two paths that share only the root give a
// climb to the root. Symbolic links are not followed: the paths are taken as written.
QString relativeLinkPath(const QString &documentPath, const QString &filePath);

// Opens "aide/quillmere/<page>" below the resource root in the system's viewer; whether the
// page exists is not checked.
void openHelp(const QString &page);

// The three texts of the save-first question asked before a linked file can be chosen.
enum class SaveFirstPrompt { A, B, C };
QString saveFirstText(SaveFirstPrompt prompt);

// The Browse button of dialogs that link another file:
// 1. an untitled document asks the save-first question; No stops, Yes runs the document's
//    Save, and a document still untitled afterwards (Save As cancelled) stops;
// 2. the open-file dialog (request: caption, filters, directory); cancel stops;
// 3. the relative link path from the document to the chosen file into *relativePath, written
//    as an address (MarkupText::browsedAddress: "#", "?", "%", a space ... percent-encoded).
// Returns false when stopped, leaving *relativePath as it was; *chosenFullPath receives the
// chosen file's full path.
bool browseLinkedFile(ActiveDocument &doc, QWidget *parent, SaveFirstPrompt prompt,
                      const UserPrompts::FileRequest &request, QString *relativePath,
                      QString *chosenFullPath = nullptr);

// A file field with its Browse button ("...", object name SpeedButton1) beside it.
struct BrowseRow {
    QHBoxLayout *layout;
    QToolButton *button;
};
BrowseRow browseRow(QLineEdit *field);

// The size in pixels of the picture at path, as a browser shows it (orientation applied);
// false with *error set when the picture cannot be read.
bool measurePicture(const QString &path, QSize *size, QString *error);

// File dialog filters, as UserPrompts::FileRequest::filters entries ("Description (patterns)").
QStringList pictureFilters(); // JPEG, GIF, BMP, PNG, WebP and SVG
QStringList htmlFilters();
QStringList soundFilters();

} // namespace DialogKit
