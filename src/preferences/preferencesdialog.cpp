/*
 * Shows a three-tab preferences dialog (editor font and colours, tag highlighting palette, browser
 * paths) and runs it against the settings file. The dialog keeps an EditorPreferences copy in
 * m_values. setValues loads that copy and paints every widget, the font and colour handlers update
 * it as the user works, and values() lays the check boxes and path edits over it.
 * runPreferencesDialog reads the stored settings and shows the dialog. On OK it writes the
 * language and standard-document options, then the editor preferences, and then tells the
 * workspace.
 */
#include "preferences/preferencesdialog.h"

#include "core/colors.h"
#include "core/services.h"
#include "core/uilanguage.h"
#include "document/activedocument.h"
#include "document/workspace.h"
#include "settings/settings.h"
#include "settings/useroptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// The stored colour number is converted through Colors::toQColor and given to the style sheet as a
// "#rrggbb" name. The grey border keeps a white swatch visible.
void paintSwatch(QPushButton *swatch, int value)
{
    swatch->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                              .arg(Colors::toQColor(value).name()));
}

// Returns an unpainted button; the caller colours it later with paintSwatch.
QPushButton *makeSwatch(const QString &name, QWidget *parent)
{
    auto *swatch = new QPushButton(parent);
    swatch->setObjectName(name);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setMinimumSize(60, 20);
    return swatch;
}

// With a buddy, the label's "&" mnemonic moves focus to that widget. Pass nullptr for headings
// that label nothing.
QLabel *maroonLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: maroon"));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

