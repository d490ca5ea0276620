#pragma once

#include <QString>

#include <functional>

// Every line break (CR LF, a lone LF or a lone CR) written as CR LF, the document's own break.
QString withCrLfBreaks(const QString &text);

// One text file of the script or applet library, read whole.
struct LibraryText {
    bool ok = false;
    QString text;  // CR LF breaks
    QString error; // names the file when it could not be read
};

// Reads a file below the resource root, given as the library names it ("java\\flags\\code.txt").
// Decoded as the documents are (UTF-8, else Windows-1252), so no byte is lost.
LibraryText readLibraryText(const QString &relativePath);

class QPlainTextEdit;
// Shows a library file in a text box; when it cannot be read the box keeps its text, the
// error is shown over the box's window and false comes back.
bool showLibraryText(QPlainTextEdit *box, const QString &relativePath);

class QDialog;
class QDialogButtonBox;
// The OK, Cancel and Help buttons of both library windows (BitBtn1 to BitBtn3), wired to
// accept, reject and the given help.
QDialogButtonBox *libraryButtons(QDialog *dialog, const std::function<void()> &help);

class QTextDocument;
// A text box's whole text with CR LF breaks, every character kept as typed (no-break spaces
// included, which QTextDocument::toPlainText() would turn into plain spaces).
QString textWithCrLfBreaks(const QTextDocument &document);
