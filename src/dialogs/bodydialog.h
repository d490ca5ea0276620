#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"
#include "document/bodytag.h"

class ActiveDocument;
class ColorSwatch;
class QCheckBox;
class QLineEdit;
class QTextEdit;
class SpinEdit;

// The page's BODY start tag: colours with a live preview, a background picture chosen among
// the bundled tiles or anywhere else, the watermark and the two margins.
class BodyDialog : public ElementDialog
{
    Q_OBJECT

  public:
    BodyDialog(ActiveDocument &document, QWidget *parent = nullptr);

    BodyTag fields() const;
    void setFields(const BodyTag &fields);

  private:
    enum class Word { Text, Link, ActiveLink, VisitedLink };

    void buildPreview();
    void recolorWord(Word word, const QColor &color);
    void recolorBackground(const QColor &color);
    void browse();

    ActiveDocument &m_document;
    QTextEdit *m_preview = nullptr;
    QList<QPair<int, int>> m_wordRanges; // start and length of each preview word, by Word
    ColorSwatch *m_text = nullptr;
    ColorSwatch *m_link = nullptr;
    ColorSwatch *m_activeLink = nullptr;
    ColorSwatch *m_visitedLink = nullptr;
    ColorSwatch *m_background = nullptr;
    QLineEdit *m_image = nullptr;
    QCheckBox *m_watermark = nullptr;
    SpinEdit *m_topMargin = nullptr;
    SpinEdit *m_leftMargin = nullptr;
};

void runBodyDialog(ActiveDocument &document);

// Editing the page's BODY start tag.
BodyTag bodyFieldsFromTag(const StartTag &tag);
QList<AttributeChange> bodyTagChanges(const StartTag &tag, const BodyTag &before, const BodyTag &after);
std::optional<TextReplacement> editBodyTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