// The widgets are built tab by tab, and setValues runs only at the end, because it touches every
// one of them.
PreferencesDialog::PreferencesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("optionfrm"));
    setWindowTitle(tr("Preferences"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setUsesScrollButtons(false); // the three page names always show whole

    // Editor page.
    auto *editorPage = new QWidget;
    m_preview = new QTextEdit(editorPage);
    m_preview->setObjectName(QStringLiteral("Memo5"));
    m_preview->setReadOnly(true);
    m_preview->setFocusPolicy(Qt::NoFocus);
    // A fixed sample string for showing the chosen font, size and colours.
    m_preview->setPlainText(QStringLiteral("AaFfKkQqTtWw"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMaximumHeight(70);
    m_fontSize = new QComboBox(editorPage);
    m_fontSize->setObjectName(QStringLiteral("ComboBox2"));
    // The list is editable, but with NoInsert typed sizes are never added to it. applyFontSize
    // parses whatever text is typed.
    m_fontSize->setEditable(true);
    m_fontSize->addItems({QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                          QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                          QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                          QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("28"),
                          QStringLiteral("32")});
    m_fontSize->setInsertPolicy(QComboBox::NoInsert);
    m_fontName = new QComboBox(editorPage);
    m_fontName->setObjectName(QStringLiteral("ComboBox1"));
    m_fontName->setEditable(true);
    m_fontName->setInsertPolicy(QComboBox::NoInsert);
    // The installed font families. A stored face that is missing still shows as text because the
    // box is editable.
    m_fontName->addItems(QFontDatabase::families());
    m_textSwatch = makeSwatch(QStringLiteral("textfcolor"), editorPage);
    m_backgroundSwatch = makeSwatch(QStringLiteral("Editbgcolor"), editorPage);
    auto *editorForm = new QFormLayout;
    editorForm->addRow(maroonLabel(tr("Font &size:"), m_fontSize, editorPage), m_fontSize);
    editorForm->addRow(maroonLabel(tr("&Font:"), m_fontName, editorPage), m_fontName);
    editorForm->addRow(maroonLabel(tr("&Text color:"), m_textSwatch, editorPage), m_textSwatch);
    editorForm->addRow(maroonLabel(tr("&Background color:"), m_backgroundSwatch, editorPage),
                       m_backgroundSwatch);
    m_standardDocument = new QComboBox(editorPage);
    m_standardDocument->setObjectName(QStringLiteral("StandardDocumentKind"));
    // The index order matters: html5StandardDocument treats index 1 as HTML5 and any other index
    // as classic.
    m_standardDocument->addItems({tr("Classic"), tr("HTML5")});
    m_standardDocument->setToolTip(
        tr("What \"New (standard)\" gives: the classic standard page, or an HTML5 page."));
    editorForm->addRow(maroonLabel(tr("Standard &new document:"), m_standardDocument, editorPage),
                       m_standardDocument);
    // Language names are shown in their own language, so that anyone finds theirs.
    m_language = new QComboBox(editorPage);
    m_language->setObjectName(QStringLiteral("InterfaceLanguage"));
    // Each item's data is the code that is stored, and setLanguageChoice looks items up by that
    // data.
    m_language->addItem(tr("System", "language of the desktop"), QString::fromLatin1(UiLanguage::System));
    for (const char *code : {UiLanguage::English, UiLanguage::French})
        m_language->addItem(UiLanguage::nativeName(QLatin1String(code)), QString::fromLatin1(code));
    m_language->setToolTip(tr("The language of menus and windows; it takes effect at the next start."));
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(m_language);
    languageRow->addWidget(new QLabel(tr("(at the next start)"), editorPage));
    languageRow->addStretch(1);
    editorForm->addRow(maroonLabel(tr("&Language:"), m_language, editorPage), languageRow);
    auto *editorLayout = new QVBoxLayout(editorPage);
    auto *heading = maroonLabel(tr("Editor settings"), nullptr, editorPage);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    editorLayout->addWidget(heading);
    editorLayout->addWidget(m_preview);
    editorLayout->addLayout(editorForm);
    editorLayout->addStretch(1);
    m_pages->addTab(editorPage, tr("Editor"));

    // The name applies on every text change, including typing. The size applies on picking an item
    // or on a user edit, since textEdited does not fire for setCurrentText.
    connect(m_fontName, &QComboBox::currentTextChanged, this, &PreferencesDialog::applyFontName);
    connect(m_fontSize, &QComboBox::textActivated, this, &PreferencesDialog::applyFontSize);
    connect(m_fontSize->lineEdit(), &QLineEdit::textEdited, this, &PreferencesDialog::applyFontSize);
    connect(m_textSwatch, &QPushButton::clicked, this, [this] {
        // A cancelled choice leaves the preview's colour, and what OK writes, as they were.
        if (!chooseColor(m_textSwatch, &m_values.textSwatch))
            return;
        // The chosen swatch colour also becomes the preview colour, and the preview colour is what
        // OK writes.
        m_values.previewText = m_values.textSwatch;
        updatePreview();
    });
    connect(m_backgroundSwatch, &QPushButton::clicked, this, [this] {
        if (!chooseColor(m_backgroundSwatch, &m_values.backgroundSwatch))
            return;
        // As for the text colour: the background swatch's choice becomes the preview background
        // that OK writes.
        m_values.previewBackground = m_values.backgroundSwatch;
        updatePreview();
    });

    // Tags highlighting page.
    auto *highlightPage = new QWidget;
    m_highlighting = new QCheckBox(tr("Tags &highlighting"), highlightPage);
    m_highlighting->setObjectName(QStringLiteral("CheckBox1"));
    m_defaultHighlighting = new QCheckBox(tr("&Default highlighting"), highlightPage);
    m_defaultHighlighting->setObjectName(QStringLiteral("CheckBox2"));
    m_paletteTabs = new QTabWidget(highlightPage);
    m_paletteTabs->setObjectName(QStringLiteral("PageControl2"));
    m_paletteTabs->setUsesScrollButtons(true);
    // Object names for each category's widgets. Row c matches palette slot c and
    // categoryWords()[c].
    const struct {
        const char *tab, *fore, *back, *b, *i, *u, *s;
    } rows[] = {
        {QT_TR_NOOP("Brackets"), "bracketfcolor", "Bracketbcolor", "bracketgcb", "Bracketicb", "Bracketscb",
         "bracketbcb"},
        {QT_TR_NOOP("Attributes"), "attributsfcolor", "attributsbcolor", "attributsgcb", "attributsicb",
         "attributsscb", "attributsbcb"},
        {QT_TR_NOOP("Values"), "Valeurfcolor", "Valeurbcolor", "valeurgcb", "valeuricb", "valeurscb",
         "valeurbcb"},
        {QT_TR_NOOP("Comments"), "commentfcolor", "commentbcolor", "commentgcb", "commenticb", "commentscb",
         "commentbcb"},
        {QT_TR_NOOP("Tags"), "balisefcolor", "balisebcolor", "balisegcb", "baliseicb", "balisescb",
         "balisebcb"},
        {QT_TR_NOOP("Keywords"), "tagfcolor", "tagbcolor", "taggcb", "tagicb", "tagscb", "tagbcb"},
        {QT_TR_NOOP("Script content"), "scfcolor", "scbcolor", "scgcb", "scicb", "scscb", "scbcb"},
        {QT_TR_NOOP("Script tags"), "stfcolor", "stbcolor", "stgcb", "sticb", "stscb", "stbcb"},
    };
    // Each category gets its own tab, holding two colour swatches and four style boxes.
    for (int c = 0; c < EditorPreferences::CategoryCount; ++c) {
        const auto &r = rows[c];
        auto *tab = new QWidget;
        PaletteWidgets &w = m_palette[c];
        w.foreground = makeSwatch(QLatin1String(r.fore), tab);
        w.background = makeSwatch(QLatin1String(r.back), tab);
        // Makes a style check box on this tab with its object name.
        auto box = [tab](const QString &text, const char *name) {
            auto *b = new QCheckBox(text, tab);
            b->setObjectName(QLatin1String(name));
            return b;
        };
        w.bold = box(tr("Bold"), r.b);
        w.italic = box(tr("Italic"), r.i);
        w.underline = box(tr("Underline"), r.u);
        w.strike = box(tr("Strike"), r.s);
        auto *grid = new QGridLayout(tab);
        grid->addWidget(maroonLabel(tr("Foreground color:"), w.foreground, tab), 0, 0);
        grid->addWidget(w.foreground, 0, 1);
        grid->addWidget(maroonLabel(tr("Background color:"), w.background, tab), 1, 0);
        grid->addWidget(w.background, 1, 1);
        grid->addWidget(w.bold, 0, 2);
        grid->addWidget(w.italic, 1, 2);
        grid->addWidget(w.underline, 0, 3);
        grid->addWidget(w.strike, 1, 3);
        grid->setRowStretch(2, 1);
        grid->setColumnStretch(4, 1);
        m_paletteTabs->addTab(tab, tr(r.tab));
        // c is captured by value, so each swatch edits its own palette slot. Palette swatches
        // never change the preview.
        connect(w.foreground, &QPushButton::clicked, this,
                [this, c] { chooseColor(m_palette[c].foreground, &m_values.palette[c].foreground); });
        connect(w.background, &QPushButton::clicked, this,
                [this, c] { chooseColor(m_palette[c].background, &m_values.palette[c].background); });
    }
    // Index 4 is the "Tags" row in the table above.
    m_paletteTabs->setCurrentIndex(4); // "Tags" first
    auto *highlightLayout = new QVBoxLayout(highlightPage);
    highlightLayout->addWidget(m_highlighting);
    highlightLayout->addWidget(m_defaultHighlighting);
    highlightLayout->addWidget(m_paletteTabs);
    highlightLayout->addStretch(1);
    m_pages->addTab(highlightPage, tr("Tags highlighting"));
    // Both boxes rerun updateModeBoxes, which sets whether the default box is enabled and whether
    // the palette tabs are visible.
    connect(m_highlighting, &QCheckBox::toggled, this, &PreferencesDialog::updateModeBoxes);
    connect(m_defaultHighlighting, &QCheckBox::toggled, this, &PreferencesDialog::updateModeBoxes);

    // External browsers page.
    auto *browsersPage = new QWidget;
    m_pathNetscape = new QLineEdit(browsersPage);
    m_pathNetscape->setObjectName(QStringLiteral("Edit1"));
    m_pathExplorer = new QLineEdit(browsersPage);
    m_pathExplorer->setObjectName(QStringLiteral("Edit2"));
    auto *browse1 = new QPushButton(tr("Browse ..."), browsersPage);
    browse1->setObjectName(QStringLiteral("Button1"));
    auto *browse2 = new QPushButton(tr("Browse ..."), browsersPage);
    browse2->setObjectName(QStringLiteral("Button2"));
    // The filter index preselects Netscape (0) or Internet Explorer (1) in the file dialog.
    connect(browse1, &QPushButton::clicked, this, [this] { browseBrowser(m_pathNetscape, 0); });
    connect(browse2, &QPushButton::clicked, this, [this] { browseBrowser(m_pathExplorer, 1); });
    auto *browsersLayout = new QGridLayout(browsersPage);
    browsersLayout->addWidget(
        maroonLabel(tr("Please enter paths to the following browsers"), nullptr, browsersPage), 0, 0, 1, 2);
    browsersLayout->addWidget(maroonLabel(tr("Path to &Netscape Navigator"), m_pathNetscape, browsersPage), 1,
                              0, 1, 2);
    browsersLayout->addWidget(m_pathNetscape, 2, 0);
    browsersLayout->addWidget(browse1, 2, 1);
    browsersLayout->addWidget(maroonLabel(tr("Path to &Internet Explorer"), m_pathExplorer, browsersPage), 3,
                              0, 1, 2);
    browsersLayout->addWidget(m_pathExplorer, 4, 0);
    browsersLayout->addWidget(browse2, 4, 1);
    browsersLayout->setRowStretch(5, 1);
    browsersLayout->setColumnStretch(0, 1);
    m_pages->addTab(browsersPage, tr("External browsers"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn5"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn6"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);

    // Defaults paint every swatch and set every box. runPreferencesDialog then replaces them with
    // the stored values.
    setValues(EditorPreferences());
    // Sized for the palette tabs, so showing them does not make the window jump.
    m_paletteTabs->show();
    resize(sizeHint().expandedTo(QSize(520, 320)));
    // With the default values (both boxes checked) this hides the palette tabs again once the size
    // has been fixed.
    updateModeBoxes();
}

void PreferencesDialog::setValues(const EditorPreferences &v)
{
    // m_values is the base that values() returns, so fields without widgets (font and colours)
    // come from here.
    m_values = v;
    {
        // Blocking keeps the font handlers from writing back into m_values or redrawing the
        // preview halfway through; updatePreview runs once at the end.
        const QSignalBlocker b1(m_fontName), b2(m_fontSize);
        // A stored face that is not installed is shown as stored.
        m_fontName->setCurrentText(v.fontName);
        m_fontSize->setCurrentText(QString::number(v.fontSize));
    }
    paintSwatch(m_textSwatch, v.textSwatch);
    paintSwatch(m_backgroundSwatch, v.backgroundSwatch);
    for (int c = 0; c < EditorPreferences::CategoryCount; ++c) {
        const PaletteEntry &e = v.palette[c];
        PaletteWidgets &w = m_palette[c];
        paintSwatch(w.foreground, e.foreground);
        paintSwatch(w.background, e.background);
        w.bold->setChecked(e.bold);
        w.italic->setChecked(e.italic);
        w.underline->setChecked(e.underline);
        w.strike->setChecked(e.strike);
    }
    {
        // Both boxes are set before updateModeBoxes runs, so it never sees a mixed state.
        const QSignalBlocker b1(m_highlighting), b2(m_defaultHighlighting);
        m_highlighting->setChecked(v.highlighting);
        m_defaultHighlighting->setChecked(v.defaultHighlighting);
    }
    updateModeBoxes();
    m_pathNetscape->setText(v.pathNetscape);
    m_pathExplorer->setText(v.pathExplorer);
    updatePreview();
}

void PreferencesDialog::setHtml5StandardDocument(bool html5)
{
    // Index 1 is the HTML5 item and index 0 the classic one.
    m_standardDocument->setCurrentIndex(html5 ? 1 : 0);
}

bool PreferencesDialog::html5StandardDocument() const
{
    return m_standardDocument->currentIndex() == 1;
}

void PreferencesDialog::setLanguageChoice(const QString &choice)
{
    // An unknown or empty choice falls back to index 0, "System".
    const int index = m_language->findData(choice);
    m_language->setCurrentIndex(index < 0 ? 0 : index);
}

QString PreferencesDialog::languageChoice() const
{
    // The stored code, not the shown native name.
    return m_language->currentData().toString();
}

EditorPreferences PreferencesDialog::values() const
{
    // Font and colours already live in m_values. The style boxes, mode boxes and paths are read
    // from the widgets at call time.
    EditorPreferences v = m_values;
    for (int c = 0; c < EditorPreferences::CategoryCount; ++c) {
        v.palette[c].bold = m_palette[c].bold->isChecked();
        v.palette[c].italic = m_palette[c].italic->isChecked();
        v.palette[c].underline = m_palette[c].underline->isChecked();
        v.palette[c].strike = m_palette[c].strike->isChecked();
    }
    v.highlighting = m_highlighting->isChecked();
    v.defaultHighlighting = m_defaultHighlighting->isChecked();
    v.pathNetscape = m_pathNetscape->text();
    v.pathExplorer = m_pathExplorer->text();
    return v;
}

void PreferencesDialog::applyFontName(const QString &name)
{
    // Any text is accepted, including a face that is not installed.
    m_values.fontName = name;
    updatePreview();
}

void PreferencesDialog::applyFontSize(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12, while "1a" or an emptied box reports an
    // error. Zero and negative sizes pass this check; updatePreview then leaves the font's size
    // unset.
    const int size = text.trimmed().toInt(&ok);
    if (!ok) {
        // The preview keeps its size, and OK writes that size.
        Services::prompts().error(this, tr("'%1' is not a valid integer value").arg(text));
        return;
    }
    m_values.fontSize = size;
    updatePreview();
}

bool PreferencesDialog::chooseColor(QPushButton *swatch, int *value)
{
    // The colour dialog opens on the last colour chosen in any swatch, not on this swatch's own
    // colour.
    QColor color = Colors::toQColor(m_lastChosen);
    if (!Services::prompts().chooseColor(this, &color))
        return false;
    // Only an accepted choice changes *value and the swatch; a cancel returns false and leaves
    // both untouched.
    m_lastChosen = Colors::fromQColor(color);
    *value = m_lastChosen;
    paintSwatch(swatch, *value);
    return true;
}

void PreferencesDialog::updateModeBoxes()
{
    // The default box is usable only while highlighting is on. The palette tabs show only when
    // highlighting is on and default is off.
    const bool on = m_highlighting->isChecked();
    m_defaultHighlighting->setEnabled(on);
    m_paletteTabs->setVisible(on && !m_defaultHighlighting->isChecked());
}

void PreferencesDialog::updatePreview()
{
    QFont font(m_values.fontName);
    // A size of zero or less keeps the font's own default size.
    if (m_values.fontSize > 0)
        font.setPointSize(m_values.fontSize);
    m_preview->setFont(font);
    m_preview->document()->setDefaultFont(font);
    // The colours are set through a style sheet, from the preview colours rather than from the
    // swatches.
    m_preview->setStyleSheet(QStringLiteral("QTextEdit { color: %1; background-color: %2; }")
                                 .arg(Colors::toQColor(m_values.previewText).name(),
                                      Colors::toQColor(m_values.previewBackground).name()));
}

void PreferencesDialog::browseBrowser(QLineEdit *edit, int filterIndex)
{
    UserPrompts::FileRequest request;
    request.caption = tr("Browser");
    request.fileName = edit->text();
    request.filters = {tr("Netscape (netscape)"), tr("Internet Explorer (iexplore)"),
                       tr("All executables (*)")};
    request.filterIndex = filterIndex;
    const QString chosen = Services::prompts().openFileName(this, request);
    // An empty result means the dialog was cancelled, so the edit is left unchanged.
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // Only an existing executable file is accepted, and it is stored as an absolute path.
    if (!info.isFile() || !info.isExecutable()) {
        Services::prompts().error(this, tr("\"%1\" is not a program that can be run.").arg(chosen));
        return;
    }
    edit->setText(info.absoluteFilePath());
}

void runPreferencesDialog(ActiveDocument &doc)
{
    Workspace &workspace = doc.workspace();
    PreferencesDialog dlg(workspace.dialogParent());
    IniFile ini = Settings::file();
    dlg.setValues(Preferences::read(ini, workspace.highlighter()));
    // Any stored value other than "html5" selects the classic page.
    dlg.setHtml5StandardDocument(UserOptions::read(UserOptions::StandardNewDocument) == QLatin1String("html5"));
    dlg.setLanguageChoice(UserOptions::read(UserOptions::InterfaceLanguage));
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // These two options are written before the editor preferences, so they are kept even when
    // Preferences::write fails.
    UserOptions::write(UserOptions::InterfaceLanguage, dlg.languageChoice());
    UserOptions::write(UserOptions::StandardNewDocument,
                       dlg.html5StandardDocument() ? QStringLiteral("html5") : QStringLiteral("classic"));
    // On failure the workspace is not told, and the keys already written stay in the file.
    if (!Preferences::write(ini, dlg.values())) {
        Services::prompts().error(workspace.dialogParent(), ini.errorString());
        return;
    }
    workspace.editorSettingsChanged();
}
