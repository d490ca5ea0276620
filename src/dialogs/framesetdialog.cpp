/*
 * Builds FRAMESET markup and edits existing FRAMESET tags. framesetFragment() writes a new
 * frameset from the dialog's fields, assembled in a FragmentBuffer: the start tag, one fixed FRAME
 * line per frame, an optional NOFRAMES block, then the end tag. To edit an existing tag,
 * setEditingTag() first disables the controls that only shape that generated content.
 * framesetFieldsFromTag() then reads the rest, and framesetTagChanges() turns the dialog's changes
 * into attribute edits. Scrolling, border and resize go through the helpers shared with the frame
 * dialog.
 */
#include "dialogs/framesetdialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "dialogs/spinedit.h"
#include "document/activedocument.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

QString framesetFragment(const FramesetFields &fields)
{
    FragmentBuffer buffer;
    buffer.append(QStringLiteral("<FRAMESET"));
    // Always half and the rest, whatever the number of frames: the user sets the sizes.
    if (fields.division == FramesetFields::Division::Columns)
        buffer.append(QStringLiteral(" COLS=\"50%,* \""));
    else
        buffer.append(QLatin1String(" ROWS=\"50%,* \" FRAMESPACING=") + QString::number(fields.spacing));
    buffer.append(frameScrollingAttribute(fields.scrolling));
    if (!fields.border)
        buffer.append(QStringLiteral(" FRAMEBORDER=0 BORDER=0"));
    if (fields.noResize)
        buffer.append(QStringLiteral(" NORESIZE"));
    // Everything so far was appended, so the buffer doesn't end in a line break and each added
    // line below is preceded by "\r\n". Two frames, for example, give the start tag followed by
    // two FRAME lines, each on its own line.
    buffer.append(QStringLiteral("> <!-- Indiquer la grandeur de vos cadres --> "));
    for (int i = 0; i < fields.frames; ++i)
        buffer.addLine(QStringLiteral("   <FRAME NAME=\"Nom du cadre\" SRC=\"Fichier source\"> "));
    // With an empty text, its addLine leaves the buffer ending in "\r\n". Then </BODY>,
    // </NOFRAMES> and </FRAMESET> each take the empty last line and are followed by "\r\n", so the
    // fragment ends with a line break. A non-empty text, or a sub-frameset, leaves no break at the
    // end.
    if (!fields.subFrameset) {
        // An empty text adds no line of its own: the buffer's rule folds it away.
        for (const QString &line :
             {QStringLiteral("<NOFRAMES>"), QStringLiteral("<BODY>"), fields.noFramesText,
              QStringLiteral("</BODY>"), QStringLiteral("</NOFRAMES>")})
            buffer.addLine(line);
    }
    buffer.addLine(QStringLiteral("</FRAMESET>"));
    return buffer.text();
}

