#pragma once

#include "core/textcodec.h"

#include <QByteArray>
#include <QString>

// Reading and writing a document's file. Errors come back as text; only windows show them.
struct LoadedDocument {
    bool ok = false;
    QByteArray editorUtf8; // UTF-8 with CR LF breaks, ready for the editor
    TextFormat format;
    QString error; // "Cannot open file <path>"
};

LoadedDocument loadDocumentFile(const QString &path);

enum class SaveResult { Saved, SavedAsUtf8, Failed };

// Writes through QSaveFile so the old file stays whole on any failure. When the text no
// longer fits the file's 8-bit encoding, *format switches to UTF-8 and SavedAsUtf8 is returned.
SaveResult saveDocumentFile(const QString &path, const QByteArray &editorUtf8, TextFormat *format,
                            QString *error);
