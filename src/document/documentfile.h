#pragma once

#include "core/textcodec.h"

#include <QByteArray>
#include <QString>

// Reading and writing a document's file. Errors come back as text; only windows show them.
struct LoadedDocument {
    bool ok = false;
    QByteArray editorUtf8; // UTF-8 with CR LF breaks, ready for the editor
    TextFormat format;
    QString error; // "Cannot open file <path>", a line break, and why
};

LoadedDocument loadDocumentFile(const QString &path);

enum class SaveResult { Saved, SavedAsUtf8, Failed };

// Writes a temporary file beside the old one and renames it into place, so the old file stays
// whole on any failure or kill; a symbolic link stays a link and its target is written. When
// the text no longer fits the file's 8-bit encoding, *format switches to UTF-8 and SavedAsUtf8
// is returned. Failures: "Cannot create file <path>", a line break, and why.
SaveResult saveDocumentFile(const QString &path, const QByteArray &editorUtf8, TextFormat *format,
                            QString *error);
