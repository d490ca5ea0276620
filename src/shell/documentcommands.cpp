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
    refresh();
}

void DocumentCommands::setActiveDocument(DocumentWindow *doc)
{
    if (m_doc)
        disconnect(m_doc, nullptr, this, nullptr);
    m_doc = doc;
    if (m_doc)
        connect(m_doc, &DocumentWindow::stateChanged, this, &DocumentCommands::refresh);
    if (m_encodingPanel) {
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
        b->setStatusTip(tip);
        b->setToolTip(tip);
        bar->addPermanentWidget(b);
        return b;
    };
    m_encodingPanel = make(Cmd::EncodingPanel, tr("The file's encoding: click to read it again or save it in another"));
    m_lineEndsPanel = make(Cmd::LineEndsPanel, tr("The file's line ends: click to change them"));
    m_encodingMenu = new QMenu(m_encodingPanel);
    m_encodingPanel->setMenu(m_encodingMenu);
    setActiveDocument(m_doc);
}

void DocumentCommands::setPanel(StatusPanel panel, const QString &text)
{
    const int i = int(panel);
    if (i < m_panels.size())
        m_panels.at(i)->setText(text);
}

void DocumentCommands::refresh()
{
    const bool open = m_doc;
    const DocumentState s = open ? m_doc->state() : DocumentState();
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
    if (!open) {
        for (StatusPanel p :
             {StatusPanel::Offset, StatusPanel::LineColumn, StatusPanel::Modified, StatusPanel::InsertMode})
            setPanel(p, QString());
        return;
    }
    setPanel(StatusPanel::Offset, tr("Offset: ") + QString::number(s.offset));
    setPanel(StatusPanel::LineColumn,
             tr("Line: ") + QString::number(s.line) + tr("    Col: ") + QString::number(s.column));
    setPanel(StatusPanel::Modified, s.modified ? tr("Modified") : QString());
    setPanel(StatusPanel::InsertMode, s.overwrite ? tr("Overwrite") : tr("Insert"));
}