FramesetDialog::FramesetDialog(QWidget *parent)
    : ElementDialog(tr("Frameset"), QStringLiteral("cadres.htm"), parent)
{
    const FramesetFields defaults;
    m_frames = new SpinEdit(1, 100000, defaults.frames, this);
    m_frames->setObjectName(QStringLiteral("SpinEdit1"));

    auto *type = new QGroupBox(tr("Frameset type"), this);
    auto *typeLayout = new QVBoxLayout(type);
    m_division = new QButtonGroup(this);
    auto *columns = new QRadioButton(tr("&Columns"), type);
    columns->setObjectName(QStringLiteral("RadioButton1"));
    auto *rows = new QRadioButton(tr("Ro&ws"), type);
    rows->setObjectName(QStringLiteral("RadioButton2"));
    // The button ids are the Division values, so fields() and setFields() convert between them
    // with a cast.
    m_division->addButton(columns, int(FramesetFields::Division::Columns));
    m_division->addButton(rows, int(FramesetFields::Division::Rows));
    // Columns starts checked and the group is exclusive, so checkedId() always returns a Division
    // value.
    columns->setChecked(true);
    typeLayout->addWidget(columns);
    typeLayout->addWidget(rows);

    QGroupBox *scrolling = createScrollingGroup(this, &m_scrolling);

    m_border = new QCheckBox(tr("Frames &border"), this);
    m_border->setObjectName(QStringLiteral("CheckBox1"));
    m_border->setChecked(defaults.border);
    m_noResize = new QCheckBox(tr("No &resize"), this);
    m_noResize->setObjectName(QStringLiteral("CheckBox2"));
    m_noResize->setChecked(defaults.noResize);
    m_spacing = new SpinEdit(0, 100000, defaults.spacing, this);
    m_spacing->setObjectName(QStringLiteral("SpinEdit2"));
    m_subFrameset = new QCheckBox(tr("S&ubFrameset"), this);
    m_subFrameset->setObjectName(QStringLiteral("CheckBox3"));

    m_noFramesPanel = new QWidget(this);
    m_noFramesPanel->setObjectName(QStringLiteral("Panel1"));
    m_noFramesText = new QLineEdit(m_noFramesPanel);
    m_noFramesText->setObjectName(QStringLiteral("Edit1"));
    auto *panelLayout = new QVBoxLayout(m_noFramesPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(label(tr("&Text for browsers that do not support frames:"), m_noFramesText));
    panelLayout->addWidget(m_noFramesText);

    auto *numbers = new QFormLayout;
    numbers->addRow(label(tr("&Frames:"), m_frames), m_frames);
    numbers->addRow(label(tr("Frames &spacing"), m_spacing), m_spacing);
    auto *boxes = new QVBoxLayout;
    boxes->addLayout(numbers);
    boxes->addWidget(m_border);
    boxes->addWidget(m_noResize);
    boxes->addWidget(m_subFrameset);
    boxes->addStretch(1);

    auto *grid = new QGridLayout;
    grid->addLayout(boxes, 0, 0, 2, 1);
    grid->addWidget(type, 0, 1);
    grid->addWidget(scrolling, 1, 1);
    grid->addWidget(m_noFramesPanel, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    setContent(grid);

    // The keyboard follows the columns as they read: the numbers and boxes, then the groups.
    QList<QWidget *> order{m_frames, m_spacing, m_border, m_noResize, m_subFrameset, columns, rows};
    for (QAbstractButton *b : m_scrolling->buttons())
        order << b;
    order << m_noFramesText;
    // Each setTabOrder links one widget to the next in the list. Tab therefore moves through
    // frames, spacing, the three boxes, Columns, Rows, the scrolling radios, then the text field.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The text stays in its field while hidden and counts again once the box is unticked.
    connect(m_subFrameset, &QCheckBox::toggled, m_noFramesPanel, &QWidget::setHidden);

    // Unlike the other element dialogs, this one may be resized.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    // Lifts any fixed size so the size grip can grow the dialog, while SetMinimumSize keeps it no
    // smaller than the layout needs.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
}

FramesetFields FramesetDialog::fields() const
{
    FramesetFields f;
    f.frames = m_frames->value();
    f.division = FramesetFields::Division(m_division->checkedId());
    f.scrolling = FrameScrolling(m_scrolling->checkedId());
    f.border = m_border->isChecked();
    f.noResize = m_noResize->isChecked();
    f.spacing = m_spacing->value();
    f.subFrameset = m_subFrameset->isChecked();
    f.noFramesText = m_noFramesText->text();
    return f;
}

void runFramesetDialog(ActiveDocument &document)
{
    FramesetDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(framesetFragment(dialog.fields()));
}

void FramesetDialog::setFields(const FramesetFields &f)
{
    m_frames->setValue(f.frames);
    m_division->button(int(f.division))->setChecked(true);
    m_scrolling->button(int(f.scrolling))->setChecked(true);
    m_border->setChecked(f.border);
    m_noResize->setChecked(f.noResize);
    m_spacing->setValue(f.spacing);
    m_subFrameset->setChecked(f.subFrameset);
    m_noFramesText->setText(f.noFramesText);
}

void FramesetDialog::setEditingTag()
{
    // The frame count, SubFrameset and the no-frames text only shape generated content, and
    // framesetTagChanges() writes none of them, so they are disabled while a tag is being edited.
    for (QWidget *w : std::initializer_list<QWidget *>{m_frames, m_subFrameset, m_noFramesPanel})
        w->setEnabled(false);
}

FramesetFields framesetFieldsFromTag(const StartTag &tag)
{
    FramesetFields f;
    // Columns unless only ROWS is present: a tag with both attributes, or with neither, reads as
    // columns.
    f.division = tag.has(u"cols") || !tag.has(u"rows") ? FramesetFields::Division::Columns
                                                      : FramesetFields::Division::Rows;
    f.scrolling = frameScrollingFromTag(tag);
    f.border = frameBorderFromTag(tag);
    f.noResize = tag.has(u"noresize");
    // The default spacing is passed as the fallback for FRAMESPACING.
    f.spacing = TagValues::number(tag, u"framespacing", f.spacing);
    return f;
}

QList<AttributeChange> framesetTagChanges(const StartTag &tag, const FramesetFields &before,
                                          const FramesetFields &after)
{
    TagEdits edits;
    if (before.division != after.division) {
        const bool columns = after.division == FramesetFields::Division::Columns;
        // The sizes move from the old attribute to the new one: ROWS="30%,70%" switched to columns
        // becomes COLS="30%,70%". When the old attribute is empty or missing, "50%,*" is written.
        const QString sizes = tag.value(columns ? u"rows" : u"cols");
        edits.remove(columns ? QStringLiteral("ROWS") : QStringLiteral("COLS"));
        edits.set(columns ? QStringLiteral("COLS") : QStringLiteral("ROWS"),
                  sizes.isEmpty() ? QStringLiteral("50%,*") : sizes);
    }
    frameOptionChanges(edits, before.scrolling, after.scrolling, before.border, after.border, before.noResize,
                       after.noResize);
    // FRAMESPACING is compared and changed whatever the division, although a new columns frameset
    // is written without it.
    edits.number(QStringLiteral("FRAMESPACING"), before.spacing, after.spacing);
    return edits.changes();
}

std::optional<TextReplacement> editFramesetTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    FramesetDialog dlg(doc.dialogParent());
    // Called before the dialog is handed on, so the controls that tag edits ignore are disabled
    // from the start.
    dlg.setEditingTag();
    return editTagInDialog(dlg, text, tag, framesetFieldsFromTag(tag), &framesetTagChanges);
}
