/*
 * Writes and edits FRAME elements, and holds what frames share with framesets. A new frame goes
 * from the widgets through fields() and frameFragment() into the selection. An existing one is
 * read by frameFieldsFromTag(), shown through editTagInDialog, and written back as the attribute
 * changes frameTagChanges() derives from the before and after fields. The scrolling group, the
 * SCROLLING and FRAMEBORDER readers and frameOptionChanges() are reused by the frameset dialog, so
 * both tags follow the same rules.
 */
#include "dialogs/framedialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

QString frameScrollingAttribute(FrameScrolling scrolling)
{
    switch (scrolling) {
    case FrameScrolling::Yes:
        return QStringLiteral(" SCROLLING=\"YES\"");
    case FrameScrolling::No:
        return QStringLiteral(" SCROLLING=\"NO\"");
    case FrameScrolling::Automatic:
        break;
    }
    return QString();
}

QGroupBox *createScrollingGroup(QWidget *parent, QButtonGroup **buttons)
{
    auto *group = new QGroupBox(QCoreApplication::translate("FrameDialog", "Scrolling"), parent);
    auto *layout = new QVBoxLayout(group);
    *buttons = new QButtonGroup(group);
    const QList<QPair<const char *, QString>> choices{
        {"RadioButton3", QCoreApplication::translate("FrameDialog", "A&utomatic")},
        {"RadioButton4", QCoreApplication::translate("FrameDialog", "&Yes")},
        {"RadioButton5", QCoreApplication::translate("FrameDialog", "N&o")}};
    // Ids start at Automatic and rise with the list, so Automatic, Yes and No get 0, 1 and 2,
    // matching FrameScrolling; reordering the choices would make checkedId() and button(int) map
    // to the wrong value.
    int id = int(FrameScrolling::Automatic);
    for (const auto &choice : choices) {
        auto *button = new QRadioButton(choice.second, group);
        button->setObjectName(QLatin1String(choice.first));
        layout->addWidget(button);
        (*buttons)->addButton(button, id++);
    }
    (*buttons)->button(int(FrameScrolling::Automatic))->setChecked(true);
    return group;
}

QString frameFragment(const FrameFields &fields)
{
    QString text = QLatin1String("    <FRAME NAME=\"") + DialogKit::attributeText(fields.name) +
                   QLatin1String("\" SRC=\"") + DialogKit::attributeText(fields.source) +
                   QLatin1String("\"") + frameScrollingAttribute(fields.scrolling);
    // Border off writes both FRAMEBORDER and BORDER as 0. For example, border off with No resize
    // set ends the line in " FRAMEBORDER=0 BORDER=0 NORESIZE>".
    if (!fields.border)
        text += QLatin1String(" FRAMEBORDER=0 BORDER=0");
    if (fields.noResize)
        text += QLatin1String(" NORESIZE");
    return text + QLatin1String(">");
}

FrameDialog::FrameDialog(ActiveDocument &document, QWidget *parent)
    : ElementDialog(tr("Frame"), QString(), parent), m_document(document)
{
    // The check boxes start from the FrameFields defaults, border on and resize allowed, so an
    // untouched dialog gives the same options as a default FrameFields.
    const FrameFields defaults;
    m_source = new QLineEdit(this);
    m_source->setObjectName(QStringLiteral("Edit1"));
    // Makes the source field at least about 36 average characters wide.
    m_source->setMinimumWidth(m_source->fontMetrics().averageCharWidth() * 36);
    const DialogKit::BrowseRow sourceRow = DialogKit::browseRow(m_source);
    QToolButton *browseButton = sourceRow.button;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit2"));

    QGroupBox *scrolling = createScrollingGroup(this, &m_scrolling);
    m_border = new QCheckBox(tr("Frame &border"), this);
    m_border->setObjectName(QStringLiteral("CheckBox1"));
    m_border->setChecked(defaults.border);
    m_noResize = new QCheckBox(tr("No &resize"), this);
    m_noResize->setObjectName(QStringLiteral("CheckBox2"));
    m_noResize->setChecked(defaults.noResize);
    auto *boxes = new QVBoxLayout;
    boxes->addWidget(m_border);
    boxes->addWidget(m_noResize);
    boxes->addStretch(1);
    auto *options = new QHBoxLayout;
    options->addWidget(scrolling);
    options->addLayout(boxes);
    options->addStretch(1);

    form()->addRow(label(tr("&Source file:"), m_source), sourceRow.layout);
    form()->addRow(label(tr("Frame &name:"), m_name), m_name);
    form()->addRow(options);

    connect(browseButton, &QToolButton::clicked, this, &FrameDialog::browse);
}

