#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"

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

  private:
    void updatePreview();

    QLabel *m_preview = nullptr;
    SpinEdit *m_size = nullptr;
    ColorSwatch *m_color = nullptr;
    QComboBox *m_face = nullptr;
};

void runFontDialog(ActiveDocument &document);
