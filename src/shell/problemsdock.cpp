/*
 * Runs the Problems panel in two modes. In page mode it follows the active document, checks a copy
 * of its text on a one-thread pool after a quiet spell or on command, and shows the result in the
 * list and as margin markers and squiggles in that editor. Each check gets its own shared atomic
 * flag so that edits, hiding or a newer request can drop a stale result, and m_again restarts a
 * cancelled run. In site mode a SiteCheckRunner checks a folder, the list groups its report by
 * page, and page checks stay off until checkActiveDocument leaves the mode.
 */
#include "problemsdock.h"

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/workspace.h"
#include "site/showplace.h"
#include "site/sitecheckrunner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// Columns in header order. LineColumn also carries each item's data, the problem index in page
// mode or the place roles in site mode, where its header reads Page.
enum Column { LineColumn, ColumnColumn, SeverityColumn, MessageColumn };
// Where a site problem's item keeps its place.
enum SiteRole { PathRole = Qt::UserRole + 1, LineRole, ColumnRole, LengthRole };

} // namespace

ProblemsDock::ProblemsDock(Workspace &workspace, QWidget *parent)
    : QDockWidget(parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("ProblemsDock"));
    setWindowTitle(tr("Problems"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);

    auto *body = new QWidget(this);
    m_siteBar = new QWidget(body);
    m_status = new QLabel(m_siteBar);
    m_status->setObjectName(QStringLiteral("SiteStatus"));
    m_status->setWordWrap(true);
    // As the search results' Stop: a button beside the status, live while the check runs.
    m_stop = new QPushButton(tr("&Stop"), m_siteBar);
    m_stop->setObjectName(QStringLiteral("StopSiteCheck"));
    m_stop->setToolTip(tr("Stop checking the site"));
    m_stop->setEnabled(false);
    connect(m_stop, &QPushButton::clicked, this, &ProblemsDock::stopSiteCheck);
    auto *bar = new QHBoxLayout(m_siteBar);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(m_status, 1);
    bar->addWidget(m_stop);
    // Shown only while the list holds a site's results: checkSite shows it and leaveSiteMode hides
    // it again.
    m_siteBar->hide();

    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("ProblemList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setHeaderLabels({tr("Line"), tr("Column"), tr("Severity"), tr("Message")});
    m_list->header()->setStretchLastSection(true);
    // Every column fits its contents except Message, which takes the remaining width.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(MessageColumn, QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_siteBar);
    layout->addWidget(m_list, 1);
    setWidget(body);
    // Double-click and Enter both land here.
    connect(m_list, &QTreeWidget::itemActivated, this, &ProblemsDock::goToProblem);

    // Single-shot and restarted by each edit, so a burst of typing leads to one check 600 ms after
    // the last key; setDelay changes the interval.
    m_delay.setSingleShot(true);
    m_delay.setInterval(600);
    connect(&m_delay, &QTimer::timeout, this, &ProblemsDock::startCheck);
    // With one thread a queued check cannot overlap a running one, and m_busy keeps startCheck
    // from queuing a second at all.
    m_pool.setMaxThreadCount(1);
    connect(this, &QDockWidget::visibilityChanged, this, &ProblemsDock::visibilityChanged);

    m_siteRunner = new SiteCheckRunner(this);
    connect(m_siteRunner, &SiteCheckRunner::progressed, this, &ProblemsDock::siteProgressed);
    connect(m_siteRunner, &SiteCheckRunner::finished, this, &ProblemsDock::showSiteReport);
}

ProblemsDock::~ProblemsDock()
{
    // A check still running reads only its own copy of the text, but reports to this panel:
    // let it end first. Its report, queued for a panel that is gone, is then dropped.
    if (m_cancel)
        m_cancel->store(true);
    m_pool.waitForDone();
}

// Leaving site mode clears m_doc, so followActiveDocument reconnects to the active editor. If the
// panel was already visible, that call starts a check; the direct startCheck then only cancels it
// and sets m_again, and the check restarts when the first returns.
void ProblemsDock::checkActiveDocument()
{
    leaveSiteMode();
    followActiveDocument();
    show();
    raise();
    startCheck();
}

// Switching documents clears the old editor's marks and the list, moves the edit connection, and
// checks the new one at once if the panel is visible. m_doc is a QPointer, so once the followed
// document closes it reads null and the next active one counts as new.
void ProblemsDock::followActiveDocument()
{
    // The site's results stay whichever document is active.
    if (m_siteMode)
        return;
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

// Edits made while the panel is hidden are ignored here; visibilityChanged schedules a check when
// it shows again.
void ProblemsDock::documentEdited()
{
    if (!isVisible() || m_siteMode)
        return;
    // What the running check reads is already old.
    if (m_cancel)
        m_cancel->store(true);
    // Each edit restarts the countdown rather than checking at once.
    m_delay.start();
}

void ProblemsDock::visibilityChanged(bool visible)
{
    if (m_siteMode)
        return;
    if (visible) {
        // A check is scheduled only when the list does not already belong to the followed document
        // and none is running.
        if (m_doc && m_shown != m_doc && !m_busy)
            m_delay.start();
        return;
    }
    // Tabbed behind another panel counts as hidden too; the marks go with the list.
    m_delay.stop();
    if (m_cancel)
        m_cancel->store(true);
    // showNothing clears m_shown, so the next show counts the list as stale and schedules a check.
    clearMarks(m_shown);
    showNothing();
}

void ProblemsDock::startCheck()
{
    // Drops a pending timer so the same edit does not set off a second check.
    m_delay.stop();
    if (m_siteMode)
        return;
    DocumentWindow *doc = m_workspace.activeDocument();
    if (!doc)
        return;
    // The running check is told to stop, and m_again makes checkFinished call startCheck again,
    // which then reads whatever document is active at that moment.
    if (m_busy) {
        m_cancel->store(true);
        m_again = true;
        return;
    }
    m_again = false;
    m_running = doc;
    // Text and folder are copied here on the UI thread, so the task does not touch the editor; an
    // untitled document passes an empty folder.
    const QString text = doc->editor()->wholeText();
    const QString folder = doc->isUntitled() ? QString() : QFileInfo(doc->fileName()).absolutePath();
    // Each check gets its own flag, which the task holds through the shared pointer, so pointing
    // m_cancel at a newer flag leaves the running task's flag alive.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    m_busy = true;
    m_pool.start([this, text, folder, cancel] {
        const QList<PageProblem> problems = checkPage(text, folder, cancel.get());
        // Queued to the panel's own thread, so checkFinished runs on the UI thread with a copy of
        // the results.
        QMetaObject::invokeMethod(
            this, [this, problems] { checkFinished(problems); }, Qt::QueuedConnection);
    });
}

void ProblemsDock::checkFinished(const QList<PageProblem> &problems)
{
    // Cleared first so the restart below can begin a new check.
    m_busy = false;
    const bool stale = m_cancel && m_cancel->load();
    if (m_again) {
        startCheck();
        return;
    }
    // Results are dropped when the check was cancelled, the panel switched to a site, the document
    // was closed (the QPointer reads null) or is no longer active, or the panel is hidden.
    if (stale || m_siteMode || !m_running || m_running != m_workspace.activeDocument() || !isVisible())
        return;
    showProblems(m_running, problems);
}

// Empties the list and forgets which document it showed; editor marks are left alone, so callers
// clear them first.
void ProblemsDock::showNothing()
{
    m_problems.clear();
    m_list->clear();
    m_shown = nullptr;
    setWindowTitle(tr("Problems"));
}

void ProblemsDock::showProblems(DocumentWindow *doc, const QList<PageProblem> &problems)
{
    // Old marks go first, even when the same document is shown again, so markers do not pile up.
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
        // The index into m_problems that goToProblem reads back.
        item->setData(LineColumn, Qt::UserRole, i);
        item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(ColumnColumn, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // The placeholder is enabled but not selectable and has no index, so activating it does
    // nothing.
    if (items.isEmpty()) {
        auto *item = new QTreeWidgetItem({QString(), QString(), QString(), tr("No problems found")});
        item->setFlags(Qt::ItemIsEnabled);
        items << item;
        setWindowTitle(tr("Problems - no problems"));
    } else {
        // Two errors and one warning put "2 error(s)" and "1 warning(s)" in the title, each in its
        // translated plural form.
        setWindowTitle(tr("Problems - %1, %2", "counts of errors and of warnings")
                           .arg(tr("%n error(s)", nullptr, errors), tr("%n warning(s)", nullptr, warnings)));
    }
    m_list->addTopLevelItems(items);
    // markEditor reads m_problems, so it must follow the assignment above.
    markEditor(doc);
    emit checked();
}

// Defines both markers and both squiggle indicators on each call and makes margin 1 a 14-pixel
// symbol margin that takes only these two markers. It then paints every problem in m_problems.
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

    // Offsets are clamped to the text. In 100 characters, offset 95 with length 10 fills 95 to
    // 100, and offset 120 becomes an empty range at 100.
    const int length = e->textLength();
    for (const PageProblem &p : std::as_const(m_problems)) {
        const bool error = p.severity == PageProblem::Severity::Error;
        const int start = qBound(0, p.offset, length);
        const int end = qBound(start, p.offset + p.length, length);
        // The fill works in Scintilla positions, so both ends go through charToPos before the
        // range length is taken.
        const int from = e->charToPos(start);
        e->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, error ? ErrorIndicator : WarningIndicator);
        e->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from),
                         static_cast<long>(e->charToPos(end) - from));
        // Problem lines count from 1, the editor's marker lines from 0.
        e->markerAdd(p.line - 1, error ? ErrorMarker : WarningMarker);
    }
}

