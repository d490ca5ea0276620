#pragma once

#include <QString>

class QTextDocument;

// The text of a multi-line box exactly as typed: no-break spaces and every other character kept,
// lines joined by "\n". (QTextDocument::toPlainText() turns no-break spaces into plain spaces.)
QString typedText(const QTextDocument &document);
