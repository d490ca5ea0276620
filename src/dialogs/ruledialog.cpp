/*
 * Builds the horizontal rule dialog, writes an HR element from its fields, and edits an HR already
 * in the page. Insertion goes from fields() through rulePieces to one replaceSelection call per
 * piece. Editing reads the tag with ruleFieldsFromTag and lets editTagInDialog show it. It then
 * turns the before and after fields into attribute changes with ruleTagChanges, whose attribute
 * names keep the letter case of the classic insertion form.
 */
#include "dialogs/ruledialog.h"

#include "core/colors.h"
#include "core/services.h"
#include "dialogs/colorswatch.h"
#include "dialogs/spinedit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

QStringList rulePieces(const RuleFields &fields, PageKind kind)
{
    // HTML5 pages get a single piece with lower-case attributes. noshade is added, with no value,
    // only for a flat rule.
    if (kind == PageKind::Html5) {
        Html5Markup::Attributes a{{QStringLiteral("width"), QString::number(fields.width) + QLatin1Char('%')},
                                  {QStringLiteral("size"), QString::number(fields.thickness)},
                                  {QStringLiteral("color"), Colors::toHtml(fields.color)}};
        if (!fields.shaded)
            a.append({QStringLiteral("noshade"), QString()});
        return {Html5Markup::startTag(QStringLiteral("hr"), a)};
    }
    // WIDTH unquoted and "size" in lower case: the element has always been written this way.
    QStringList pieces;
    // Example: width 80, thickness 2 and not shaded give three pieces. They are the opening with
    // WIDTH=80%, size=2 and the quoted colour, then " NOSHADE", then ">".
    pieces << QLatin1String("<HR WIDTH=") + QString::number(fields.width) + QLatin1String("% size=") +
                  QString::number(fields.thickness) + QLatin1String(" COLOR=\"") +
                  Colors::toHtml(fields.color) + QLatin1String("\"");
    if (!fields.shaded)
        pieces << QStringLiteral(" NOSHADE");
    pieces << QStringLiteral(">");
    return pieces;
}

RuleDialog::RuleDialog(QWidget *parent)
    : ElementDialog(tr("Horizontal rule"), QStringLiteral("rule.htm"), parent)
{
    const RuleFields defaults;
    // The spin ranges match the limits noted in RuleFields: thickness 1 to 10, width 0 to 100
    // percent.
    m_thickness = new SpinEdit(1, 10, defaults.thickness, this);
    m_thickness->setObjectName(QStringLiteral("SpinEdit1"));
    m_width = new SpinEdit(0, 100, defaults.width, this);
    m_width->setObjectName(QStringLiteral("SpinEdit2"));
    m_color = new ColorSwatch(new ColorChooser(this), defaults.color, this);
    m_color->setObjectName(QStringLiteral("Memo1"));
    m_shaded = new QCheckBox(tr("&3D effect"), this);
    m_shaded->setObjectName(QStringLiteral("CheckBox1"));
    m_shaded->setChecked(defaults.shaded);

    form()->addRow(label(tr("&Thickness"), m_thickness), m_thickness);
    form()->addRow(label(tr("&Width (%)"), m_width), m_width);
    form()->addRow(label(tr("&Color:"), m_color), m_color);
    form()->addRow(QString(), m_shaded);
}

RuleFields RuleDialog::fields() const
{
    RuleFields f;
    f.thickness = m_thickness->value();
    f.width = m_width->value();
    f.color = m_color->color();
    f.shaded = m_shaded->isChecked();
    return f;
}

void runRuleDialog(ActiveDocument &document)
{
    RuleDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    // Each piece is passed to replaceSelection in order, so a classic rule takes two or three
    // calls and an HTML5 rule takes one.
    for (const QString &piece : rulePieces(dialog.fields(), document.pageKind()))
        document.replaceSelection(piece);
}

void RuleDialog::setFields(const RuleFields &f)
{
    m_thickness->setValue(f.thickness);
    m_width->setValue(f.width);
    m_color->setColor(f.color);
    m_shaded->setChecked(f.shaded);
}

RuleFields ruleFieldsFromTag(const StartTag &tag)
{
    RuleFields f;
    // Absent attributes leave the RuleFields defaults in place. shaded is true unless noshade is
    // present.
    f.thickness = TagValues::number(tag, u"size", f.thickness);
    f.width = TagValues::number(tag, u"width", f.width);
    f.color = TagValues::color(tag, u"color", f.color);
    f.shaded = !tag.has(u"noshade");
    return f;
}

// The tag itself is not consulted; only the two field sets decide the changes. The width is
// compared and written with its percent sign, as on insertion.
QList<AttributeChange> ruleTagChanges(const StartTag &, const RuleFields &before, const RuleFields &after)
{
    TagEdits edits;
    edits.number(QStringLiteral("size"), before.thickness, after.thickness);
    edits.text(QStringLiteral("WIDTH"), QString::number(before.width) + QLatin1Char('%'),
               QString::number(after.width) + QLatin1Char('%'));
    edits.color(QStringLiteral("COLOR"), before.color, after.color);
    edits.flag(QStringLiteral("NOSHADE"), !before.shaded, !after.shaded);
    return edits.changes();
}

std::optional<TextReplacement> editRuleTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    RuleDialog dlg(doc.dialogParent());
    return editTagInDialog(dlg, text, tag, ruleFieldsFromTag(tag), &ruleTagChanges);
}
