#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/tablefragments.h"
#include "dialogs/tagedits.h"

class ActiveDocument;
class ColorChooser;
class ColorSwatch;
class QCheckBox;
class QLineEdit;
class SpinEdit;

// A generated table of any size, every cell marked with its row and column.
class TableDialog : public ElementDialog
{
    Q_OBJECT
  public:
    TableDialog(ActiveDocument &doc, QWidget *parent = nullptr);
    TableFields fields() const;
    void setFields(const TableFields &fields);
    // Editing a table already in the page: rows, columns, title and heading row are its
    // content, which the dialog does not rewrite, so they are shown greyed.
    void setEditingTag();

    // The linked-file Browse into the background image field.
    void browse();

  private:
    ActiveDocument &m_doc;
    SpinEdit *m_rows, *m_columns, *m_spacing, *m_padding, *m_border, *m_width, *m_height;
    QCheckBox *m_widthPercent, *m_heightPercent, *m_headingRow;
    QLineEdit *m_title, *m_backgroundImage;
    ColorChooser *m_chooser;
    ColorSwatch *m_background, *m_borderColor, *m_darkColor, *m_lightColor;
};

void runTableDialog(ActiveDocument &doc);

// The attribute changes of a table's start tag for the fields that differ.
QList<AttributeChange> tableTagChanges(const StartTag &tag, const TableFields &before, const TableFields &after);
std::optional<TextReplacement> editTableTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
