/*
 * Builds the applet dialog: the applet column on the left; on the right, a read-only description
 * box above an editable markup box, with the shared OK, Cancel and Help row below. A click in the
 * column emits an index counted across the headings. chooseApplet turns that index back into a
 * catalogue entry with appletAt and loads the entry's two text files into the boxes.
 * runAppletLibraryDialog shows the dialog modally and, on OK, takes the markup box's text with CR
 * LF breaks as the replacement for the document's selection.
 */
#include "library/appletlibrarydialog.h"

#include "core/services.h"
#include "document/activedocument.h"
#include "library/appletcatalogue.h"
#include "library/appletmenu.h"
#include "library/librarytext.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const QColor maroon(0x80, 0x00, 0x00);

QLabel *maroonLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, maroon);
    label->setPalette(p);
    return label;
}

// Subtracts each heading's applet count until the index falls inside a heading. With headings of
// 2, 1 and 2 applets, index 3 becomes 1 after the first, 0 after the second, and lands on the
// third heading's first applet. A negative index is always below the first heading's size and
// yields nullptr, as does an index past the last applet.
const AppletEntry *appletAt(int index)
{
    for (const AppletHeading &heading : appletCatalogue()) {
        if (index < heading.applets.size())
            return index >= 0 ? &heading.applets.at(index) : nullptr;
        index -= heading.applets.size();
    }
    return nullptr;
}

} // namespace

AppletLibraryDialog::AppletLibraryDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("javafrm"));
    setWindowTitle(tr("JAVA applets"));

    m_menu = new AppletMenu(this);

    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("Memo1"));
    m_description->setReadOnly(true);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    m_description->setFont(arial);
    m_description->setMinimumSize(449, 169);
    m_description->setPlainText(tr("The list at the left is the applet list\n"
                                   "\n"
                                   "Click an applet to see its description and parameters\n"
                                   "\n"
                                   "See help on predefined JAVA applets for more infos."));
    // The ampersand makes Alt+D a shortcut; through the buddy it moves the focus to the
    // description box.
    QLabel *descriptionLabel = maroonLabel(tr("Applet &description"), "Label1", this);
    descriptionLabel->setBuddy(m_description);

    m_markup = new QPlainTextEdit(this);
    m_markup->setObjectName(QStringLiteral("colormemo1"));
    m_markup->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_markup->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_markup->setMinimumSize(449, 217);
    QLabel *markupLabel = maroonLabel(tr("Applet &parameters"), "Label2", this);
    markupLabel->setBuddy(m_markup);

    // The Help button runs showHelp; OK and Cancel close the dialog through accept and reject.
    QDialogButtonBox *buttons = libraryButtons(this, [this] { showHelp(); });

    auto *texts = new QVBoxLayout;
    texts->addWidget(descriptionLabel);
    // Stretch factors 3 and 4 split any extra height between the description and markup boxes in
    // that ratio.
    texts->addWidget(m_description, 3);
    texts->addWidget(markupLabel);
    texts->addWidget(m_markup, 4);
    texts->addWidget(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_menu);
    // Stretch 1 on the right-hand column keeps the applet column at its own width when the dialog
    // grows.
    layout->addLayout(texts, 1);

    connect(m_menu, &AppletMenu::appletClicked, this, &AppletLibraryDialog::chooseApplet);
}

QString AppletLibraryDialog::markup() const
{
    // This is the lower box's current text, user edits included, which runAppletLibraryDialog
    // inserts on OK.
    return textWithCrLfBreaks(*m_markup->document());
}

void AppletLibraryDialog::chooseApplet(int index)
{
    // An index outside the catalogue gives nullptr and changes nothing.
    const AppletEntry *applet = appletAt(index);
    if (!applet)
        return;
    // The description first: when it cannot be read, neither box changes; when only the
    // markup cannot, the new description stays above the previous markup.
    if (showLibraryText(m_description, appletReadmePath(*applet)))
        showLibraryText(m_markup, appletCodePath(*applet));
}

void AppletLibraryDialog::showHelp()
{
    // The relative help path is resolved against the resource folder, then handed to the launcher
    // to open.
    Services::launcher().openUrl(Services::resourcePath(QStringLiteral("aide\\quillmere\\demicron.htm")));
}

void runAppletLibraryDialog(ActiveDocument &document)
{
    AppletLibraryDialog dialog(document.dialogParent());
    // Cancel or closing the window leaves the document untouched.
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(dialog.markup());
}
