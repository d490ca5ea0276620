/*
 * Asks over two pages for a new page's properties: title, description, keywords, author and the
 * HTML5 choice on the first page, then colours, background image, watermark and margins on the
 * second. The colours are kept in m_colors, indexed by Swatch; each colour change repaints its
 * swatch button and redraws the sample preview. fields() collects every control into a
 * PageWizardFields. pageWizardText() turns those fields into a complete page, either in HTML 4.0
 * Transitional form or, when html5 is set, in HTML5 form with the colours as CSS. Every line of
 * the page ends in CR LF. Finish accepts the dialog, and runPageWizard() loads the text into a new
 * untitled window.
 */
#include "newdoc/pagewizard.h"

#include "core/services.h"
#include "document/activedocument.h"
#include "document/documentwindow.h"
#include "document/markuptext.h"
#include "document/html5markup.h"
#include "document/sourceeditor.h"
#include "document/spinedit.h"
#include "document/workspace.h"
#include "settings/useroptions.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace
{

// The line break used to join every generated line; the document's own break is CR LF.
const QLatin1String Crlf("\r\n");

// The fixed start of an HTML 4.0 page, in this order: the doctype, an empty line, <HTML>, the
// program comment and <HEAD>. The head lines and </HEAD> come from pageWizardHeadLines().
QStringList fixedHead()
{
    return {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"), QString(),
            QStringLiteral("<HTML>"), QStringLiteral("<!-- Created using HTML Quillmere -->"),
            QStringLiteral("<HEAD>")};
}

// The colour is written as #rrggbb into the button's style sheet, which replaces the button's
// normal look.
void paintSwatch(QPushButton *swatch, const QColor &color)
{
    swatch->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }").arg(color.name()));
}

QLabel *maroonLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: maroon"));
    return label;
}

} // namespace

// The title goes in with no escaping. The three meta texts pass through
// MarkupText::attributeText() so that they fit inside the quoted CONTENT value. The list ends with
// </HEAD>, so callers append it after fixedHead() plus one empty line.
QStringList pageWizardHeadLines(const PageWizardFields &f)
{
    // Typed texts go in as typed: the user may mean markup.
    return {QLatin1String("<TITLE>") + f.title + QLatin1String("</TITLE>"),
            QLatin1String("<META NAME=\"Description\" CONTENT=\"") +
                MarkupText::attributeText(f.description) + QLatin1String("\">"),
            QLatin1String("<META NAME=\"Keywords\" CONTENT=\"") + MarkupText::attributeText(f.keywords) +
                QLatin1String("\">"),
            QLatin1String("<META NAME=\"Author\" CONTENT=\"") + MarkupText::attributeText(f.author) +
                QLatin1String("\">"),
            QStringLiteral("</HEAD>")};
}

