/*
 * Inserts and edits sound elements: an EMBED tag in classic pages, an audio element in HTML5
 * pages. EmbedDialog shows an EmbedFields value through radio buttons, check boxes and a file row
 * whose browse button fills in a relative path. For a new element, runEmbedDialog sends
 * embedPieces of the dialog's fields to the selection one piece at a time. For an existing tag,
 * embedFieldsFromTag fills the dialog and embedTagChanges turns the before and after fields into
 * attribute changes. Each of these functions treats audio and EMBED separately.
 */
#include "dialogs/embeddialog.h"

#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

QStringList embedPieces(const EmbedFields &f, PageKind kind)
{
    if (kind == PageKind::Html5) {
        // Only flags that are on are written. For example, hidePanel false, loop true and
        // autostart false give <audio src="..." controls loop></audio>. bigPanel has no effect
        // here.
        QString tag = QStringLiteral("<audio src=\"") + Html5Markup::urlValue(f.file) + QLatin1Char('"');
        if (!f.hidePanel)
            tag += QStringLiteral(" controls");
        if (f.loop)
            tag += QStringLiteral(" loop");
        if (f.autostart)
            tag += QStringLiteral(" autoplay");
        return {tag + QStringLiteral("></audio>")};
    }
    // Example: file a.mid, loop on, autostart off, big panel shown gives the pieces <EMBED
    // SRC="a.mid", then LOOP=true, then WIDTH=145 HEIGHT=60 CONTROLS=largeconsole, then >.
    QStringList pieces{QStringLiteral("<EMBED SRC=\"") + DialogKit::attributeText(f.file) + QLatin1Char('"')};
    if (f.loop)
        pieces << QStringLiteral(" LOOP=true");
    if (f.autostart)
        pieces << QStringLiteral(" AUTOSTART=true");
    // Hiding is checked first, so with HIDDEN=true no size or CONTROLS is written, whatever
    // bigPanel holds.
    if (f.hidePanel)
        pieces << QStringLiteral(" HIDDEN=true");
    else if (f.bigPanel)
        pieces << QStringLiteral(" WIDTH=145 HEIGHT=60 CONTROLS=largeconsole");
    else
        pieces << QStringLiteral(" WIDTH=145 HEIGHT=16 CONTROLS=largeconsole");
    pieces << QStringLiteral(">");
    return pieces;
}

EmbedDialog::EmbedDialog(ActiveDocument &doc, QWidget *parent)
    : ElementDialog(tr("Embed"), QStringLiteral("embed.htm"), parent), m_doc(doc)
{
    setObjectName(QStringLiteral("embedfrm"));
    // The initial state of every control comes from EmbedFields' member defaults, so the dialog
    // and a default-built EmbedFields agree.
    const EmbedFields defaults;
    auto *intro =
        new QLabel(tr("This dialog allows you add a sound or music to your page. You can also choose to "
                      "have a control panel on your page."),
                   this);
    intro->setWordWrap(true);
    paintAsLabel(intro);
    form()->addRow(intro);

    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Edit1"));
    // Wide enough for about 36 average characters of the current font.
    m_file->setMinimumWidth(m_file->fontMetrics().averageCharWidth() * 36);
    const DialogKit::BrowseRow fileRow = DialogKit::browseRow(m_file);
    m_browse = fileRow.button;
    form()->addRow(label(tr("&File:"), m_file), fileRow.layout);

    auto *mode = new QGroupBox(tr("Reading mode"), this);
    mode->setObjectName(QStringLiteral("GroupBox1"));
    auto *modeLayout = new QVBoxLayout(mode);
    m_once = new QRadioButton(tr("&Once"), mode);
    m_once->setObjectName(QStringLiteral("RadioButton1"));
    m_loop = new QRadioButton(tr("&Loop"), mode);
    m_loop->setObjectName(QStringLiteral("RadioButton2"));
    modeLayout->addWidget(m_once);
    modeLayout->addWidget(m_loop);
    (defaults.loop ? m_loop : m_once)->setChecked(true);
    m_autostart = new QCheckBox(tr("&Autostart"), this);
    m_autostart->setObjectName(QStringLiteral("CheckBox2"));
    m_autostart->setChecked(defaults.autostart);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(mode, 1);
    modeRow->addWidget(m_autostart);
    form()->addRow(modeRow);

    m_panel = new QGroupBox(tr("Control panel"), this);
    m_panel->setObjectName(QStringLiteral("GroupBox2"));
    auto *panelLayout = new QVBoxLayout(m_panel);
    m_small = new QRadioButton(tr("&Small and simple"), m_panel);
    m_small->setObjectName(QStringLiteral("RadioButton3"));
    m_big = new QRadioButton(tr("&Big and advanced"), m_panel);
    m_big->setObjectName(QStringLiteral("RadioButton4"));
    panelLayout->addWidget(m_small);
    panelLayout->addWidget(m_big);
    (defaults.bigPanel ? m_big : m_small)->setChecked(true);
    form()->addRow(m_panel);
    m_hidePanel = new QCheckBox(tr("&Do not show control panel"), this);
    m_hidePanel->setObjectName(QStringLiteral("CheckBox1"));
    m_hidePanel->setChecked(defaults.hidePanel);
    form()->addRow(m_hidePanel);

    // The panel size survives while its group is hidden and counts again once shown.
    connect(m_hidePanel, &QCheckBox::toggled, this,
            [this](bool hide) { form()->setRowVisible(m_panel, !hide); });
    // toggled fires only on a change, so the row's first visibility must be set here to match the
    // default.
    form()->setRowVisible(m_panel, !defaults.hidePanel);
    connect(m_browse, &QToolButton::clicked, this, &EmbedDialog::browse);
}

