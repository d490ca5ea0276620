#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QStringList>

class ActiveDocument;
class QLineEdit;
class QRadioButton;
class QToolButton;
class SpinEdit;

// The alignment buttons, in their order on screen.
enum class ImageAlignment { Bottom, Middle, Top, Left, Right, AbsMiddle, AbsBottom, Baseline, TextTop };

struct ImageFields {
    QString source;
    QString alt;
    int height = 0;
    int width = 0;
    int border = 0;
    int horizontalSpacing = 0;
    int verticalSpacing = 0;
    ImageAlignment alignment = ImageAlignment::Bottom;
};

// " ALIGN=\"...\"", or nothing for Bottom.
QString imageAlignmentAttribute(ImageAlignment alignment);
// The pieces inserted one after the other: the IMG element up to its last attribute, the
// alignment attribute when there is one, then ">".
// In an HTML5 page: alt always present, the size only when known, border, spacing and
// alignment as style.
QStringList imagePieces(const ImageFields &fields, PageKind kind = PageKind::Classic);

class ImageDialog : public ElementDialog
{
    Q_OBJECT
  public:
    ImageDialog(ActiveDocument &doc, QWidget *parent = nullptr);
    ImageFields fields() const;
    void setFields(const ImageFields &fields);

  private:
    void browse();

    ActiveDocument &m_doc;
    QLineEdit *m_source;
    QToolButton *m_browse;
    QLineEdit *m_alt;
    SpinEdit *m_height;
    SpinEdit *m_width;
    SpinEdit *m_border;
    SpinEdit *m_horizontalSpacing;
    SpinEdit *m_verticalSpacing;
    QRadioButton *m_alignments[9];
};

void runImageDialog(ActiveDocument &doc);

// Editing a picture already in the page.
ImageFields imageFieldsFromTag(const StartTag &tag);
QList<AttributeChange> imageTagChanges(const StartTag &tag, const ImageFields &before, const ImageFields &after);
std::optional<TextReplacement> editImageTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
