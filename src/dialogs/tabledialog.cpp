/*
 * Builds the Tables dialog, which inserts a newly generated table or edits the attributes of a
 * table start tag already in the page. Its widgets map one to one onto TableFields: fields() reads
 * them and setFields writes them. Inserting passes the fields to tableFragment. Editing reads the
 * fields from the tag, takes them from the dialog before and after it runs, and turns the
 * differences into attribute changes. In HTML5 pages a padding change is written on the cells
 * instead of the tag.
 */
#include "dialogs/tabledialog.h"

#include "core/services.h"
#include "dialogs/colorswatch.h"
#include "dialogs/dialogkit.h"
#include "dialogs/elementparts.h"
#include "dialogs/spinedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>

using namespace ElementParts;

namespace
{

// A percentage box limits its number to 100 while ticked and to unticked (the width's 1000, the
// height's own 5000) once unticked; until it is first clicked the number keeps the range it
// opened with.
void applyPercentRule(SpinEdit *spin, bool percent, int unticked)
{
    spin->setMaximum(percent ? 100 : unticked);
}

// The open-picture dialog's own filter: every picture format this program can read.
QStringList everyPictureFilter()
{
    // Adds one "*.ext" pattern per format the image reader reports and joins them into a single
    // entry, so formats png and jpg give "All pictures (*.png *.jpg)".
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {QObject::tr("All pictures (%1)").arg(patterns.join(QLatin1Char(' ')))};
}

} // namespace

