#pragma once

#include "core/textcodec.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One replacement in a file's decoded text (line breaks as the file has them).
struct TextEdit {
    qsizetype start = 0;  // characters
    qsizetype length = 0; // characters
    QString text;
};

// The file's bytes with the edits made and every other byte as it was: the bytes between
// edits are copied, not re-encoded, so the byte order mark, the line breaks and whatever the
// encoding does not round-trip all stay. Edits must be in order and not overlap. False with
// *error when an edit's text does not fit the file's encoding, the edits do not fit the text,
// or the result would not read back as the edited text.
bool replaceInFileBytes(const QByteArray &bytes, const QList<TextEdit> &edits, QByteArray *out,
                        QString *error);

// The same edits made to a text, for the editor's windows and for checking.
QString applyEdits(const QString &text, const QList<TextEdit> &edits);
