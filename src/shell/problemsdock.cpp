#include "problemsdock.h"

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace
{
enum Column { LineColumn, ColumnColumn, SeverityColumn, MessageColumn };

} // namespace

ProblemsDock::ProblemsDock(Workspace &workspace, QWidget *parent)
    : QDockWidget(parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("ProblemsDock"));
    setWindowTitle(tr("Problems"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ProblemList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setHeaderLabels({tr("Line"), tr("Column"), tr("Severity"), tr("Message")});
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(MessageColumn, QHeaderView::Stretch);
    setWidget(m_list);
    // Double-click and Enter both land here.
    connect(m_list, &QTreeWidget::itemActivated, this, &ProblemsDock::goToProblem);

    m_delay.setSingleShot(true);
    m_delay.setInterval(600);
    connect(&m_delay, &QTimer::timeout, this, &ProblemsDock::startCheck);
    m_pool.setMaxThreadCount(1);
    connect(this, &QDockWidget::visibilityChanged, this, &ProblemsDock::visibilityChanged);
}

ProblemsDock::~ProblemsDock()
{
    // A check still running reads only its own copy of the text, but reports to this panel:
    // let it end first. Its report, queued for a panel that is gone, is then dropped.
    if (m_cancel)
        m_cancel->store(true);
    m_pool.waitForDone();
}

void ProblemsDock::checkActiveDocument()
{
    followActiveDocument();
    show();
    raise();
    startCheck();
}

void ProblemsDock::followActiveDocument()
{
    DocumentWindow *doc = m_workspace.activeDocument();
    if (doc == m_doc)
        return;
    disconnect(m_editedConnection);
    clearMarks(m_shown);
    m_doc = doc;
    if (doc)
        m_editedConnection =
            connect(doc->editor(), &SourceEditor::edited, this, &ProblemsDock::documentEdited);
    showNothing();
    if (doc && isVisible())
        startCheck();
}

void ProblemsDock::documentEdited()
{
    if (!isVisible())
        return;
    // What the running check reads is already old.
    if (m_cancel)
        m_cancel->store(true);
    m_delay.start();
}

void ProblemsDock::visibilityChanged(bool visible)
{
    if (visible) {
        if (m_doc && m_shown != m_doc && !m_busy)
            m_delay.start();
        return;
    }
    // Tabbed behind another panel counts as hidden too; the marks go with the list.
    m_delay.stop();
    if (m_cancel)
        m_cancel->store(true);
    clearMarks(m_shown);
    showNothing();
}

void ProblemsDock::startCheck()
{
    m_delay.stop();
    DocumentWindow *doc = m_workspace.activeDocument();
    if (!doc)
        return;
    if (m_busy) {
        m_cancel->store(true);
        m_again = true;
        return;
    }
    m_again = false;
    m_running = doc;
    const QString text = doc->editor()->wholeText();
    const QString folder = doc->isUntitled() ? QString() : QFileInfo(doc->fileName()).absolutePath();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    m_busy = true;
    m_pool.start([this, text, folder, cancel] {
        const QList<PageProblem> problems = checkPage(text, folder, cancel.get());
        QMetaObject::invokeMethod(
            this, [this, problems] { checkFinished(problems); }, Qt::QueuedConnection);
    });
}

void ProblemsDock::checkFinished(const QList<PageProblem> &problems)
{
    m_busy = false;
    const bool stale = m_cancel && m_cancel->load();
    if (m_again) {
        startCheck();
        return;
    }
    if (stale || !m_running || m_running != m_workspace.activeDocument() || !isVisible())
        return;
    showProblems(m_running, problems);
}

void ProblemsDock::showNothing()
{
    m_problems.clear();
    m_list->clear();
    m_shown = nullptr;
    setWindowTitle(tr("Problems"));
}

void ProblemsDock::showProblems(DocumentWindow *doc, const QList<PageProblem> &problems)
{
    clearMarks(m_shown);
    m_problems = problems;
    m_shown = doc;
    m_list->clear();
    int errors = 0;
    int warnings = 0;
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem *> items;
    items.reserve(problems.size());
    for (int i = 0; i < problems.size(); ++i) {
        const PageProblem &p = problems.at(i);
        const bool error = p.severity == PageProblem::Severity::Error;
        (error ? errors : warnings)++;
        auto *item = new QTreeWidgetItem({QString::number(p.line), QString::number(p.column),
                                          error ? tr("error") : tr("warning"), p.message});
        item->setIcon(SeverityColumn, error ? errorIcon : warningIcon);
        item->setData(LineColumn, Qt::UserRole, i);
        item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(ColumnColumn, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    if (items.isEmpty()) {
        auto *item = new QTreeWidgetItem({QString(), QString(), QString(), tr("No problems found")});
        item->setFlags(Qt::ItemIsEnabled);
        items << item;
        setWindowTitle(tr("Problems - no problems"));
    } else {
        setWindowTitle(tr("Problems - %1, %2", "counts of errors and of warnings")
                           .arg(tr("%n error(s)", nullptr, errors), tr("%n warning(s)", nullptr, warnings)));
    }
    m_list->addTopLevelItems(items);
    markEditor(doc);
    emit checked();
}

void ProblemsDock::markEditor(DocumentWindow *doc)
{
    if (!doc)
        return;
    SourceEditor *e = doc->editor();
    e->markerDefine(QsciScintilla::Circle, ErrorMarker);
    e->setMarkerBackgroundColor(QColor(0xd0, 0x20, 0x20), ErrorMarker);
    e->setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), ErrorMarker);
    e->markerDefine(QsciScintilla::Circle, WarningMarker);
    e->setMarkerBackgroundColor(QColor(0xf0, 0xb0, 0x00), WarningMarker);
    e->setMarkerForegroundColor(QColor(0x90, 0x60, 0x00), WarningMarker);
    e->setMarginType(1, QsciScintilla::SymbolMargin);
    e->setMarginMarkerMask(1, (1 << ErrorMarker) | (1 << WarningMarker));
    e->setMarginWidth(1, 14);
    e->indicatorDefine(QsciScintilla::SquiggleIndicator, ErrorIndicator);
    e->setIndicatorForegroundColor(QColor(0xd0, 0x20, 0x20), ErrorIndicator);
    e->indicatorDefine(QsciScintilla::SquiggleIndicator, WarningIndicator);
    e->setIndicatorForegroundColor(QColor(0xd0, 0x90, 0x00), WarningIndicator);

    const int length = e->textLength();
    for (const PageProblem &p : std::as_const(m_problems)) {
        const bool error = p.severity == PageProblem::Severity::Error;
        const int start = qBound(0, p.offset, length);
        const int end = qBound(start, p.offset + p.length, length);
        const int from = e->charToPos(start);
        e->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, error ? ErrorIndicator : WarningIndicator);
        e->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from),
                         static_cast<long>(e->charToPos(end) - from));
        e->markerAdd(p.line - 1, error ? ErrorMarker : WarningMarker);
    }
}

void ProblemsDock::clearMarks(DocumentWindow *doc)
{
    if (!doc)
        return;
    SourceEditor *e = doc->editor();
    const long bytes = e->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (int indicator : {int(ErrorIndicator), int(WarningIndicator)}) {
        e->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
        e->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0UL, bytes);
    }
    e->markerDeleteAll(ErrorMarker);
    e->markerDeleteAll(WarningMarker);
    e->setMarginWidth(1, 0);
}

void ProblemsDock::goToProblem(QTreeWidgetItem *item)
{
    const QVariant index = item ? item->data(LineColumn, Qt::UserRole) : QVariant();
    if (!m_shown || !index.isValid() || index.toInt() >= m_problems.size())
        return;
    SourceEditor *e = m_shown->editor();
    e->setCaretOffset(m_problems.at(index.toInt()).offset);
    e->scrollToCaret();
    e->setFocus(Qt::OtherFocusReason);
}
