/*
 * Builds client-side image maps: a MAP element holding circular and rectangular AREA lines,
 * followed by the IMG that uses it, and edits a map already in the page together with its picture.
 * Each Add button formats an area with circleArea or rectangleArea for the document's page kind
 * and appends it to the list, where it is kept as finished markup. imageMapFragment joins the list
 * under the map name for a new insertion. editImageMapTag reads an existing map, finds the IMG
 * whose usemap points to it, and returns a single replacement covering both.
 */
#include "dialogs/imagemapdialog.h"

#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"
#include "document/tagatcaret.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// An area of an HTML5 page: its link is also its text for those who cannot see the picture.
QString html5Area(const char *shape, const QString &coords, const QString &link)
{
    // The link is converted once by urlValue and used for both href and alt, so a link a.htm gives
    // href="a.htm" alt="a.htm".
    const QString href = Html5Markup::urlValue(link);
    return QStringLiteral("<area shape=\"%1\" coords=\"%2\" href=\"%3\" alt=\"%3\">")
        .arg(QLatin1String(shape), coords, href);
}

} // namespace

// The coordinates are centre x, centre y and radius; x 10, y 20 and radius 5 give COORDS "10,20,5"
// in either page kind.
QString circleArea(int x, int y, int radius, const QString &link, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5Area("circle", QStringLiteral("%1,%2,%3").arg(x).arg(y).arg(radius), link);
    return QStringLiteral("<AREA SHAPE=\"CIRCLE\" COORDS=\"%1,%2,%3\" HREF=\"%4\">")
        .arg(QString::number(x), QString::number(y), QString::number(radius), DialogKit::attributeText(link));
}

// Values are written as given, in left, top, right, bottom order.
QString rectangleArea(int left, int top, int right, int bottom, const QString &link, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5Area("rect", QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom), link);
    return QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"%1,%2,%3,%4\" HREF=\"%5\">")
        .arg(QString::number(left), QString::number(top), QString::number(right), QString::number(bottom),
             DialogKit::attributeText(link));
}

QString imageMapFragment(const ImageMapFields &f, PageKind kind)
{
    if (kind == PageKind::Html5) {
        // The name is converted once and used both for the map and, after #, for usemap, so the
        // two always agree.
        const QString name = Html5Markup::attributeValue(f.name);
        QString text = QStringLiteral("<map name=\"") + name + QStringLiteral("\">");
        // Each area ends with CR LF, and the closing tag follows the last one directly; with no
        // areas it follows the start tag.
        for (const QString &area : f.areas)
            text += area + QLatin1String("\r\n");
        return text + QStringLiteral("</map><img src=\"") + Html5Markup::urlValue(f.source) +
               QStringLiteral("\" alt=\"\" usemap=\"#") + name + QStringLiteral("\">");
    }
    QString text = QStringLiteral("<MAP NAME=\"") + DialogKit::attributeText(f.name) + QStringLiteral("\">");
    for (const QString &area : f.areas)
        text += area + QLatin1String("\r\n");
    // USEMAP repeats the same converted name after #.
    return text + QStringLiteral("</MAP><IMG SRC=\"") + DialogKit::attributeText(f.source) +
           QStringLiteral("\" USEMAP=\"#") + DialogKit::attributeText(f.name) + QStringLiteral("\">");
}