void FrameDialog::browse()
{
    UserPrompts::FileRequest request;
    request.filters = DialogKit::htmlFilters();
    QString path;
    // Browses among HTML files and keeps only the relative path.
    if (DialogKit::browseLinkedFile(m_document, this, DialogKit::SaveFirstPrompt::B, request, &path))
        m_source->setText(path);
}

FrameFields FrameDialog::fields() const
{
    FrameFields f;
    f.source = m_source->text();
    f.name = m_name->text();
    // The checked id is the FrameScrolling value assigned in createScrollingGroup.
    f.scrolling = FrameScrolling(m_scrolling->checkedId());
    f.border = m_border->isChecked();
    f.noResize = m_noResize->isChecked();
    return f;
}

void runFrameDialog(ActiveDocument &document)
{
    FrameDialog dialog(document, document.dialogParent());
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(frameFragment(dialog.fields()));
}

void FrameDialog::setFields(const FrameFields &f)
{
    m_source->setText(f.source);
    m_name->setText(f.name);
    m_scrolling->button(int(f.scrolling))->setChecked(true);
    m_border->setChecked(f.border);
    m_noResize->setChecked(f.noResize);
}

FrameScrolling frameScrollingFromTag(const StartTag &tag)
{
    // The value is trimmed and compared without regard to case, so " Yes " gives Yes; an absent
    // value or anything else, such as "auto", gives Automatic.
    const QString s = tag.value(u"scrolling").trimmed();
    if (s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return FrameScrolling::Yes;
    if (s.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return FrameScrolling::No;
    return FrameScrolling::Automatic;
}

bool frameBorderFromTag(const StartTag &tag)
{
    // Only FRAMEBORDER is read. The border is off for "0" or for "no" in any case, and on when the
    // attribute is missing or holds anything else, such as "1".
    const QString b = tag.value(u"frameborder").trimmed();
    return !(b == QLatin1String("0") || b.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0);
}

void frameOptionChanges(TagEdits &edits, FrameScrolling scrollingBefore, FrameScrolling scrollingAfter,
                        bool borderBefore, bool borderAfter, bool noResizeBefore, bool noResizeAfter)
{
    // Each option produces edits only when its value changed, so attributes the user left alone
    // stay as they are written in the tag.
    if (scrollingBefore != scrollingAfter) {
        // Automatic is expressed by leaving SCROLLING out, as in frameFragment(), so the attribute
        // is removed rather than set.
        if (scrollingAfter == FrameScrolling::Automatic)
            edits.remove(QStringLiteral("SCROLLING"));
        else
            edits.set(QStringLiteral("SCROLLING"),
                      scrollingAfter == FrameScrolling::Yes ? QStringLiteral("YES") : QStringLiteral("NO"));
    }
    if (borderBefore != borderAfter) {
        // Turning the border on removes both attributes instead of writing a value; turning it off
        // writes both as "0", the same pair that frameFragment() emits.
        if (borderAfter) {
            edits.remove(QStringLiteral("FRAMEBORDER"));
            edits.remove(QStringLiteral("BORDER"));
        } else {
            edits.set(QStringLiteral("FRAMEBORDER"), QStringLiteral("0"));
            edits.set(QStringLiteral("BORDER"), QStringLiteral("0"));
        }
    }
    edits.flag(QStringLiteral("NORESIZE"), noResizeBefore, noResizeAfter);
}

FrameFields frameFieldsFromTag(const StartTag &tag)
{
    FrameFields f;
    f.source = tag.value(u"src");
    f.name = tag.value(u"name");
    f.scrolling = frameScrollingFromTag(tag);
    f.border = frameBorderFromTag(tag);
    f.noResize = tag.has(u"noresize");
    return f;
}

// The tag itself isn't needed here: NAME and SRC are rewritten from the text fields, and the rest
// comes from frameOptionChanges().
QList<AttributeChange> frameTagChanges(const StartTag &, const FrameFields &before, const FrameFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.text(QStringLiteral("SRC"), before.source, after.source);
    frameOptionChanges(edits, before.scrolling, after.scrolling, before.border, after.border, before.noResize,
                       after.noResize);
    return edits.changes();
}

std::optional<TextReplacement> editFrameTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    FrameDialog dlg(doc, doc.dialogParent());
    // Passes the dialog, the fields read from the tag and frameTagChanges to editTagInDialog,
    // whose result is the replacement, if any.
    return editTagInDialog(dlg, text, tag, frameFieldsFromTag(tag), &frameTagChanges);
}