TableDialog::TableDialog(ActiveDocument &doc, QWidget *parent)
    : ElementDialog(tr("Tables"), QStringLiteral("tables.htm"), parent), m_doc(doc)
{
    // A default-constructed TableFields supplies every widget's starting value, so the defaults
    // are kept in one place.
    const TableFields d;
    m_chooser = new ColorChooser(this);

    auto *numbers = new QFormLayout;
    // Adds one labelled form row per number and returns the field, so each member is set in a
    // single line.
    auto spin = [&](const char *name, const QString &text, int min, int max, int value) {
        auto *s = named(new SpinEdit(min, max, value), name);
        numbers->addRow(label(text, s), s);
        return s;
    };
    m_rows = spin("SpinEdit1", tr("&Rows:"), 1, 1000, d.rows);
    m_columns = spin("SpinEdit2", tr("&Columns:"), 1, 1000, d.columns);
    m_spacing = spin("SpinEdit3", tr("Cell &spacing:"), 0, 1000, d.spacing);
    m_padding = spin("SpinEdit4", tr("Cell&padding:"), 0, 1000, d.padding);
    m_border = spin("SpinEdit5", tr("&Border:"), 0, 1000, d.border);

    // Width opens with the range 1 to 5000 and height with 0 to 5000, whatever their boxes say;
    // only a click or setFields narrows them. A height of 0 means the fragment writers leave the
    // attribute out.
    m_width = named(new SpinEdit(1, 5000, d.width), "SpinEdit6");
    m_widthPercent = named(new QCheckBox(QStringLiteral("%")), "CheckBox1");
    m_widthPercent->setChecked(d.widthPercent);
    auto *widthRow = new QHBoxLayout;
    widthRow->addWidget(m_width, 1);
    widthRow->addWidget(m_widthPercent);
    numbers->addRow(label(tr("Table &width:"), m_width), widthRow);

    m_height = named(new SpinEdit(0, 5000, d.height), "SpinEdit7");
    m_heightPercent = named(new QCheckBox(QStringLiteral("%")), "CheckBox2");
    m_heightPercent->setChecked(d.heightPercent);
    auto *heightRow = new QHBoxLayout;
    heightRow->addWidget(m_height, 1);
    heightRow->addWidget(m_heightPercent);
    numbers->addRow(label(tr("Table &height:"), m_height), heightRow);

    auto *looks = new QFormLayout;
    m_title = named(new QLineEdit, "Edit1");
    looks->addRow(label(tr("Table &title:"), m_title), m_title);
    auto swatch = [&](const char *name, const QString &text, const QColor &color) {
        auto *s = named(new ColorSwatch(m_chooser, color), name);
        looks->addRow(label(text, s), s);
        return s;
    };
    m_background = swatch("Memo2", tr("Backgrou&nd color:"), d.background);
    m_borderColor = swatch("Memo3", tr("Table b&orders color:"), d.borderColor);
    m_darkColor = swatch("Memo4", tr("Border d&ark color:"), d.darkColor);
    m_lightColor = swatch("Memo5", tr("Border &light color:"), d.lightColor);
    m_backgroundImage = named(new QLineEdit, "Edit2");
    auto *browseButton = named(new QPushButton(QStringLiteral("...")), "Button1");
    // With autoDefault off, Enter pressed while this button has focus goes to the dialog's default
    // button instead of starting a browse.
    browseButton->setAutoDefault(false);
    // The button is as wide as its dots plus 24 pixels of margin.
    browseButton->setFixedWidth(browseButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    auto *imageRow = new QHBoxLayout;
    imageRow->addWidget(m_backgroundImage, 1);
    imageRow->addWidget(browseButton);
    looks->addRow(label(tr("Background &image:"), m_backgroundImage), imageRow);
    m_headingRow = named(new QCheckBox(tr("H&eading cells row")), "CheckBox3");
    m_headingRow->setChecked(d.headingRow);
    looks->addRow(QString(), m_headingRow);

    auto *columns = new QHBoxLayout;
    columns->addLayout(numbers);
    columns->addSpacing(16);
    columns->addLayout(looks);
    form()->addRow(
        explanation(tr("Tables are really useful to set the layout of your pages. You can do almost "
                       "anything with them. This dialog allows you to set some of its properties. See "
                       "HTML reference for more."),
                    480));
    form()->addRow(columns);

    // These use clicked rather than toggled, so setChecked in setFields does not fire them;
    // setFields applies the rule itself.
    connect(m_widthPercent, &QCheckBox::clicked, this,
            [this](bool on) { applyPercentRule(m_width, on, 1000); });
    connect(m_heightPercent, &QCheckBox::clicked, this,
            [this](bool on) { applyPercentRule(m_height, on, 5000); });
    connect(browseButton, &QPushButton::clicked, this, &TableDialog::browse);
}

void TableDialog::browse()
{
    UserPrompts::FileRequest request;
    request.filters = everyPictureFilter();
    QString relative;
    // The field is overwritten only when the helper reports success, and then with the relative
    // path it returns.
    if (DialogKit::browseLinkedFile(m_doc, this, DialogKit::SaveFirstPrompt::A, request, &relative))
        m_backgroundImage->setText(relative);
}

TableFields TableDialog::fields() const
{
    TableFields f;
    f.rows = m_rows->value();
    f.columns = m_columns->value();
    f.spacing = m_spacing->value();
    f.padding = m_padding->value();
    f.border = m_border->value();
    f.width = m_width->value();
    f.widthPercent = m_widthPercent->isChecked();
    f.height = m_height->value();
    f.heightPercent = m_heightPercent->isChecked();
    f.title = m_title->text();
    f.background = m_background->color();
    f.borderColor = m_borderColor->color();
    f.darkColor = m_darkColor->color();
    f.lightColor = m_lightColor->color();
    f.backgroundImage = m_backgroundImage->text();
    f.headingRow = m_headingRow->isChecked();
    return f;
}

void runTableDialog(ActiveDocument &doc)
{
    TableDialog dlg(doc, doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // The largest table is a million lines: say that we are busy while it is built and inserted.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    doc.replaceSelection(tableFragment(dlg.fields(), doc.pageKind()));
    QApplication::restoreOverrideCursor();
}

void TableDialog::setFields(const TableFields &f)
{
    m_rows->setValue(f.rows);
    m_columns->setValue(f.columns);
    m_spacing->setValue(f.spacing);
    m_padding->setValue(f.padding);
    m_border->setValue(f.border);
    // The range is set before the number. Otherwise a number above the range left by an earlier
    // call would be clipped: a pixel width of 800 after a percentage table would fall to 100.
    m_widthPercent->setChecked(f.widthPercent);
    applyPercentRule(m_width, f.widthPercent, 1000);
    m_width->setValue(f.width);
    m_heightPercent->setChecked(f.heightPercent);
    applyPercentRule(m_height, f.heightPercent, 5000);
    m_height->setValue(f.height);
    m_title->setText(f.title);
    m_background->setColor(f.background);
    m_borderColor->setColor(f.borderColor);
    m_darkColor->setColor(f.darkColor);
    m_lightColor->setColor(f.lightColor);
    m_backgroundImage->setText(f.backgroundImage);
    m_headingRow->setChecked(f.headingRow);
}

void TableDialog::setEditingTag()
{
    // Rows, columns, title and heading row are only disabled; fields() still reads them, but
    // tableTagChanges never looks at them.
    for (QWidget *w : std::initializer_list<QWidget *>{m_rows, m_columns, m_title, m_headingRow})
        w->setEnabled(false);
}

QList<AttributeChange> tableTagChanges(const StartTag &, const TableFields &before, const TableFields &after)
{
    TagEdits edits;
    // 80 with the box ticked gives "80%", and 600 without it gives "600".
    const auto size = [](int n, bool percent) { return QString::number(n) + (percent ? QStringLiteral("%") : QString()); };
    edits.text(QStringLiteral("WIDTH"), size(before.width, before.widthPercent), size(after.width, after.widthPercent));
    // Height is handled by hand because 0 must remove the attribute rather than write "0"; nothing
    // changes unless the number or the box changed.
    if (before.height != after.height || before.heightPercent != after.heightPercent) {
        if (after.height == 0) // no height, as the new-table writer leaves it out
            edits.remove(QStringLiteral("HEIGHT"));
        else
            edits.set(QStringLiteral("HEIGHT"), size(after.height, after.heightPercent));
    }
    edits.number(QStringLiteral("BORDER"), before.border, after.border);
    edits.number(QStringLiteral("CELLPADDING"), before.padding, after.padding);
    edits.number(QStringLiteral("CELLSPACING"), before.spacing, after.spacing);
    edits.color(QStringLiteral("BGCOLOR"), before.background, after.background);
    edits.color(QStringLiteral("BORDERCOLOR"), before.borderColor, after.borderColor);
    edits.color(QStringLiteral("BORDERCOLORDARK"), before.darkColor, after.darkColor);
    edits.color(QStringLiteral("BORDERCOLORLIGHT"), before.lightColor, after.lightColor);
    edits.text(QStringLiteral("BACKGROUND"), before.backgroundImage, after.backgroundImage, true);
    return edits.changes();
}

std::optional<TextReplacement> editTableTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    TableDialog dlg(doc, doc.dialogParent());
    dlg.setEditingTag();
    // Non-HTML5 pages use the shared editTagInDialog. The HTML5 path below runs the dialog itself
    // so that a padding change can reach the cells.
    if (pageKind(text) != PageKind::Html5)
        return editTagInDialog(dlg, text, tag, tableFieldsFromTag(tag, text), &tableTagChanges);

    // An HTML5 table has no cell padding of its own: its cells carry it, and a change is
    // written on each of them.
    TableFields fields = tableFieldsFromTag(tag, text);
    // The table's cellpadding is replaced by the padding found on its first own cell, which is 1
    // when there is none.
    fields.padding = html5CellPadding(text, tag);
    dlg.setFields(fields);
    // before is read back from the widgets rather than taken from fields, so it carries the ranges
    // they applied, and an untouched dialog yields no differences.
    const TableFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const TableFields after = dlg.fields();
    const QString tagText = patchedTagText(text, tag, tableTagChanges(tag, before, after));
    // When the padding is unchanged, only the start tag is replaced; otherwise
    // withHtml5CellPadding extends the replacement over the rewritten cells.
    if (after.padding == before.padding)
        return TextReplacement{tag.offset, tag.length, tagText};
    return withHtml5CellPadding(text, tag, tagText, after.padding);
}