ImageMapDialog::ImageMapDialog(ActiveDocument &doc, QWidget *parent)
    : ElementDialog(tr("Image map"), QStringLiteral("imagemap.htm"), parent), m_doc(doc)
{
    setObjectName(QStringLiteral("mapfrm"));
    auto *intro = new QLabel(tr("Use image map to create multiple links on one image."), this);
    paintAsLabel(intro);
    form()->addRow(intro);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    form()->addRow(label(tr("Map &name:"), m_name), m_name);
    m_source = new QLineEdit(this);
    m_source->setObjectName(QStringLiteral("Edit2"));
    const DialogKit::BrowseRow sourceRow = DialogKit::browseRow(m_source);
    m_browse = sourceRow.button;
    form()->addRow(label(tr("&Image:"), m_source), sourceRow.layout);

    // Every spin edit runs from 0 to the given maximum and starts at 0.
    auto spin = [this](const char *name, int maximum) {
        auto *s = new SpinEdit(0, maximum, 0, this);
        s->setObjectName(QLatin1String(name));
        return s;
    };
    auto link = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 24);
        return e;
    };

    // Circular area panel.
    auto *circle = new QGroupBox(tr("Circular area:"), this);
    circle->setObjectName(QStringLiteral("Panel1"));
    paintAsLabel(circle);
    auto *circleForm = new QFormLayout(circle);
    // Coordinates go up to 1,000,000, the radius up to 100,000.
    m_circleX = spin("SpinEdit1", 1000000);
    m_circleY = spin("SpinEdit2", 1000000);
    m_radius = spin("SpinEdit3", 100000);
    m_circleLink = link("Edit3");
    circleForm->addRow(label(tr("&X:"), m_circleX), m_circleX);
    circleForm->addRow(label(tr("&Y:"), m_circleY), m_circleY);
    circleForm->addRow(label(tr("&Ray:"), m_radius), m_radius);
    circleForm->addRow(label(tr("&Link:"), m_circleLink), m_circleLink);
    auto *addCircle = new QPushButton(tr("&Add area ==>"), circle);
    addCircle->setObjectName(QStringLiteral("Button2"));
    circleForm->addRow(QString(), addCircle);

    // Rectangular area panel.
    auto *rectangle = new QGroupBox(tr("Rectangular area:"), this);
    rectangle->setObjectName(QStringLiteral("Panel2"));
    paintAsLabel(rectangle);
    auto *rectangleForm = new QFormLayout(rectangle);
    m_left = spin("SpinEdit4", 1000000);
    m_top = spin("SpinEdit5", 1000000);
    m_right = spin("SpinEdit7", 1000000);
    m_bottom = spin("SpinEdit6", 1000000);
    m_rectangleLink = link("Edit4");
    rectangleForm->addRow(label(tr("X &top left corner:"), m_left), m_left);
    rectangleForm->addRow(label(tr("Y to&p left corner:"), m_top), m_top);
    rectangleForm->addRow(label(tr("X &bottom right corner:"), m_right), m_right);
    rectangleForm->addRow(label(tr("Y b&ottom right corner:"), m_bottom), m_bottom);
    rectangleForm->addRow(label(tr("Lin&k:"), m_rectangleLink), m_rectangleLink);
    auto *addRectangle = new QPushButton(tr("A&dd area ==>"), rectangle);
    addRectangle->setObjectName(QStringLiteral("Button3"));
    rectangleForm->addRow(QString(), addRectangle);

    // The list of areas.
    m_areas = new QListWidget(this);
    m_areas->setObjectName(QStringLiteral("ListBox1"));
    m_areas->setMinimumWidth(m_areas->fontMetrics().averageCharWidth() * 48);
    auto *deleteArea = new QPushButton(tr("Delet&e area"), this);
    deleteArea->setObjectName(QStringLiteral("Button4"));
    auto *areasColumn = new QVBoxLayout;
    areasColumn->addWidget(label(tr("Area&s:"), m_areas));
    areasColumn->addWidget(m_areas, 1);
    areasColumn->addWidget(deleteArea, 0, Qt::AlignLeft);

    auto *panels = new QVBoxLayout;
    panels->addWidget(circle);
    panels->addWidget(rectangle);
    auto *body = new QHBoxLayout;
    body->addLayout(panels);
    body->addLayout(areasColumn, 1);
    setContent(body);

    // Buttons inside the dialog must not take Enter away from OK.
    for (QPushButton *b : {addCircle, addRectangle, deleteArea})
        b->setAutoDefault(false);
    connect(m_browse, &QToolButton::clicked, this, &ImageMapDialog::browse);
    connect(addCircle, &QPushButton::clicked, this, &ImageMapDialog::addCircle);
    connect(addRectangle, &QPushButton::clicked, this, &ImageMapDialog::addRectangle);
    connect(deleteArea, &QPushButton::clicked, this, &ImageMapDialog::deleteArea);
}

void ImageMapDialog::browse()
{
    UserPrompts::FileRequest request;
    request.caption = tr("Open");
    request.filters = DialogKit::pictureFilters();
    QString relative;
    if (DialogKit::browseLinkedFile(m_doc, this, DialogKit::SaveFirstPrompt::A, request, &relative))
        m_source->setText(relative);
}

void ImageMapDialog::addCircle()
{
    // The area is formatted now, using the page kind at this moment, and kept as text; later
    // changes to the fields do not affect it.
    m_areas->addItem(circleArea(m_circleX->textValue(), m_circleY->textValue(), m_radius->textValue(),
                                m_circleLink->text(), m_doc.pageKind()));
    // The fields are reset after each add, so the next area starts from zeros and an empty link.
    m_circleLink->clear();
    for (SpinEdit *s : {m_circleX, m_radius, m_circleY})
        s->setValue(0);
}

void ImageMapDialog::addRectangle()
{
    m_areas->addItem(rectangleArea(m_left->textValue(), m_top->textValue(), m_right->textValue(),
                                   m_bottom->textValue(), m_rectangleLink->text(), m_doc.pageKind()));
    m_rectangleLink->clear();
    for (SpinEdit *s : {m_left, m_top, m_right, m_bottom})
        s->setValue(0);
}

