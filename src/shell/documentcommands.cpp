/*
 * Keeps the frame's document commands and status panels in step with whichever DocumentWindow is
 * active. setActiveDocument moves the stateChanged connection from the old document to the new one
 * and rebuilds the format panels' menus from the document's own menus. Each change, from a
 * document or from a setter, ends in refresh, which recomputes the enabled states and texts from
 * one DocumentState. Commands registered with addClassicOnly are switched off and given a reason
 * while the active page is HTML5, and get their own tooltip and status text back otherwise. m_doc
 * is a QPointer, so a deleted document reads as none at the next refresh.
 */
#include "shell/documentcommands.h"

#include "document/documentwindow.h"

#include "core/commands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

DocumentCommands::DocumentCommands(const Actions &actions, const QList<QLabel *> &panels, QObject *parent)
    : QObject(parent), m_actions(actions), m_panels(panels)
{
    // Starts in the no-document state; refresh uses save, cut, copy, undo and redo without a null
    // check, so each must be set in actions.
    refresh();
}

void DocumentCommands::setActiveDocument(DocumentWindow *doc)
{
    // Drops every connection from the old document to this object, so its stateChanged no longer
    // updates the frame; a QPointer already cleared by deletion skips this.
    if (m_doc)
        disconnect(m_doc, nullptr, this, nullptr);
    m_doc = doc;
    if (m_doc)
        connect(m_doc, &DocumentWindow::stateChanged, this, &DocumentCommands::refresh);
    if (m_encodingPanel) {
        // Only once addFormatPanels has built the panels: the encoding menu holds the document's
        // two encoding submenus, the line-ends panel shows the document's menu itself, and with no
        // document both are left empty.
        m_encodingMenu->clear();
        if (m_doc) {
            m_encodingMenu->addMenu(m_doc->reopenEncodingMenu());
            m_encodingMenu->addMenu(m_doc->saveEncodingMenu());
        }
        m_lineEndsPanel->setMenu(m_doc ? m_doc->lineEndsMenu() : nullptr);
    }
    refresh();
}

void DocumentCommands::addFormatPanels(QStatusBar *bar)
{
    auto make = [bar](const char *name, const QString &tip) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // May be narrowed in a small window, so the caret panels keep their numbers whole.
        b->setMinimumWidth(24);
        b->setStatusTip(tip);
        b->setToolTip(tip);
        bar->addPermanentWidget(b);
        return b;
    };
    m_encodingPanel = make(Cmd::EncodingPanel, tr("The file's encoding: click to read it again or save it in another"));
    m_lineEndsPanel = make(Cmd::LineEndsPanel, tr("The file's line ends: click to change them"));
    m_encodingMenu = new QMenu(m_encodingPanel);
    m_encodingPanel->setMenu(m_encodingMenu);
    // Fills the new panels for a document that was made active before they existed.
    setActiveDocument(m_doc);
}

void DocumentCommands::setPageKindLabel(QLabel *label)
{
    m_pageKindLabel = label;
    refresh();
}

const QList<DocumentCommands::ClassicOnly> &DocumentCommands::classicOnlyCommands()
{
    static const char *const blink = QT_TR_NOOP(
        "Not available in an HTML5 page: HTML5 has no blinking text. Use a CSS animation instead.");
    static const char *const applet = QT_TR_NOOP(
        "Not available in an HTML5 page: HTML5 has no applets. Use a script, a canvas or a video instead.");
    static const char *const frames = QT_TR_NOOP(
        "Not available in an HTML5 page: HTML5 has no framesets or frames. Lay the page out with CSS, "
        "and show another page inside it with an inline frame (<iframe>).");
    // Several object names share one reason; the list is built once, on the first call.
    static const QList<ClassicOnly> list = {
        {"blinkbutton", blink},    {"Clignotant1", blink},
        {"java2button", applet},   {"Appletjava1", applet},
        {"javabutton", applet},    {"Appletjavaprdfini1", applet},
        {"cadrebutton", frames},   {"Frameset1", frames},
        {"framesrcbutton", frames}, {"Cadre1", frames},
        {"Cadres3", frames},       {"Modles2", frames},
    };
    return list;
}

