#pragma once

#include "core/textcodec.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Reading and writing a document's file. Errors come back as text; only windows show them.
struct LoadedDocument {
    bool ok = false;
    QByteArray editorUtf8; // UTF-8 with CR LF breaks, ready for the editor
    TextFormat format;
    QString error; // "Cannot open file <path>", a line break, and why (too large among them)
    bool cancelled = false;
};

// The largest file the editor opens.
constexpr qint64 MaxDocumentBytes = qint64(1) << 30;
// The largest file shown coloured. Colouring needs a style byte beside every byte of text,
// which doubles what the text takes; a larger file is held without it (see SourceEditor).
constexpr qint64 MaxColouredDocumentBytes = qint64(32) << 20;

LoadedDocument loadDocumentFile(const QString &path);

// Receives the editor's bytes (UTF-8 with CR LF breaks) piece by piece, and the share of the
// file read so far; answering false cancels the load.
using LoadSink = std::function<bool(const char *utf8, qsizetype size, double done)>;
// Reads the file in blocks of blockSize bytes (0: a few megabytes) and hands the converted
// pieces to sink, so the whole file never stands in memory beside the editor's copy.
// editorUtf8 stays empty. Before the first piece, reserve (when given) hears how many bytes
// the editor will receive, or a close estimate.
// encoding, when given, is used in place of the one the bytes suggest ("Reopen with
// encoding"); bytes it cannot read become U+FFFD. The line breaks are still the file's.
LoadedDocument loadDocumentFile(const QString &path, const LoadSink &sink, qsizetype blockSize = 0,
                                const std::function<void(qint64 bytes)> &reserve = {},
                                std::optional<TextEncoding> encoding = std::nullopt);

enum class SaveResult { Saved, SavedAsUtf8, Failed };

// Writes through SafeFile::replace (core/safefile.h): a temporary file beside the old one renamed
// into place, or for a file with other hard links an in-place write guarded by a copy, so the
// old file stays whole on any failure; a symbolic link stays a link and its target is written.
// Loading removes what saves of that file killed half-way left beside it. When
// the text no longer fits the file's 8-bit encoding, *format switches to UTF-8 and SavedAsUtf8
// is returned. Failures: "Cannot create file <path>", a line break, and why.
SaveResult saveDocumentFile(const QString &path, const QByteArray &editorUtf8, TextFormat *format,
                            QString *error);

// "Save with encoding": writes the text in exactly this format, or nothing at all. A character
// the encoding cannot store stops it before anything is written, with a message that names
// the first such character and its line. *format becomes the one written.
bool saveDocumentFileAs(const QString &path, const QByteArray &editorUtf8, const TextFormat &wanted,
                        TextFormat *format, QString *error);
// The refusal's message for that character, or nothing when every character fits.
QString unencodableMessage(const QByteArray &editorUtf8, TextEncoding encoding);