void ImageMapDialog::deleteArea()
{
    // Deleting an item removes it from the list. Only the first selected item is deleted, and
    // nothing happens when none is selected.
    const QList<QListWidgetItem *> chosen = m_areas->selectedItems();
    if (!chosen.isEmpty())
        delete chosen.constFirst();
}

ImageMapFields ImageMapDialog::fields() const
{
    ImageMapFields f;
    f.name = m_name->text();
    f.source = m_source->text();
    // Areas are collected in list order, which is the order they are written.
    for (int i = 0; i < m_areas->count(); ++i)
        f.areas << m_areas->item(i)->text();
    return f;
}

void runImageMapDialog(ActiveDocument &doc)
{
    if (!doc.isOpen())
        return;
    ImageMapDialog dlg(doc, doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    doc.replaceSelection(imageMapFragment(dlg.fields(), doc.pageKind()));
}

void ImageMapDialog::setFields(const ImageMapFields &f)
{
    m_name->setText(f.name);
    m_source->setText(f.source);
    // Clearing first makes repeated calls replace the list rather than add to it.
    m_areas->clear();
    m_areas->addItems(f.areas);
}

std::optional<TextReplacement> editImageMapTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    // Without a closing tag the content is empty and ends where the start tag ends. The closing
    // tag itself lies outside every replacement below and stays as written.
    const int end = findEndTag(text, tag.end(), tag.name);
    const int contentEnd = end < 0 ? tag.end() : end;
    const QString content = text.mid(tag.end(), contentEnd - tag.end());
    ImageMapFields fields;
    fields.name = tag.value(u"name");
    // Each line of the map's content becomes one entry in the area list.
    fields.areas = contentLines(content);
    // The picture that uses the map.
    StartTag picture;
    // Scans every <img case-insensitively. The first valid tag whose trimmed usemap equals # plus
    // the map name, ignoring case, is taken as the map's picture; a map with no name matches none.
    for (qsizetype p = text.indexOf(QLatin1String("<img"), 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(QLatin1String("<img"), p + 1, Qt::CaseInsensitive)) {
        const StartTag t = readStartTag(text, int(p));
        if (t.valid && !fields.name.isEmpty() &&
            t.value(u"usemap").trimmed().compare(QLatin1Char('#') + fields.name, Qt::CaseInsensitive) == 0) {
            picture = t;
            fields.source = t.value(u"src");
            break;
        }
    }
    ImageMapDialog dlg(doc, doc.dialogParent());
    dlg.setFields(fields);
    // before is read back from the dialog rather than taken from fields, so both sides of each
    // comparison pass through the same widgets.
    const ImageMapFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const ImageMapFields after = dlg.fields();

    TagEdits mapEdits;
    mapEdits.text(QStringLiteral("NAME"), before.name, after.name);
    QString map = patchedTagText(text, tag, mapEdits.changes());
    // Unchanged areas keep the original content exactly; any change rebuilds the content from the
    // list.
    map += after.areas == before.areas ? content : contentFromLines(after.areas, false);
    // With no matching picture, only the start tag and the content are replaced.
    if (!picture.valid)
        return TextReplacement{tag.offset, contentEnd - tag.offset, map};
    TagEdits pictureEdits;
    pictureEdits.text(QStringLiteral("SRC"), before.source, after.source);
    // USEMAP is rewritten only when the name changed, while SRC goes through TagEdits with its
    // before and after values.
    if (before.name != after.name)
        pictureEdits.set(QStringLiteral("USEMAP"), QLatin1Char('#') + after.name);
    // Picture after the map: the replacement runs from the map tag to the picture's end and keeps
    // the text between them, closing map tag included. A map at 0 whose content ends at 100, with
    // a picture from 120 to 150, gives offset 0 and length 150.
    const QString img = patchedTagText(text, picture, pictureEdits.changes());
    // One piece of text from the first of the two to the end of the other.
    if (picture.offset >= contentEnd)
        return TextReplacement{tag.offset, picture.end() - tag.offset,
                               map + text.mid(contentEnd, picture.offset - contentEnd) + img};
    // Picture before the map: the replacement runs from the picture's start to the map content's
    // end. A picture from 20 to 60 and a map at 100 whose content ends at 180 give offset 20,
    // length 160, and text img + text[60,100) + map.
    if (picture.end() <= tag.offset)
        return TextReplacement{picture.offset, contentEnd - picture.offset,
                               img + text.mid(picture.end(), tag.offset - picture.end()) + map};
    // A picture lying within the map's span leaves the picture as it is and replaces only the map
    // text.
    return TextReplacement{tag.offset, contentEnd - tag.offset, map};
}
