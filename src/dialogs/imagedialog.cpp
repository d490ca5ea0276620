/*
 * Inserts or edits an IMG element from a dialog holding a source, an alt text, five numeric sizes
 * and one of nine alignments. fields() gathers the widgets into an ImageFields. imagePieces turns
 * that into text pieces: plain-attribute IMG markup for classic pages or one Html5Markup start tag
 * for HTML5 pages, and runImageDialog inserts each piece. For a tag already in the page,
 * imageFieldsFromTag reads its attributes, and imageTagChanges compares the dialog's before and
 * after values to produce attribute changes for editTagInDialog. ImageAlignment values index three
 * string tables and the nine radio buttons alike.
 */
#include "dialogs/imagedialog.h"

#include "dialogs/dialogkit.h"
#include "document/html5markup.h"
#include "document/activedocument.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

QString imageAlignmentAttribute(ImageAlignment alignment)
{
    // Indexed by ImageAlignment, so the order must follow the enum. Bottom at index 0 has no value
    // and yields an empty string, while Right (4) yields ALIGN="right".
    static const char *const values[] = {nullptr,     "middle",    "top",      "left",   "right",
                                         "absmiddle", "absbottom", "baseline", "texttop"};
    const char *v = values[int(alignment)];
    return v ? QStringLiteral(" ALIGN=\"%1\"").arg(QLatin1String(v)) : QString();
}

QStringList imagePieces(const ImageFields &f, PageKind kind)
{
    if (kind == PageKind::Html5) {
        static const char *const aligns[] = {nullptr,     "middle",    "top",      "left",   "right",
                                             "absmiddle", "absbottom", "baseline", "texttop"};
        Html5Markup::Attributes a{{QStringLiteral("src"), f.source}, {QStringLiteral("alt"), f.alt}};
        // A null alt is replaced by an empty string, so the attribute carries an empty value
        // rather than none.
        if (a.last().second.isNull())
            a.last().second = QStringLiteral("");
        // Only positive numbers are written, because 0 is the spin boxes' unset value. With width
        // 120 and height 0, only width="120" is added.
        const auto add = [&a](const char *name, int value) {
            if (value > 0)
                a.append({QLatin1String(name), QString::number(value)});
        };
        add("width", f.width);
        add("height", f.height);
        add("border", f.border);
        add("hspace", f.horizontalSpacing);
        add("vspace", f.verticalSpacing);
        // Bottom maps to nullptr and adds no align attribute; HTML5 output is always a single
        // piece.
        if (const char *align = aligns[int(f.alignment)])
            a.append({QStringLiteral("align"), QLatin1String(align)});
        return {Html5Markup::startTag(QStringLiteral("img"), a)};
    }
    QStringList pieces;
    // Classic markup writes every number, zeros included, in this fixed attribute order.
    pieces << QStringLiteral("<IMG SRC=\"%1\" BORDER=\"%2\" HEIGHT=\"%3\" WIDTH=\"%4\" ALT=\"%5\" "
                             "HSPACE=\"%6\" VSPACE=\"%7\"")
                  .arg(DialogKit::attributeText(f.source), QString::number(f.border),
                       QString::number(f.height), QString::number(f.width), DialogKit::attributeText(f.alt),
                       QString::number(f.horizontalSpacing), QString::number(f.verticalSpacing));
    // The alignment is kept as its own piece between the attributes and the closing >, giving two
    // or three pieces in all.
    const QString align = imageAlignmentAttribute(f.alignment);
    if (!align.isEmpty())
        pieces << align;
    pieces << QStringLiteral(">");
    return pieces;
}