void DocumentCommands::addClassicOnly(QAction *action, const QString &reason)
{
    if (!action)
        return;
    // The tooltip and status text are copied now so refresh can restore the texts the action had
    // when registered; membership in whileOpen is recorded so the action also stays off with no
    // document.
    m_classicOnly.append({action, reason, action->toolTip(), action->statusTip(),
                          m_actions.whileOpen.contains(action)});
    refresh();
}

void DocumentCommands::setPanel(StatusPanel panel, const QString &text)
{
    const int i = int(panel);
    // Panels beyond the given labels are skipped: the Hint value 7 needs eight labels.
    if (i < m_panels.size())
        m_panels.at(i)->setText(text);
}

void DocumentCommands::refresh()
{
    const bool open = m_doc;
    const DocumentState s = open ? m_doc->state() : DocumentState();
    // Runs before the classic-only loop below, whose settings win for an action that is in both
    // lists.
    for (QAction *a : std::as_const(m_actions.whileOpen))
        a->setEnabled(open);
    m_actions.save->setEnabled(s.modified);
    m_actions.cut->setEnabled(s.hasSelection);
    m_actions.copy->setEnabled(s.hasSelection);
    m_actions.undo->setEnabled(s.canUndo);
    m_actions.redo->setEnabled(s.canRedo);
    if (m_encodingPanel) {
        m_encodingPanel->setText(open ? encodingName(s.format.encoding) : QString());
        m_lineEndsPanel->setText(open ? lineBreakName(s.format.lineBreak) : QString());
        m_encodingPanel->setVisible(open);
        m_lineEndsPanel->setVisible(open);
    }
    // False with no document, so the actions' own texts come back once no page is active.
    const bool html5 = open && s.pageKind == PageKind::Html5;
    for (const ClassicOnlyAction &c : std::as_const(m_classicOnly)) {
        // An action that was deleted leaves a null QPointer and is passed over.
        if (!c.action)
            continue;
        // In an HTML5 page this is off, with the reason shown; in a classic page it is on; with no
        // document it is on unless the action was registered from whileOpen.
        c.action->setEnabled(!html5 && (open || !c.whileOpen));
        c.action->setToolTip(html5 ? c.reason : c.toolTip);
        c.action->setStatusTip(html5 ? c.reason : c.statusTip);
    }
    if (m_pageKindLabel) {
        m_pageKindLabel->setText(open ? pageKindName(s.pageKind) : QString());
        m_pageKindLabel->setToolTip(
            !open ? QString()
            : s.pageKind == PageKind::Html5
                ? tr("HTML5 page: the text starts with <!DOCTYPE html>, so commands write lower-case HTML5 "
                     "with the presentation in CSS.")
                : tr("Classic page: commands write the HTML 4 markup they always have. Start the text with "
                     "<!DOCTYPE html> to make it an HTML5 page."));
    }
    // With no document the four caret and state panels are blanked, while the hint panel keeps its
    // text.
    if (!open) {
        for (StatusPanel p :
             {StatusPanel::Offset, StatusPanel::LineColumn, StatusPanel::Modified, StatusPanel::InsertMode})
            setPanel(p, QString());
        return;
    }
    // Plain numbers, without group separators, as the panels always had them.
    setPanel(StatusPanel::Offset, tr("Offset: %1").arg(s.offset));
    setPanel(StatusPanel::LineColumn, tr("Line: %1    Col: %2").arg(s.line).arg(s.column));
    setPanel(StatusPanel::Modified, s.modified ? tr("Modified") : QString());
    setPanel(StatusPanel::InsertMode,
             s.overwrite ? tr("Overwrite", "typing mode") : tr("Insert", "typing mode"));
}
