/*
 * Inserts and edits font markup: a FONT element in classic pages, a styled span in HTML5 pages.
 * FontDialog edits a FontFields value of size 1 to 7, colour and face. It shows a fixed-size
 * sample that updatePreview redraws whenever one of the three controls changes. runFontDialog
 * wraps the selected text in the new element and selects that text again. For existing tags,
 * fontFieldsFromTag and fontTagChanges map the fields to SIZE, COLOR and FACE attributes, or to
 * font-size, color and font-family in a span's style.
 */
#include "dialogs/fontdialog.h"

#include "core/colors.h"
#include "core/services.h"
#include "dialogs/colorswatch.h"
#include "dialogs/dialogkit.h"
#include "dialogs/spinedit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"
#include "document/html5tagedit.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

QString fontEnd(PageKind kind)
{
    // The closing tag that matches fontFragment for the same kind; runFontDialog uses its length
    // to find the enclosed text again.
    return kind == PageKind::Html5 ? QStringLiteral("</span>") : QStringLiteral("</FONT>");
}

QString fontFragment(const FontFields &fields, const QString &enclosed, PageKind kind)
{
    if (kind == PageKind::Html5)
        return Html5Markup::startTag(QStringLiteral("font"), {{QStringLiteral("size"), QString::number(fields.size)},
                                                              {QStringLiteral("face"), fields.face},
                                                              {QStringLiteral("color"), Colors::toHtml(fields.color)}}) +
               enclosed + fontEnd(kind);
    // Classic form: the colour and size go in unquoted from their converters, while the face is
    // quoted and passed through attributeText.
    return QLatin1String("<FONT COLOR=\"") + Colors::toHtml(fields.color) + QLatin1String("\" SIZE=") +
           QString::number(fields.size) + QLatin1String(" FACE=\"") + DialogKit::attributeText(fields.face) +
           QLatin1String("\">") + enclosed + QLatin1String("</FONT>");
}

int fontPreviewPointSize(int htmlSize)
{
    static const int points[] = {8, 10, 12, 14, 18, 24, 36};
    // Size is clamped to 1..7 before indexing, so 3 gives 12 points, 0 gives 8 and 9 gives 36.
    return points[qBound(1, htmlSize, 7) - 1];
}

namespace
{
const char Sample[] = "AaFfKkQqTtWw";
}

FontDialog::FontDialog(QWidget *parent) : ElementDialog(tr("Font"), QStringLiteral("police.htm"), parent)
{
    const FontFields defaults;

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Memo1"));
    // The sample stands on the box's second line.
    m_preview->setText(QLatin1String("\n") + QLatin1String(Sample));
    m_preview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAutoFillBackground(true);
    {
        // Room for the largest size, and no growing beyond it: the dialog keeps its size
        // whatever face and size are chosen.
        QFont largest(QStringLiteral("Arial"));
        largest.setPointSize(fontPreviewPointSize(7));
        const QFontMetrics metrics(largest);
        // Sized for the largest sample: 1.5 times its width at 36-point Arial, and two line
        // heights plus a descent and 8 pixels. Two lines are needed because the text starts with a
        // newline.
        m_preview->setFixedSize(metrics.horizontalAdvance(QLatin1String(Sample)) * 3 / 2,
                                metrics.lineSpacing() * 2 + metrics.descent() + 8);
    }

    // The spin range matches the seven HTML font sizes and the preview table.
    m_size = new SpinEdit(1, 7, defaults.size, this);
    m_size->setObjectName(QStringLiteral("SpinEdit1"));
    m_color = new ColorSwatch(new ColorChooser(this), defaults.color, this);
    m_color->setObjectName(QStringLiteral("Memo2"));
    m_face = new QComboBox(this);
    m_face->setObjectName(QStringLiteral("ComboBox1"));
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    // The face box lists installed families but is editable, so a typed name not in the list is
    // kept as it is. NoInsert stops it from being added to the list.
    m_face->addItems(QFontDatabase::families());
    m_face->setCurrentText(defaults.face);

    auto *column = new QVBoxLayout;
    column->addWidget(label(tr("Font properties:"), m_preview));
    column->addWidget(m_preview);
    auto *rows = new QFormLayout;
    rows->addRow(label(tr("Font &size:"), m_size), m_size);
    rows->addRow(label(tr("Font &color:"), m_color), m_color);
    rows->addRow(label(tr("Font s&tyle:"), m_face), m_face);
    column->addLayout(rows);
    setContent(column);

    updatePreview();
    // Each control change rebuilds the preview from fields(), so the preview always shows what
    // accept would return.
    connect(m_size, &QSpinBox::valueChanged, this, &FontDialog::updatePreview);
    connect(m_color, &ColorSwatch::colorChanged, this, &FontDialog::updatePreview);
    // Fires for a name typed as well as for one picked from the list.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::updatePreview);
}

void FontDialog::updatePreview()
{
    const FontFields f = fields();
    QFont font(f.face);
    font.setPointSize(fontPreviewPointSize(f.size));
    m_preview->setFont(font);
    QPalette pal = m_preview->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, f.color);
    m_preview->setPalette(pal);
}

