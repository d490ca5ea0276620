#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QStringList>

class ActiveDocument;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class SpinEdit;

struct ImageMapFields {
    QString name;      // the MAP's NAME, also the IMG's USEMAP
    QString source;    // the IMG's SRC
    QStringList areas; // finished AREA lines, in order of adding
};

// Coordinates are written as entered, unsorted and unchecked.
QString circleArea(int x, int y, int radius, const QString &link, PageKind kind = PageKind::Classic);
QString rectangleArea(int left, int top, int right, int bottom, const QString &link,
                      PageKind kind = PageKind::Classic);
// <MAP NAME="n">area\r\n...area\r\n</MAP><IMG SRC="s" USEMAP="#n">
// In an HTML5 page the picture gets an empty alt (the areas carry the texts).
QString imageMapFragment(const ImageMapFields &fields, PageKind kind = PageKind::Classic);

class ImageMapDialog : public ElementDialog
{
    Q_OBJECT
  public:
    ImageMapDialog(ActiveDocument &doc, QWidget *parent = nullptr);
    ImageMapFields fields() const;
    void setFields(const ImageMapFields &fields);

  private:
    void browse();
    void addCircle();
    void addRectangle();
    void deleteArea();

    ActiveDocument &m_doc;
    QLineEdit *m_name;
    QLineEdit *m_source;
    QToolButton *m_browse;
    SpinEdit *m_circleX;
    SpinEdit *m_circleY;
    SpinEdit *m_radius;
    QLineEdit *m_circleLink;
    SpinEdit *m_left;
    SpinEdit *m_top;
    SpinEdit *m_right;
    SpinEdit *m_bottom;
    QLineEdit *m_rectangleLink;
    QListWidget *m_areas;
};

void runImageMapDialog(ActiveDocument &doc);

// Editing an image map already in the page: the MAP start tag, its AREA lines and the SRC and
// USEMAP of the picture that uses it ("#" + the map's name).
std::optional<TextReplacement> editImageMapTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