// Removes both squiggles over the whole text, measured with SCI_GETLENGTH, and both markers, then
// hides the margin by giving it no width. A null or closed document is skipped.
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
    // Group rows carry a path but no line, and unreadable rows carry nothing. An empty path stops
    // here, and a line-0 row opens only when it names an .htm or .html file.
    if (m_siteMode) {
        const QString path = item ? item->data(LineColumn, PathRole).toString() : QString();
        const int line = item ? item->data(LineColumn, LineRole).toInt() : 0;
        // A file no page links to may be a picture: only pages open.
        if (path.isEmpty() || (line == 0 && !path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
                               !path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)))
            return;
        // Stored line and column count from 1 and become 0-based, floored at 0, so a group row
        // opens its page at the top.
        showPlace(m_workspace, path, qMax(0, line - 1), qMax(0, item->data(LineColumn, ColumnRole).toInt() - 1),
                  item->data(LineColumn, LengthRole).toInt());
        return;
    }
    const QVariant index = item ? item->data(LineColumn, Qt::UserRole) : QVariant();
    // The placeholder row has no index, and an index past m_problems is ignored.
    if (!m_shown || !index.isValid() || index.toInt() >= m_problems.size())
        return;
    SourceEditor *e = m_shown->editor();
    // The caret goes to the problem's character offset; its line and column are only shown.
    e->setCaretOffset(m_problems.at(index.toInt()).offset);
    e->scrollToCaret();
    e->setFocus(Qt::OtherFocusReason);
}