ImageDialog::ImageDialog(ActiveDocument &doc, QWidget *parent)
    : ElementDialog(tr("Image"), QStringLiteral("image.htm"), parent), m_doc(doc)
{
    setObjectName(QStringLiteral("imagefrm"));
    auto *intro = new QLabel(tr("Insert an image and specify its properties"), this);
    paintAsLabel(intro);
    form()->addRow(intro);

    m_source = new QLineEdit(this);
    m_source->setObjectName(QStringLiteral("Edit1"));
    m_source->setMinimumWidth(m_source->fontMetrics().averageCharWidth() * 36);
    const DialogKit::BrowseRow sourceRow = DialogKit::browseRow(m_source);
    m_browse = sourceRow.button;
    form()->addRow(label(tr("&Image:"), m_source), sourceRow.layout);
    m_alt = new QLineEdit(this);
    m_alt->setObjectName(QStringLiteral("Edit2"));
    form()->addRow(label(tr("&Alt:"), m_alt), m_alt);

    auto *properties = new QLabel(tr("Properties:"), this);
    paintAsLabel(properties);
    form()->addRow(properties);

    // Every size field accepts 0 to 1000 and starts at 0.
    auto spin = [this](const char *name) {
        auto *s = new SpinEdit(0, 1000, 0, this);
        s->setObjectName(QLatin1String(name));
        return s;
    };
    m_height = spin("SpinEdit1");
    m_width = spin("SpinEdit2");
    m_border = spin("SpinEdit3");
    // Made in the order they are laid out, which is the tab order.
    m_horizontalSpacing = spin("SpinEdit5");
    m_verticalSpacing = spin("SpinEdit4");
    auto *sizes = new QGridLayout;
    sizes->addWidget(label(tr("&Height:"), m_height), 0, 0, Qt::AlignRight);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(label(tr("&Width:"), m_width), 0, 2, Qt::AlignRight);
    sizes->addWidget(m_width, 0, 3);
    sizes->addWidget(label(tr("&Border:"), m_border), 0, 4, Qt::AlignRight);
    sizes->addWidget(m_border, 0, 5);
    sizes->addWidget(label(tr("Hori&zontal spacing"), m_horizontalSpacing), 1, 0, 1, 2, Qt::AlignRight);
    sizes->addWidget(m_horizontalSpacing, 1, 2);
    sizes->addWidget(label(tr("&Vertical spacing"), m_verticalSpacing), 1, 3, 1, 2, Qt::AlignRight);
    sizes->addWidget(m_verticalSpacing, 1, 5);
    form()->addRow(sizes);

    auto *alignment = new QGroupBox(tr("Image a&lignment"), this);
    alignment->setObjectName(QStringLiteral("GroupBox1"));
    auto *grid = new QGridLayout(alignment);
    // The captions follow the ImageAlignment order; QT_TR_NOOP only marks them for translation,
    // and tr translates them when the buttons are made.
    const char *captions[] = {QT_TR_NOOP("Bottom"),     QT_TR_NOOP("Middle"),   QT_TR_NOOP("Top"),
                              QT_TR_NOOP("Left"),       QT_TR_NOOP("Right"),    QT_TR_NOOP("Abs middle"),
                              QT_TR_NOOP("Abs bottom"), QT_TR_NOOP("Baseline"), QT_TR_NOOP("Texttop")};
    for (int i = 0; i < 9; ++i) {
        auto *b = new QRadioButton(tr(captions[i]), alignment);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        // Three buttons per row; button i stands for ImageAlignment(i), which fields and setFields
        // both rely on.
        grid->addWidget(b, i / 3, i % 3);
        m_alignments[i] = b;
    }
    // Bottom, the enum's first value, is checked by default.
    m_alignments[0]->setChecked(true);
    form()->addRow(alignment);

    connect(m_browse, &QToolButton::clicked, this, &ImageDialog::browse);
}

void ImageDialog::browse()
{
    UserPrompts::FileRequest request;
    request.caption = tr("Open");
    request.filters = DialogKit::pictureFilters();
    QString relative;
    QString full;
    // Returns both the path relative to the document, which is written into the source field, and
    // the full path used for measuring. Stops here when the call reports failure.
    if (!DialogKit::browseLinkedFile(m_doc, this, DialogKit::SaveFirstPrompt::A, request, &relative, &full))
        return;
    m_source->setText(relative);
    QSize size;
    QString error;
    if (!DialogKit::measurePicture(full, &size, &error)) {
        // The path stays written; the size fields keep what they held.
        Services::prompts().error(this, error);
        return;
    }
    // Only height and width are taken from the measured picture; border and spacings keep their
    // current values.
    m_height->setMeasuredValue(size.height());
    m_width->setMeasuredValue(size.width());
}