FontFields FontDialog::fields() const
{
    FontFields f;
    f.size = m_size->value();
    f.color = m_color->color();
    f.face = m_face->currentText();
    return f;
}

void runFontDialog(ActiveDocument &document)
{
    FontDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    // The selection goes inside the element and is selected again there.
    const QString enclosed = document.selectedText();
    const PageKind kind = document.pageKind();
    document.replaceSelection(fontFragment(dialog.fields(), enclosed, kind));
    const int closing = int(fontEnd(kind).size());
    // After replaceSelection the caret is at the end of the fragment. Stepping back over the
    // closing tag and the enclosed text finds its start. For example, with a caret at 100, </FONT>
    // (7) and abc (3), the selection starts at 90 with length 3. An empty selection gives an empty
    // selection just before the closing tag.
    document.select(document.caretOffset() - closing - int(enclosed.size()), int(enclosed.size()));
}

void FontDialog::setFields(const FontFields &f)
{
    m_size->setValue(f.size);
    m_color->setColor(f.color);
    m_face->setCurrentText(f.face);
}

namespace
{

// The CSS keywords of the seven HTML font sizes.
const char *const cssSizes[] = {"x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large"};

} // namespace

bool isFontSpan(const StartTag &tag)
{
    if (tag.name.compare(QLatin1String("span"), Qt::CaseInsensitive) != 0)
        return false;
    // A span counts as a font element only when its style has a font-family, font-size or color;
    // any other span has no font dialog.
    const auto list = Html5TagEdit::parseStyle(tag.value(u"style"));
    return !Html5TagEdit::value(list, QStringLiteral("font-family")).isEmpty() ||
           !Html5TagEdit::value(list, QStringLiteral("font-size")).isEmpty() ||
           !Html5TagEdit::value(list, QStringLiteral("color")).isEmpty();
}

FontFields fontFieldsFromTag(const StartTag &tag)
{
    FontFields f;
    if (tag.name.compare(QLatin1String("span"), Qt::CaseInsensitive) == 0) {
        const auto list = Html5TagEdit::parseStyle(tag.value(u"style"));
        const QString size = Html5TagEdit::value(list, QStringLiteral("font-size"));
        // The keyword at index i means HTML size i + 1, so large gives 4. A missing or unknown
        // keyword, or a value in units, leaves the default.
        for (int i = 0; i < 7; ++i)
            if (size.compare(QLatin1String(cssSizes[i]), Qt::CaseInsensitive) == 0)
                f.size = i + 1;
        const QColor color = Colors::fromCss(Html5TagEdit::value(list, u"color"));
        if (color.isValid())
            f.color = color;
        const QString face = Html5TagEdit::value(list, QStringLiteral("font-family"));
        if (!face.isEmpty())
            f.face = face.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('"')).remove(QLatin1Char('\'')).trimmed();
        return f;
    }
    // Classic tags: each attribute falls back to the default FontFields value when missing.
    f.size = TagValues::number(tag, u"size", f.size);
    f.color = TagValues::color(tag, u"color", f.color);
    f.face = TagValues::text(tag, u"face", f.face);
    return f;
}

QList<AttributeChange> fontTagChanges(const StartTag &tag, const FontFields &before, const FontFields &after)
{
    TagEdits edits;
    if (tag.name.compare(QLatin1String("span"), Qt::CaseInsensitive) == 0) {
        // Nothing changed, so nothing is returned and the style attribute is not rewritten.
        if (before.size == after.size && before.color == after.color && before.face == after.face)
            return {};
        auto list = Html5TagEdit::parseStyle(tag.value(u"style"));
        // Only changed properties are written, and the other declarations in the style are kept. A
        // face with a space is wrapped in single quotes so the family name stays one value.
        if (before.face != after.face)
            Html5TagEdit::setValue(list, QStringLiteral("font-family"),
                           after.face.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + after.face + QLatin1Char('\'')
                                                                 : after.face);
        // The size is clamped to 1..7 before the keyword lookup, as in the preview.
        if (before.size != after.size)
            Html5TagEdit::setValue(list, QStringLiteral("font-size"), QLatin1String(cssSizes[qBound(1, after.size, 7) - 1]));
        if (before.color != after.color)
            Html5TagEdit::setValue(list, QStringLiteral("color"), DialogKit::htmlColor(after.color));
        // The whole style attribute is rebuilt from the parsed list and set as one change.
        edits.set(QStringLiteral("style"), Html5TagEdit::styleText(list));
        return edits.changes();
    }
    edits.number(QStringLiteral("SIZE"), before.size, after.size);
    edits.color(QStringLiteral("COLOR"), before.color, after.color);
    edits.text(QStringLiteral("FACE"), before.face, after.face);
    return edits.changes();
}

std::optional<TextReplacement> editFontTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    FontDialog dlg(doc.dialogParent());
    // The fields read from the tag fill the dialog and are also the before value that
    // fontTagChanges compares against.
    return editTagInDialog(dlg, text, tag, fontFieldsFromTag(tag), &fontTagChanges);
}