void EmbedDialog::browse()
{
    UserPrompts::FileRequest request;
    request.caption = tr("Open");
    request.filters = DialogKit::soundFilters();
    QString relative;
    // The field changes only when browseLinkedFile reports success, and then it gets the relative
    // path.
    if (DialogKit::browseLinkedFile(m_doc, this, DialogKit::SaveFirstPrompt::A, request, &relative))
        m_file->setText(relative);
}

EmbedFields EmbedDialog::fields() const
{
    EmbedFields f;
    f.file = m_file->text();
    f.loop = m_loop->isChecked();
    f.autostart = m_autostart->isChecked();
    f.bigPanel = m_big->isChecked();
    f.hidePanel = m_hidePanel->isChecked();
    return f;
}

void runEmbedDialog(ActiveDocument &doc)
{
    if (!doc.isOpen())
        return;
    EmbedDialog dlg(doc, doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // Each piece replaces the selection in turn and lands after the one before, so together they
    // form one tag.
    for (const QString &piece : embedPieces(dlg.fields(), doc.pageKind()))
        doc.replaceSelection(piece);
}

void EmbedDialog::setFields(const EmbedFields &f)
{
    // Checking one radio button of a group unchecks its partner, so the ternaries below need no
    // explicit clears. Changing hidePanel fires toggled and shows or hides the panel row.
    m_file->setText(f.file);
    (f.loop ? m_loop : m_once)->setChecked(true);
    m_autostart->setChecked(f.autostart);
    (f.bigPanel ? m_big : m_small)->setChecked(true);
    m_hidePanel->setChecked(f.hidePanel);
}

namespace
{

bool isAudio(const StartTag &tag)
{
    return tag.name.compare(QLatin1String("audio"), Qt::CaseInsensitive) == 0;
}

bool isTrue(const StartTag &tag, QStringView name)
{
    // Surrounding spaces and case are ignored, so TRUE or " true " count. A missing attribute or a
    // value such as 1 counts as false.
    return tag.value(name).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

EmbedFields embedFieldsFromTag(const StartTag &tag)
{
    EmbedFields f;
    f.file = tag.value(u"src");
    if (isAudio(tag)) {
        // For audio, presence alone is the flag. bigPanel keeps its default because audio has no
        // panel size.
        f.loop = tag.has(u"loop");
        f.autostart = tag.has(u"autoplay");
        f.hidePanel = !tag.has(u"controls");
        return f;
    }
    f.loop = isTrue(tag, u"loop");
    f.autostart = isTrue(tag, u"autostart");
    f.hidePanel = isTrue(tag, u"hidden");
    // A missing HEIGHT reads as 60, so it counts as big. Only an exact 16 means the small panel;
    // for example, HEIGHT=40 still reads as big.
    f.bigPanel = TagValues::number(tag, u"height", 60) != 16;
    return f;
}

QList<AttributeChange> embedTagChanges(const StartTag &tag, const EmbedFields &before, const EmbedFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("SRC"), before.file, after.file);
    if (isAudio(tag)) {
        edits.flag(QStringLiteral("loop"), before.loop, after.loop);
        edits.flag(QStringLiteral("autoplay"), before.autostart, after.autostart);
        // The dialog stores hidePanel, but the markup stores controls, so both values are inverted
        // before comparing.
        edits.flag(QStringLiteral("controls"), !before.hidePanel, !after.hidePanel);
        return edits.changes();
    }
    // An option switched off goes, as the new-embed writer leaves it out.
    const auto option = [&edits](const QString &name, bool was, bool is) {
        if (was == is)
            return;
        if (is)
            edits.set(name, QStringLiteral("true"));
        else
            edits.remove(name);
    };
    option(QStringLiteral("LOOP"), before.loop, after.loop);
    option(QStringLiteral("AUTOSTART"), before.autostart, after.autostart);
    option(QStringLiteral("HIDDEN"), before.hidePanel, after.hidePanel);
    // Only HEIGHT follows the panel size. WIDTH and CONTROLS are left as the tag has them.
    if (before.bigPanel != after.bigPanel)
        edits.set(QStringLiteral("HEIGHT"), after.bigPanel ? QStringLiteral("60") : QStringLiteral("16"));
    return edits.changes();
}

std::optional<TextReplacement> editEmbedTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    EmbedDialog dlg(doc, doc.dialogParent());
    // The fields read from the tag are both the dialog's starting state and the before value that
    // embedTagChanges compares against.
    return editTagInDialog(dlg, text, tag, embedFieldsFromTag(tag), &embedTagChanges);
}
