#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QColor>
#include <QString>

class ActiveDocument;
class ColorSwatch;
class QComboBox;
class QLabel;
class SpinEdit;

struct FontFields {
    int size = 1; // HTML font size, 1 to 7
    QColor color = QColor(0x00, 0x00, 0x00);
    QString face = QStringLiteral("Arial");
};

// The FONT element around the enclosed text (the selection, unchanged).
// In an HTML5 page a span with the size, family and colour as style.
QString fontFragment(const FontFields &fields, const QString &enclosed, PageKind kind = PageKind::Classic);
QString fontEnd(PageKind kind);
// The point size the preview shows for an HTML font size.
int fontPreviewPointSize(int htmlSize);

// A FONT element around the selection, with a sample that follows the face, size and colour.
class FontDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit FontDialog(QWidget *parent = nullptr);

    FontFields fields() const;
    void setFields(const FontFields &fields);

  private:
    void updatePreview();

    QLabel *m_preview = nullptr;
    SpinEdit *m_size = nullptr;
    ColorSwatch *m_color = nullptr;
    QComboBox *m_face = nullptr;
};

void runFontDialog(ActiveDocument &document);

// Editing a FONT element already in the page, or the span with a font style a modern page has
// instead: its size, colour and face. A span keeps its other style declarations.
bool isFontSpan(const StartTag &tag);
FontFields fontFieldsFromTag(const StartTag &tag);
QList<AttributeChange> fontTagChanges(const StartTag &tag, const FontFields &before, const FontFields &after);
std::optional<TextReplacement> editFontTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