ImageFields ImageDialog::fields() const
{
    ImageFields f;
    f.source = m_source->text();
    f.alt = m_alt->text();
    f.height = m_height->textValue();
    f.width = m_width->textValue();
    f.border = m_border->textValue();
    f.horizontalSpacing = m_horizontalSpacing->textValue();
    f.verticalSpacing = m_verticalSpacing->textValue();
    // Radio buttons sharing one parent are exclusive, so at most one matches; with none checked
    // the default Bottom stays.
    for (int i = 0; i < 9; ++i)
        if (m_alignments[i]->isChecked())
            f.alignment = ImageAlignment(i);
    return f;
}

void ImageDialog::setFields(const ImageFields &f)
{
    m_source->setText(f.source);
    m_alt->setText(f.alt);
    m_height->setValue(f.height);
    m_width->setValue(f.width);
    m_border->setValue(f.border);
    m_horizontalSpacing->setValue(f.horizontalSpacing);
    m_verticalSpacing->setValue(f.verticalSpacing);
    // The enum value selects the button, and checking it clears the other eight.
    m_alignments[int(f.alignment)]->setChecked(true);
}

void runImageDialog(ActiveDocument &doc)
{
    // No dialog is shown without an open document.
    if (!doc.isOpen())
        return;
    ImageDialog dlg(doc, doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // One editing step per piece.
    for (const QString &piece : imagePieces(dlg.fields(), doc.pageKind()))
        doc.replaceSelection(piece);
}

namespace
{

// Used only for reading. Unlike the tables above, index 0 holds bottom, so an existing
// ALIGN="bottom" is recognised; writing Bottom removes ALIGN instead of using this entry.
const char *const alignmentValues[] = {"bottom",    "middle",    "top",      "left",   "right",
                                       "absmiddle", "absbottom", "baseline", "texttop"};

} // namespace

ImageFields imageFieldsFromTag(const StartTag &tag)
{
    ImageFields f;
    f.source = tag.value(u"src");
    f.alt = tag.value(u"alt");
    // 0 is passed as the fallback, the same value the dialog treats as unset.
    f.height = TagValues::number(tag, u"height", 0);
    f.width = TagValues::number(tag, u"width", 0);
    f.border = TagValues::number(tag, u"border", 0);
    f.horizontalSpacing = TagValues::number(tag, u"hspace", 0);
    f.verticalSpacing = TagValues::number(tag, u"vspace", 0);
    // Trimmed and compared without case, so " Middle " selects Middle; an absent or unknown value
    // leaves Bottom.
    const QString align = tag.value(u"align").trimmed();
    for (int i = 0; i < 9; ++i)
        if (align.compare(QLatin1String(alignmentValues[i]), Qt::CaseInsensitive) == 0)
            f.alignment = ImageAlignment(i);
    return f;
}

// The tag argument is unused; each attribute is handed to TagEdits with its before and after
// values from the two field sets.
QList<AttributeChange> imageTagChanges(const StartTag &, const ImageFields &before, const ImageFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("SRC"), before.source, after.source);
    edits.text(QStringLiteral("ALT"), before.alt, after.alt);
    edits.number(QStringLiteral("HEIGHT"), before.height, after.height);
    edits.number(QStringLiteral("WIDTH"), before.width, after.width);
    edits.number(QStringLiteral("BORDER"), before.border, after.border);
    edits.number(QStringLiteral("HSPACE"), before.horizontalSpacing, after.horizontalSpacing);
    edits.number(QStringLiteral("VSPACE"), before.verticalSpacing, after.verticalSpacing);
    // ALIGN is touched only when the alignment changed. An unrecognised ALIGN in the page, read as
    // Bottom, therefore stays as written unless the user picks another alignment.
    if (before.alignment != after.alignment) {
        // Bottom is what a picture without ALIGN does.
        if (after.alignment == ImageAlignment::Bottom)
            edits.remove(QStringLiteral("ALIGN"));
        else
            edits.set(QStringLiteral("ALIGN"), QLatin1String(alignmentValues[int(after.alignment)]));
    }
    return edits.changes();
}

std::optional<TextReplacement> editImageTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    ImageDialog dlg(doc, doc.dialogParent());
    // The dialog starts from the tag's values, and imageTagChanges is passed along to turn what
    // the user altered into edits of that same tag.
    return editTagInDialog(dlg, text, tag, imageFieldsFromTag(tag), &imageTagChanges);
}