namespace
{

QString html5PageText(const PageWizardFields &f)
{
    using Html5Markup::attributeValue;
    // A title may hold no markup: a "<" is written so that it cannot end the element. An HTML5
    // page needs a title, so an empty one gets a plain one.
    QString title = f.title.isEmpty() ? QStringLiteral("New page") : f.title;
    // Only "<" is replaced; "&" and other characters stay as typed. For example, "a<b & c" becomes
    // "a&lt;b & c".
    title.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    QStringList lines{QStringLiteral("<!DOCTYPE html>"),
                      QStringLiteral("<html lang=\"en\">"),
                      QStringLiteral("<!-- Created using HTML Quillmere -->"),
                      QStringLiteral("<head>"),
                      QStringLiteral("<meta charset=\"utf-8\">"),
                      QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
                      QStringLiteral("<title>") + title + QStringLiteral("</title>"),
                      QStringLiteral("<meta name=\"description\" content=\"") + attributeValue(f.description) +
                          QStringLiteral("\">"),
                      QStringLiteral("<meta name=\"keywords\" content=\"") + attributeValue(f.keywords) +
                          QStringLiteral("\">"),
                      QStringLiteral("<meta name=\"author\" content=\"") + attributeValue(f.author) +
                          QStringLiteral("\">"),
                      QStringLiteral("<style>")};
    // The link colours go in as CSS rules inside <style>, each indented by two spaces. The body
    // tag that follows is written in HTML5 form by bodyTagText().
    for (const QString &rule : linkColourRules(f.body))
        lines << QStringLiteral("  ") + rule;
    lines << QStringLiteral("</style>") << QStringLiteral("</head>") << QString()
          << bodyTagText(f.body, PageKind::Html5);
    // Four empty lines are left between the body tag and </body>. The HTML 4 form below writes
    // four lines of one space each instead.
    for (int i = 0; i < 4; ++i)
        lines << QString();
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The break is added after the last line too, so the text ends with CR LF. For example, ["a",
    // "b"] becomes "a\r\nb\r\n".
    return lines.join(Crlf) + Crlf;
}

} // namespace

QString pageWizardText(const PageWizardFields &f)
{
    if (f.html5)
        return html5PageText(f);
    // The order is fixedHead(), an empty line, the head lines ending with </HEAD>, an empty line,
    // then the body tag.
    QStringList lines = fixedHead();
    lines << QString() << pageWizardHeadLines(f) << QString() << bodyTagText(f.body);
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral(" ");
    lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines.join(Crlf) + Crlf;
}

PageWizard::PageWizard(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pagewizfrm"));
    setWindowTitle(tr("New HTML page"));
    // A default BodyTag gives the starting colours and margins; the swatches, the preview and the
    // margin boxes all begin from it.
    const BodyTag designed;
    m_colors[TextSwatch] = designed.text;
    m_colors[LinkSwatch] = designed.link;
    m_colors[ActiveLinkSwatch] = designed.activeLink;
    m_colors[VisitedLinkSwatch] = designed.visitedLink;
    m_colors[BackgroundSwatch] = designed.background;

    // Page 1: the metadata.
    m_page1 = new QWidget(this);
    m_page1->setObjectName(QStringLiteral("Panel1"));
    auto *intro = maroonLabel(
        tr("This wizard allow you to create a new web page and to specify its document properties."),
        m_page1);
    intro->setWordWrap(true);
    auto *line = new QFrame(m_page1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *metaNote = maroonLabel(
        tr("Metags allow you to enter information that can be read by search engines to index your pages."),
        m_page1);
    metaNote->setWordWrap(true);
    metaNote->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    metaNote->setMaximumWidth(150);
    auto *fieldsBox = new QVBoxLayout;
    // Each field gets a label whose buddy is the edit, so the label's & shortcut moves focus to
    // that field. The label and field are stacked in the order of the calls below.
    auto addEdit = [&](QLineEdit *&edit, const char *name, const QString &caption) {
        edit = new QLineEdit(m_page1);
        edit->setObjectName(QLatin1String(name));
        auto *label = maroonLabel(caption, m_page1);
        label->setBuddy(edit);
        fieldsBox->addWidget(label);
        fieldsBox->addWidget(edit);
    };
    addEdit(m_title, "Edit5", tr("Page &title"));
    addEdit(m_description, "Edit1", tr("Web page &description"));
    addEdit(m_keywords, "Edit2", tr("Web page &keywords"));
    addEdit(m_author, "Edit3", tr("&Author name"));
    m_html5 = new QCheckBox(tr("HTML&5 page (colours and background as CSS)"), m_page1);
    m_html5->setObjectName(QStringLiteral("Html5Page"));
    m_html5->setStyleSheet(QStringLiteral("color: maroon"));
    // The box starts checked only when the user option StandardNewDocument reads exactly "html5".
    m_html5->setChecked(UserOptions::read(UserOptions::StandardNewDocument) == QLatin1String("html5"));
    fieldsBox->addWidget(m_html5);
    fieldsBox->addStretch(1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(metaNote);
    middle->addLayout(fieldsBox, 1);
    auto *back1 = new QPushButton(tr("< Back"), m_page1);
    back1->setObjectName(QStringLiteral("Button1"));
    // The first page has nothing to go back to, so its Back button stays disabled.
    back1->setEnabled(false);
    auto *next = new QPushButton(tr("Next >"), m_page1);
    next->setObjectName(QStringLiteral("Button2"));
    next->setDefault(true);
    auto *cancel1 = new QPushButton(tr("Cancel"), m_page1);
    cancel1->setObjectName(QStringLiteral("BitBtn1"));
    auto *buttons1 = new QHBoxLayout;
    buttons1->addStretch(1);
    buttons1->addWidget(back1);
    buttons1->addWidget(next);
    buttons1->addSpacing(12);
    buttons1->addWidget(cancel1);
    auto *page1Layout = new QVBoxLayout(m_page1);
    page1Layout->addWidget(intro);
    page1Layout->addWidget(line);
    page1Layout->addLayout(middle, 1);
    page1Layout->addLayout(buttons1);

    // Page 2: the body.
    m_page2 = new QWidget(this);
    m_page2->setObjectName(QStringLiteral("Panel2"));
    m_preview = new QTextEdit(m_page2);
    m_preview->setObjectName(QStringLiteral("RichEdit1"));
    m_preview->setReadOnly(true);
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setMaximumHeight(110);
    m_backgroundImage = new QLineEdit(m_page2);
    m_backgroundImage->setObjectName(QStringLiteral("Edit4"));
    auto *browse = new QToolButton(m_page2);
    browse->setObjectName(QStringLiteral("SpeedButton1"));
    browse->setText(QStringLiteral("..."));
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browse->setToolTip(tr("Browse..."));
    connect(browse, &QToolButton::clicked, this, &PageWizard::browseBackground);
    m_watermark = new QCheckBox(tr("&Watermark"), m_page2);
    m_watermark->setObjectName(QStringLiteral("CheckBox1"));
    m_watermark->setStyleSheet(QStringLiteral("color: maroon"));

    auto *colors = new QGroupBox(tr("Colors:"), m_page2);
    auto *colorGrid = new QGridLayout(colors);
    // This table drives the colour grid, one row per swatch, in this order. A separator is placed
    // before the background row, so text to visited link take rows 0 to 3, the separator row 4 and
    // the background row 5.
    const struct {
        Swatch which;
        const char *name;
        QString caption;
    } swatchRows[] = {
        {TextSwatch, "Memo2", tr("Te&xt:")},
        {LinkSwatch, "Memo3", tr("&Link:")},
        {ActiveLinkSwatch, "Memo6", tr("A&ctive link:")},
        {VisitedLinkSwatch, "Memo4", tr("&Visited link:")},
        {BackgroundSwatch, "Memo5", tr("Back&ground:")},
    };
    int row = 0;
    for (const auto &s : swatchRows) {
        if (s.which == BackgroundSwatch) {
            auto *sep = new QFrame(colors);
            sep->setFrameShape(QFrame::HLine);
            sep->setFrameShadow(QFrame::Sunken);
            colorGrid->addWidget(sep, row++, 0, 1, 2);
        }
        auto *swatch = new QPushButton(colors);
        swatch->setObjectName(QLatin1String(s.name));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setFixedSize(40, 18);
        paintSwatch(swatch, m_colors[s.which]);
        m_swatches[s.which] = swatch;
        // The Swatch value is copied into an int so the lambda can pass it to chooseColor(int).
        const int which = s.which;
        connect(swatch, &QPushButton::clicked, this, [this, which] { chooseColor(which); });
        auto *label = maroonLabel(s.caption, colors);
        label->setBuddy(swatch);
        colorGrid->addWidget(label, row, 0);
        colorGrid->addWidget(swatch, row++, 1);
    }

    // Both margin boxes start at the designed margin values.
    auto makeMargin = [this](const char *name, int value) {
        // No bounds: any margin is written as given; text that is no whole number counts as 0.
        auto *spin = new SpinEdit(0, 0, value, m_page2);
        spin->setObjectName(QLatin1String(name));
        return spin;
    };
    m_topMargin = makeMargin("SpinEdit1", designed.topMargin);
    m_leftMargin = makeMargin("SpinEdit2", designed.leftMargin);

    auto *left = new QVBoxLayout;
    auto *previewLabel = maroonLabel(tr("Document body properties:"), m_page2);
    left->addWidget(previewLabel);
    left->addWidget(m_preview);
    auto *bgLabel = maroonLabel(tr("Background &image:"), m_page2);
    bgLabel->setBuddy(m_backgroundImage);
    left->addWidget(bgLabel);
    auto *bgRow = new QHBoxLayout;
    bgRow->addWidget(m_backgroundImage, 1);
    bgRow->addWidget(browse);
    left->addLayout(bgRow);
    left->addWidget(m_watermark);
    auto *margins = new QGridLayout;
    auto *topLabel = maroonLabel(tr("&Top margin:"), m_page2);
    topLabel->setBuddy(m_topMargin);
    auto *leftLabel = maroonLabel(tr("L&eft margin:"), m_page2);
    leftLabel->setBuddy(m_leftMargin);
    margins->addWidget(topLabel, 0, 0);
    margins->addWidget(m_topMargin, 0, 1);
    margins->addWidget(leftLabel, 1, 0);
    margins->addWidget(m_leftMargin, 1, 1);
    left->addLayout(margins);
    left->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(colors, 0, Qt::AlignTop);

    auto *back2 = new QPushButton(tr("< Back"), m_page2);
    back2->setObjectName(QStringLiteral("Button3"));
    auto *finish = new QPushButton(tr("Finish"), m_page2);
    finish->setObjectName(QStringLiteral("BitBtn3"));
    auto *cancel2 = new QPushButton(tr("Cancel"), m_page2);
    cancel2->setObjectName(QStringLiteral("BitBtn2"));
    auto *buttons2 = new QHBoxLayout;
    buttons2->addStretch(1);
    buttons2->addWidget(back2);
    buttons2->addWidget(finish);
    buttons2->addSpacing(12);
    buttons2->addWidget(cancel2);
    auto *page2Layout = new QVBoxLayout(m_page2);
    page2Layout->addLayout(body, 1);
    page2Layout->addLayout(buttons2);

    // The stacked layout is the dialog's own layout, and the page added first is shown first.
    // goNext() and goBack() find it again through layout().
    auto *pages = new QStackedLayout(this);
    pages->addWidget(m_page1);
    pages->addWidget(m_page2);

    connect(next, &QPushButton::clicked, this, &PageWizard::goNext);
    connect(back2, &QPushButton::clicked, this, &PageWizard::goBack);
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel1, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel2, &QPushButton::clicked, this, &QDialog::reject);
    // Only the page shown has its forward button as default, so Enter presses Next on the first
    // page and Finish on the second.
    connect(pages, &QStackedLayout::currentChanged, this, [finish, next](int page) {
        // Enter presses the button that moves on from the page shown.
        next->setDefault(page == 0);
        finish->setDefault(page == 1);
    });

    updatePreview();
    // The size is fixed: the layout's size hint, enlarged to at least 467 by 302.
    setFixedSize(sizeHint().expandedTo(QSize(467, 302)));
}

bool PageWizard::onSecondPage() const
{
    // isVisibleTo() gives the page's state inside the dialog, so the answer is right even before
    // the dialog itself is shown.
    return m_page2->isVisibleTo(this);
}

void PageWizard::goNext()
{
    // m_headLines holds the head lines as they stood when Next was pressed. Editing the first page
    // after going Back changes them only when Next is pressed again.
    PageWizardFields f = fields();
    m_headLines = pageWizardHeadLines(f);
    // The cast is valid because the constructor installed the QStackedLayout as this dialog's
    // layout.
    static_cast<QStackedLayout *>(layout())->setCurrentWidget(m_page2);
}

void PageWizard::goBack()
{
    static_cast<QStackedLayout *>(layout())->setCurrentWidget(m_page1);
}

PageWizardFields PageWizard::fields() const
{
    PageWizardFields f;
    f.title = m_title->text();
    f.description = m_description->text();
    f.keywords = m_keywords->text();
    f.author = m_author->text();
    // Colours are written as plain red, green and blue, whatever they were picked as.
    f.body.text = m_colors[TextSwatch].toRgb();
    f.body.link = m_colors[LinkSwatch].toRgb();
    f.body.activeLink = m_colors[ActiveLinkSwatch].toRgb();
    f.body.visitedLink = m_colors[VisitedLinkSwatch].toRgb();
    f.body.background = m_colors[BackgroundSwatch].toRgb();
    f.body.backgroundImage = m_backgroundImage->text();
    f.body.watermark = m_watermark->isChecked();
    // Margins are read as text, so a value outside the box's range is kept as typed, and text that
    // is not a whole number gives 0.
    f.body.topMargin = m_topMargin->textValue();
    f.body.leftMargin = m_leftMargin->textValue();
    f.html5 = m_html5->isChecked();
    return f;
}

void PageWizard::chooseColor(int swatch)
{
    // The colour dialog starts from the last colour chosen on any swatch, not from the colour of
    // the swatch that was clicked.
    QColor color = m_lastChosen;
    // Cancelling the colour dialog leaves the colour, the swatch and the preview unchanged.
    if (!Services::prompts().chooseColor(this, &color))
        return;
    m_lastChosen = color;
    m_colors[swatch] = color;
    paintSwatch(m_swatches[swatch], color);
    updatePreview();
}

void PageWizard::browseBackground()
{
    UserPrompts::FileRequest request;
    request.caption = tr("Background image");
    // The path is given backslash-separated, in the same form the library uses for resource paths.
    const QString folder = Services::resourcePath(QStringLiteral(u"images\\arrière-plan"));
    // Without the bundled backgrounds the dialog starts in the program's folder.
    request.directory = QFileInfo(folder).isDir() ? folder : Services::resourceRoot();
    request.filters = {tr("All (*.jpg *.jpeg *.gif *.bmp)"), tr("JPEG Image File (*.jpg)"),
                       tr("JPEG Image File (*.jpeg)"), tr("GIF Image (*.gif)"), tr("Bitmaps (*.bmp)")};
    const QString chosen = Services::prompts().openFileName(this, request);
    // Only the chosen file's name is passed to MarkupText::browsedAddress(); its folder is
    // dropped. An empty answer, such as a cancelled dialog, keeps the field as it was.
    if (!chosen.isEmpty())
        m_backgroundImage->setText(MarkupText::browsedAddress(QFileInfo(chosen).fileName()));
}

void PageWizard::updatePreview()
{
    // Each sample word is a centred paragraph in its swatch's colour. The link samples are
    // underlined, and the word is HTML-escaped so a translation cannot break the markup.
    auto word = [this](Swatch s, const QString &text, bool underline) {
        return QStringLiteral(
                   "<p align=\"center\" style=\"margin:0\"><span style=\"color:%1;%2\">%3</span></p>")
            .arg(m_colors[s].name(), underline ? QStringLiteral("text-decoration:underline") : QString(),
                 text.toHtmlEscaped());
    };
    // The background is set both in the palette and in a style sheet, which together cover how the
    // edit paints its background.
    QPalette pal = m_preview->palette();
    pal.setColor(QPalette::Base, m_colors[BackgroundSwatch]);
    m_preview->setPalette(pal);
    m_preview->setStyleSheet(
        QStringLiteral("QTextEdit { background-color: %1; }").arg(m_colors[BackgroundSwatch].name()));
    QFont font(QStringLiteral("Arial"), 9);
    m_preview->document()->setDefaultFont(font);
    m_preview->setHtml(word(TextSwatch, tr("Text"), false) + word(LinkSwatch, tr("Link"), true) +
                       word(ActiveLinkSwatch, tr("Active link"), true) +
                       word(VisitedLinkSwatch, tr("Visited link"), true));
}

void runPageWizard(ActiveDocument &doc)
{
    Workspace &workspace = doc.workspace();
    PageWizard wizard(workspace.dialogParent());
    if (Services::prompts().execDialog(&wizard) != QDialog::Accepted)
        return;
    // If newDocument() returns no window, the generated page is dropped. Otherwise the window gets
    // the page text as UTF-8 and stays untitled and modified.
    DocumentWindow *window = workspace.newDocument();
    if (window)
        window->editor()->loadUtf8(pageWizardText(wizard.fields()).toUtf8()); // untitled, modified
}
