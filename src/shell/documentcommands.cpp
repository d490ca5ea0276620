#include "shell/documentcommands.h"

#include "document/documentwindow.h"

#include <QAction>
#include <QLabel>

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
    refresh();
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
