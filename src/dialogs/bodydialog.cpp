/*
 * Builds and runs the dialog for the page's BODY start tag and turns its fields into tag text. The
 * constructor lays out five colour swatches that share one ColorChooser, a background-picture
 * field with a Browse button, a watermark box and two margin spins, all beside a read-only
 * preview. Each colour signal recolours one preview word or the preview's background. fields() and
 * setFields() move a BodyTag out of and into the widgets. runBodyDialog inserts a new tag and
 * editBodyTag rewrites an existing one; on HTML5 pages both also write the link colours as style
 * rules in the head.
 */
#include "dialogs/bodydialog.h"

#include "core/services.h"
#include "dialogs/colorswatch.h"
#include "dialogs/dialogkit.h"
#include "dialogs/spinedit.h"
#include "document/activedocument.h"
#include "document/bodytag.h"
#include "document/pagekind.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

BodyDialog::BodyDialog(ActiveDocument &document, QWidget *parent)
    : ElementDialog(tr("Body"), QStringLiteral("body.htm"), parent), m_document(document)
{
    // Each widget starts on the values of a fresh BodyTag, and buildPreview colours its words with
    // the same defaults.
    const BodyTag defaults;
    // The five swatches share this chooser. It is parented to the dialog, so it lives as long as
    // the swatches that hold its pointer.
    auto *chooser = new ColorChooser(this);

    m_preview = new QTextEdit(this);
    m_preview->setObjectName(QStringLiteral("RichEdit1"));
    m_preview->setReadOnly(true);
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This must run before the connections below: it fills m_wordRanges, which recolorWord
    // indexes, and it sets the default background.
    buildPreview();

    // The lambda captures the chooser and the dialog by reference and is only called inside this
    // constructor, while both exist.
    auto swatch = [&](const char *name, const QColor &initial) {
        auto *s = new ColorSwatch(chooser, initial, this);
        s->setObjectName(QLatin1String(name));
        return s;
    };
    m_text = swatch("Memo1", defaults.text);
    m_link = swatch("Memo2", defaults.link);
    m_activeLink = swatch("Memo5", defaults.activeLink);
    m_visitedLink = swatch("Memo3", defaults.visitedLink);
    m_background = swatch("Memo4", defaults.background);

    auto *colors = new QGroupBox(tr("Colors:"), this);
    auto *colorForm = new QFormLayout(colors);
    colorForm->addRow(label(tr("&Text:"), m_text), m_text);
    colorForm->addRow(label(tr("&Link:"), m_link), m_link);
    colorForm->addRow(label(tr("&Active link:"), m_activeLink), m_activeLink);
    colorForm->addRow(label(tr("&Visited link:"), m_visitedLink), m_visitedLink);
    colorForm->addRow(label(tr("Bac&kground:"), m_background), m_background);

    m_image = new QLineEdit(this);
    m_image->setObjectName(QStringLiteral("Edit1"));
    // browseRow puts m_image and a new Browse button into one row. The button is kept so it can be
    // connected to browse() below.
    const DialogKit::BrowseRow imageRow = DialogKit::browseRow(m_image);
    QToolButton *browseButton = imageRow.button;

    m_watermark = new QCheckBox(tr("&Watermark"), this);
    m_watermark->setObjectName(QStringLiteral("CheckBox1"));
    // Both margins take any whole number: the browsers' defaults are what is left out.
    m_topMargin = new SpinEdit(0, 0, defaults.topMargin, this);
    m_topMargin->setObjectName(QStringLiteral("SpinEdit1"));
    m_leftMargin = new SpinEdit(0, 0, defaults.leftMargin, this);
    m_leftMargin->setObjectName(QStringLiteral("SpinEdit2"));

    auto *fields = new QFormLayout;
    fields->addRow(label(tr("Background &image:"), m_image), imageRow.layout);
    fields->addRow(QString(), m_watermark);
    fields->addRow(label(tr("T&op margin:"), m_topMargin), m_topMargin);
    fields->addRow(label(tr("L&eft margin:"), m_leftMargin), m_leftMargin);

    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(label(tr("Document properties:"), m_preview));
    previewColumn->addWidget(m_preview, 1);

    auto *grid = new QGridLayout;
    grid->addLayout(previewColumn, 0, 0);
    grid->addWidget(colors, 0, 1);
    // The preview sits top left and the colours top right; the other fields span both columns of
    // the second row.
    grid->addLayout(fields, 1, 0, 1, 2);
    setContent(grid);

    // The four text swatches map to the Word entries in the order buildPreview laid out the words.
    connect(m_text, &ColorSwatch::colorChanged, this,
            [this](const QColor &c) { recolorWord(Word::Text, c); });
    connect(m_link, &ColorSwatch::colorChanged, this,
            [this](const QColor &c) { recolorWord(Word::Link, c); });
    connect(m_activeLink, &ColorSwatch::colorChanged, this,
            [this](const QColor &c) { recolorWord(Word::ActiveLink, c); });
    connect(m_visitedLink, &ColorSwatch::colorChanged, this,
            [this](const QColor &c) { recolorWord(Word::VisitedLink, c); });
    connect(m_background, &ColorSwatch::colorChanged, this, &BodyDialog::recolorBackground);
    connect(browseButton, &QToolButton::clicked, this, &BodyDialog::browse);
}