bool ProblemsDock::isCheckingSite() const
{
    return m_siteRunner->isRunning();
}

// Cancels the site run and restores the flat page layout. With m_doc and m_shown cleared, the next
// followActiveDocument treats the active document as new and checks it if the panel is visible.
void ProblemsDock::leaveSiteMode()
{
    if (!m_siteMode)
        return;
    m_siteRunner->cancel();
    m_stop->setEnabled(false);
    m_siteBar->hide();
    m_siteMode = false;
    m_siteReport = SiteReport();
    m_list->clear();
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Line"), tr("Column"), tr("Severity"), tr("Message")});
    m_doc = nullptr; // followed afresh
    m_shown = nullptr;
}

void ProblemsDock::checkSite(const QString &folder)
{
    // The page's own check and its marks give way to the site's.
    m_delay.stop();
    if (m_cancel)
        m_cancel->store(true);
    // Edits no longer reach documentEdited, which would ignore them in site mode anyway.
    disconnect(m_editedConnection);
    clearMarks(m_shown);
    m_problems.clear();
    m_shown = nullptr;
    m_siteMode = true;
    m_siteReport = SiteReport();
    m_list->clear();
    m_list->setRootIsDecorated(true);
    m_list->setHeaderLabels({tr("Page"), tr("Column"), tr("Severity"), tr("Message")});
    SiteCheckOptions options;
    options.folder = folder;
    // Open pages are checked as they stand in their windows.
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (DocumentWindow *doc : m_workspace.documentsByFocus()) {
        const QString path = QDir::cleanPath(QFileInfo(doc->fileName()).absoluteFilePath());
        // The trailing slash stops /site from matching /site2/page.htm, and a root of / already
        // ends in one.
        if (!doc->isUntitled() && path.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/')))
            options.openTexts.insert(path, doc->editor()->wholeText());
    }
    setWindowTitle(tr("Problems - checking the site in %1").arg(QDir::toNativeSeparators(folder)));
    m_status->setText(tr("Checking every page in %1").arg(QDir::toNativeSeparators(folder)));
    m_siteBar->show();
    show();
    raise();
    m_siteRunner->start(options);
    // Stop is enabled only after the run has been started.
    m_stop->setEnabled(true);
}

void ProblemsDock::stopSiteCheck()
{
    // The report, cut short, comes back before this returns.
    if (m_siteMode && m_siteRunner->isRunning())
        m_siteRunner->stop();
}

void ProblemsDock::siteProgressed(int done, int total)
{
    // At 3 of 10 pages the title reads "checking the site: 3 of 10 page(s)", with the plural
    // translated.
    setWindowTitle(tr("Problems - checking the site: %1 of %2").arg(done).arg(tr("%n page(s)", nullptr, total)));
}

// Rebuilds the list from the report. Consecutive problems with the same path share one group row,
// so problems of one page must arrive together or that page appears in several groups.
void ProblemsDock::showSiteReport(const SiteReport &report)
{
    m_stop->setEnabled(false);
    m_siteReport = report;
    m_list->clear();
    const QDir root(report.folder);
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon noteIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    int errors = 0;
    int warnings = 0;
    QList<QTreeWidgetItem *> groups;
    QTreeWidgetItem *group = nullptr;
    QString groupPath;
    int groupCount = 0;
    // Writes the finished group's count into its Message cell; it is called on each change of path
    // and once after the loop.
    const auto closeGroup = [&] {
        if (group)
            group->setText(MessageColumn, tr("%n problem(s)", nullptr, groupCount));
    };
    for (const SiteProblem &p : report.problems) {
        if (!group || p.path != groupPath) {
            closeGroup();
            // The group shows the path relative to the report's folder and keeps the full path as
            // PathRole for goToProblem.
            group = new QTreeWidgetItem({QDir::toNativeSeparators(root.relativeFilePath(p.path))});
            group->setData(LineColumn, PathRole, p.path);
            group->setToolTip(LineColumn, QDir::toNativeSeparators(p.path));
            group->setFirstColumnSpanned(false);
            groups << group;
            groupPath = p.path;
            groupCount = 0;
        }
        ++groupCount;
        QString severity;
        QIcon icon;
        switch (p.severity) {
        case SiteProblem::Severity::Error:
            ++errors;
            severity = tr("error");
            icon = errorIcon;
            break;
        case SiteProblem::Severity::Warning:
            ++warnings;
            severity = tr("warning");
            icon = warningIcon;
            break;
        // Notes count toward neither total in the title.
        case SiteProblem::Severity::Note:
            severity = tr("not checked");
            icon = noteIcon;
            break;
        }
        auto *item = new QTreeWidgetItem({p.line > 0 ? tr("line %1").arg(p.line) : QString(),
                                          p.line > 0 ? QString::number(p.column) : QString(), severity, p.message});
        item->setIcon(SeverityColumn, icon);
        item->setData(LineColumn, PathRole, p.path);
        item->setData(LineColumn, LineRole, p.line);
        item->setData(LineColumn, ColumnRole, p.column);
        item->setData(LineColumn, LengthRole, p.length);
        group->addChild(item);
    }
    closeGroup();
    // Unreadable files become top-level rows counted as errors; they carry no path role, so
    // activating them does nothing.
    for (const UnreadablePath &u : report.unreadable) {
        auto *item = new QTreeWidgetItem({QDir::toNativeSeparators(root.relativeFilePath(u.path)), QString(),
                                          tr("error"), tr("Could not be read: %1").arg(u.reason)});
        item->setIcon(SeverityColumn, errorIcon);
        groups << item;
        ++errors;
    }
    if (groups.isEmpty()) {
        auto *item = new QTreeWidgetItem(
            {QString(), QString(), QString(),
             report.cancelled ? tr("No problems found so far") : tr("No problems found")});
        item->setFlags(Qt::ItemIsEnabled);
        groups << item;
    }
    m_list->addTopLevelItems(groups);
    // A few pages open up at once; a big site stays folded.
    if (groups.size() <= 20)
        m_list->expandAll();
    // The elapsed value is divided by 1000 and shown with one decimal, so 2360 becomes 2.4.
    const QString seconds = QString::number(double(m_siteRunner->elapsed()) / 1000.0, 'f', 1);
    const QString folder = QDir::toNativeSeparators(report.folder);
    if (report.cancelled) {
        // Stopped: the list holds what the pages checked so far show, and says so. Keeping it
        // spares the user checking those pages again to see what was already found.
        // Stopped while the folder was still walked, the count of pages is not the site's.
        if (report.pagesChecked == 0)
            setWindowTitle(tr("Problems - site check stopped before any page was checked"));
        else
            setWindowTitle(tr("Problems - site check stopped after %1 of %2: %3, %4 (%5 s)")
                               .arg(QString::number(report.pagesChecked),
                                    tr("%n page(s)", nullptr, report.pages),
                                    tr("%n error(s)", nullptr, errors),
                                    tr("%n warning(s)", nullptr, warnings), seconds));
        m_status->setText(tr("Stopped: only the problems in the pages checked so far are listed, and files "
                             "no page links to were not looked for. Check the site again for all of them."));
    } else {
        setWindowTitle(tr("Problems - site of %1: %2, %3 (%4 s)")
                           .arg(tr("%n page(s)", nullptr, report.pages), tr("%n error(s)", nullptr, errors),
                                tr("%n warning(s)", nullptr, warnings), seconds));
        m_status->setText(tr("Checked every page in %1").arg(folder));
    }
    // Emitted once the site's results and title are in place, whether the check finished or was
    // cancelled.
    emit siteChecked();
}
