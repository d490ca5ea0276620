#pragma once

#include "dialogs/tagedits.h"

class ActiveDocument;

// Editing forms and form controls already in the page, each in the dialog that writes it.
// An INPUT goes to the dialog of its TYPE (text and password, submit and reset, hidden, radio,
// checkbox, file, image); a TEXTAREA's dialog owns its default text too, and a SELECT's dialog
// its OPTION lines, up to the end tag.
bool formControlHasDialog(const StartTag &tag);
std::optional<TextReplacement> editFormTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
std::optional<TextReplacement> editInputTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
std::optional<TextReplacement> editTextAreaTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
std::optional<TextReplacement> editSelectTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