void BodyDialog::buildPreview()
{
    const BodyTag defaults;
    // The list follows the order of the Word enum, because m_wordRanges is filled in this order
    // and recolorWord looks ranges up by int(word).
    const QList<QPair<QString, QColor>> words{{tr("Text"), defaults.text},
                                              {tr("Link"), defaults.link},
                                              {tr("Active link"), defaults.activeLink},
                                              {tr("Visited link"), defaults.visitedLink}};
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    m_preview->setFont(font);
    QTextCursor cursor(m_preview->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    // Traced for the untranslated words: "Text" starts at 1 with length 4, because the first
    // insertBlock leaves the first block empty. Then come an empty block and "Link" at 7, "Active
    // link" at 13 and "Visited link" at 26, eight blocks in all.
    for (int i = 0; i < words.size(); ++i) {
        // Each word after an empty line; the document's first block is that line for "Text".
        if (i > 0)
            cursor.insertBlock(centred);
        cursor.insertBlock(centred);
        QTextCharFormat format;
        format.setForeground(words.at(i).second);
        format.setFontUnderline(i > 0); // the three link words
        // The start is taken before insertText moves the cursor past the word. The length is that
        // of the translated word, so the ranges fit any language.
        m_wordRanges.append({cursor.position(), int(words.at(i).first.size())});
        cursor.insertText(words.at(i).first, format);
    }
    // The preview takes the same path as a background swatch change, so it starts on the default
    // background.
    recolorBackground(defaults.background);
    // Tall enough for its eight lines with a little room, wide enough for the longest word.
    const QFontMetrics metrics(font);
    m_preview->setMinimumSize(metrics.horizontalAdvance(tr("Visited link")) * 2, metrics.lineSpacing() * 10);
}

void BodyDialog::recolorWord(Word word, const QColor &color)
{
    // A cursor of its own, so the preview's selection stays where it was.
    const QPair<int, int> range = m_wordRanges.at(int(word));
    QTextCursor cursor(m_preview->document());
    cursor.setPosition(range.first);
    // This selects exactly the word's characters; the empty blocks between the words are not
    // touched.
    cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(color);
    // Merging changes only the foreground, so the underline that buildPreview gave the link words
    // stays.
    cursor.mergeCharFormat(format);
}

void BodyDialog::recolorBackground(const QColor &color)
{
    QPalette pal = m_preview->palette();
    // Base is the colour behind a text edit's text, so this paints the whole preview area.
    pal.setColor(QPalette::Base, color);
    m_preview->setPalette(pal);
}

void BodyDialog::browse()
{
    UserPrompts::FileRequest request;
    request.filters = DialogKit::pictureFilters();
    // The file dialog opens in the bundled backgrounds folder.
    request.directory = Services::resourcePath(QStringLiteral("images\\backgrounds"));
    QString path;
    // On cancel, or when the save-first question stops it, the field keeps its text; otherwise it
    // gets the path relative to the document.
    if (DialogKit::browseLinkedFile(m_document, this, DialogKit::SaveFirstPrompt::C, request, &path))
        m_image->setText(path);
}

// editBodyTag calls this twice, before and after the dialog runs, so that the two results can be
// compared field by field.
BodyTag BodyDialog::fields() const
{
    BodyTag tag;
    tag.background = m_background->color();
    tag.backgroundImage = m_image->text();
    tag.text = m_text->color();
    tag.link = m_link->color();
    tag.activeLink = m_activeLink->color();
    tag.visitedLink = m_visitedLink->color();
    tag.watermark = m_watermark->isChecked();
    tag.topMargin = m_topMargin->value();
    tag.leftMargin = m_leftMargin->value();
    return tag;
}

void runBodyDialog(ActiveDocument &document)
{
    // Nothing in the document changes when the dialog is cancelled.
    BodyDialog dialog(document, document.dialogParent());
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    const PageKind kind = document.pageKind();
    // The tag text comes in pieces that depend on the page kind, and each piece goes through
    // replaceSelection in turn.
    for (const QString &piece : bodyTagPieces(dialog.fields(), kind))
        document.replaceSelection(piece);
    if (kind != PageKind::Html5)
        return;
    // The link colours are rules of the page's style sheet in its head; the caret stays after
    // the body tag.
    const TextEdit edit = headStyleEdit(document.text(), linkColourRules(dialog.fields()));
    // A negative start leaves the head untouched.
    if (edit.start < 0)
        return;
    int caret = document.caretOffset();
    document.replaceRange(edit.start, edit.length, edit.text);
    // The caret moves only when the head edit lies before it. With the caret at 500, replacing 20
    // characters at 100 by 50 moves it to 530.
    if (edit.start < caret)
        caret += int(edit.text.size()) - edit.length;
    // A length of zero leaves the caret without a selection.
    document.select(caret, 0);
}

void BodyDialog::setFields(const BodyTag &f)
{
    // The swatches repaint the preview as they change.
    m_background->setColor(f.background);
    m_image->setText(f.backgroundImage);
    m_text->setColor(f.text);
    m_link->setColor(f.link);
    m_activeLink->setColor(f.activeLink);
    m_visitedLink->setColor(f.visitedLink);
    m_watermark->setChecked(f.watermark);
    m_topMargin->setValue(f.topMargin);
    m_leftMargin->setValue(f.leftMargin);
}

BodyTag bodyFieldsFromTag(const StartTag &tag)
{
    // The result starts from BodyTag's defaults, and each TagValues call receives the current
    // default along with the attribute name.
    BodyTag f;
    f.background = TagValues::color(tag, u"bgcolor", f.background);
    f.backgroundImage = tag.value(u"background");
    f.text = TagValues::color(tag, u"text", f.text);
    f.link = TagValues::color(tag, u"link", f.link);
    f.activeLink = TagValues::color(tag, u"alink", f.activeLink);
    f.visitedLink = TagValues::color(tag, u"vlink", f.visitedLink);
    // Only a bgproperties of "fixed" in any case, with blanks around it ignored, counts as a
    // watermark: " FIXED " does, while "scroll" or a missing attribute does not.
    f.watermark = tag.value(u"bgproperties").trimmed().compare(QLatin1String("fixed"), Qt::CaseInsensitive) == 0;
    f.topMargin = TagValues::number(tag, u"topmargin", f.topMargin);
    f.leftMargin = TagValues::number(tag, u"leftmargin", f.leftMargin);
    return f;
}

QList<AttributeChange> bodyTagChanges(const StartTag &, const BodyTag &before, const BodyTag &after)
{
    // Each attribute compares its before and after values. The colour, text and number helpers of
    // TagEdits are given both values.
    TagEdits edits;
    edits.color(QStringLiteral("BGCOLOR"), before.background, after.background);
    edits.text(QStringLiteral("BACKGROUND"), before.backgroundImage, after.backgroundImage);
    edits.color(QStringLiteral("TEXT"), before.text, after.text);
    edits.color(QStringLiteral("LINK"), before.link, after.link);
    edits.color(QStringLiteral("ALINK"), before.activeLink, after.activeLink);
    edits.color(QStringLiteral("VLINK"), before.visitedLink, after.visitedLink);
    // BGPROPERTIES is only written when the box changed: a ticked box sets it to fixed, an
    // unticked one removes the attribute.
    if (before.watermark != after.watermark) {
        if (after.watermark)
            edits.set(QStringLiteral("BGPROPERTIES"), QStringLiteral("fixed"));
        else
            edits.remove(QStringLiteral("BGPROPERTIES"));
    }
    edits.number(QStringLiteral("TOPMARGIN"), before.topMargin, after.topMargin);
    edits.number(QStringLiteral("LEFTMARGIN"), before.leftMargin, after.leftMargin);
    return edits.changes();
}

std::optional<TextReplacement> editBodyTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    BodyDialog dlg(doc, doc.dialogParent());
    // Other page kinds go through the shared tag editor, with fields read from the tag's own
    // attributes.
    if (pageKind(text) != PageKind::Html5)
        return editTagInDialog(dlg, text, tag, bodyFieldsFromTag(tag), &bodyTagChanges);

    // An HTML5 page keeps its link colours as rules in the head's style element.
    BodyTag fields = bodyFieldsFromTag(tag);
    // readLinkColours updates the fields from the page text before the dialog shows them.
    readLinkColours(text, &fields);
    dlg.setFields(fields);
    // before is read back from the widgets, so before and after both come from the widgets and
    // differ only by what the user changed.
    const BodyTag before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const BodyTag after = dlg.fields();
    const QString body = patchedTagText(text, tag, bodyTagChanges(tag, before, after));
    const bool linksChanged = before.link != after.link || before.visitedLink != after.visitedLink ||
                              before.activeLink != after.activeLink;
    // The head is only rewritten when a link colour changed.
    const TextEdit head = linksChanged ? headStyleEdit(text, linkColourRules(after)) : TextEdit();
    // Only the body tag is replaced when there is no head edit or when the head edit ends after
    // the tag starts.
    if (head.start < 0 || head.start + head.length > tag.offset)
        return TextReplacement{tag.offset, tag.length, body};
    // One replacement from the style sheet to the body tag: one step to undo.
    const int between = head.start + head.length;
    // With a head edit of 30 characters at 200 and the tag at 400, the replacement starts at 200
    // and runs to the tag's end. The 170 characters from 230 to 400 are copied unchanged.
    return TextReplacement{head.start, tag.end() - head.start,
                           head.text + text.mid(between, tag.offset - between) + body};
}
