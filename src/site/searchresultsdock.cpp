/*
 * Runs one FileSearchJob at a time and feeds its batches of found files into a SearchResultsModel
 * shown in a tree, keeping the title, the status line and the line-number column in step as
 * batches arrive. startSearch takes the text of each open window under the folder, to be searched
 * and to have its digest recorded, and then puts the new job in place of any old one. The job's
 * found and finished signals drive addFound and jobFinished, and Replace is enabled only in
 * jobFinished. replaceChecked then collects each file's checked edits and makes them either in the
 * file's window or in its bytes on disk. It skips any window or file that no longer matches what
 * was searched, and afterwards empties the list.
 */
#include "searchresultsdock.h"

#include "core/safefile.h"
#include "core/services.h"
#include "document/busyprogress.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/workspace.h"
#include "site/matchdelegate.h"
#include "site/replacementwriter.h"
#include "site/searchresultsmodel.h"
#include "site/showplace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

// Hashes the raw UTF-16 code units, two bytes per QChar (so "ab" hashes four bytes), so two texts
// get the same digest only when every character is the same; replaceChecked compares these to see
// whether a window changed since the search.
QByteArray textDigest(const QString &text)
{
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(text.constData()),
                                                   text.size() * qsizetype(sizeof(QChar))),
                                    QCryptographicHash::Sha256);
}

// Below a second the result is whole milliseconds, otherwise seconds with one decimal: 250 gives
// "250 ms", 1234 gives "1.2 s".
QString duration(qint64 ms)
{
    return ms < 1000 ? SearchResultsDock::tr("%1 ms").arg(ms)
                     : SearchResultsDock::tr("%1 s").arg(QString::number(double(ms) / 1000.0, 'f', 1));
}

// The edits of the checked lines of one file, in text order.
QList<TextEdit> checkedEdits(const SearchResultsModel &model, int fileRow)
{
    QList<TextEdit> edits;
    const FoundFile &f = model.file(fileRow);
    // An edit's start is its line's offset in the whole text plus the match's column: a match at
    // column 4 of a line that starts at offset 120 becomes an edit at 124.
    for (int i = 0; i < f.result.hits.size(); ++i) {
        if (!model.isLineChecked(fileRow, i))
            continue;
        const LineHit &h = f.result.hits.at(i);
        for (const LineMatch &m : h.matches)
            edits.append({h.lineOffset + m.column, m.length, m.replacement});
    }
    return edits;
}

} // namespace

// Starts from the counts, for example "Replaced 3 matches in 2 files.", then adds a paragraph when
// the run was cancelled and another listing each skipped file on its own line.
QString ReplaceSummary::text() const
{
    QString s = SearchResultsDock::tr("Replaced %1 in %2.")
                    .arg(SearchResultsDock::tr("%n match(es)", nullptr, matches),
                         SearchResultsDock::tr("%n file(s)", nullptr, files));
    if (stopped)
        s += QLatin1String("\n\n") +
             SearchResultsDock::tr("Cancelled: the files after these were left as they were.");
    if (!skipped.isEmpty()) {
        s += QLatin1String("\n\n") +
             SearchResultsDock::tr("Left as they were (%n file(s)):", nullptr, int(skipped.size()));
        for (const QString &line : skipped)
            s += QLatin1Char('\n') + line;
    }
    return s;
}

// Stop starts disabled and Replace hidden; startSearch enables Stop and shows Replace for a
// replace, and jobFinished enables Replace.
SearchResultsDock::SearchResultsDock(Workspace &workspace, QWidget *parent)
    : QDockWidget(parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("SearchResultsDock"));
    setWindowTitle(tr("Search results"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);

    auto *body = new QWidget(this);
    m_status = new QLabel(body);
    m_status->setObjectName(QStringLiteral("SearchStatus"));
    m_stop = new QPushButton(tr("&Stop"), body);
    m_stop->setObjectName(QStringLiteral("StopSearch"));
    m_stop->setEnabled(false);
    m_replace = new QPushButton(tr("&Replace"), body);
    m_replace->setObjectName(QStringLiteral("ReplaceChecked"));
    m_replace->setToolTip(tr("Make the checked changes"));
    m_replace->hide();
    connect(m_stop, &QPushButton::clicked, this, &SearchResultsDock::stop);
    connect(m_replace, &QPushButton::clicked, this, &SearchResultsDock::replaceClicked);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(m_status, 1);
    bar->addWidget(m_replace);
    bar->addWidget(m_stop);

    m_model = new SearchResultsModel(this);
    m_view = new QTreeView(body);
    m_view->setObjectName(QStringLiteral("SearchResultList"));
    m_view->setModel(m_model);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setExpandsOnDoubleClick(false);
    m_view->header()->setStretchLastSection(true);
    // The text column and the after column each get their own highlight colour; both delegates
    // read their spans from MarksRole.
    const QColor mark(0xff, 0xe0, 0x60);
    m_view->setItemDelegateForColumn(SearchResultsModel::TextColumn,
                                     new MatchDelegate(SearchResultsModel::MarksRole, mark, this));
    m_view->setItemDelegateForColumn(
        SearchResultsModel::AfterColumn,
        new MatchDelegate(SearchResultsModel::MarksRole, QColor(0xa8, 0xe8, 0xa0), this));
    // Double-click and Enter both land here.
    connect(m_view, &QTreeView::activated, this, &SearchResultsDock::openResult);
    // New files come in expanded, up to a point: a huge result stays quick to show.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                // Only top-level rows are files; rows inserted under a file are its lines and
                // expand nothing.
                if (parent.isValid())
                    return;
                // m_expanded counts across batches and is reset by startSearch, so only the first
                // 200 files of a search open up by themselves.
                for (int r = first; r <= last && m_view->model() && m_expanded < 200; ++r, ++m_expanded)
                    m_view->expand(m_model->index(r, 0));
            });

    // Stays hidden until showUnreadable, at the end of a search, finds at least one path that
    // could not be read.
    m_unreadableView = new QListWidget(body);
    m_unreadableView->setObjectName(QStringLiteral("UnreadableList"));
    m_unreadableView->setMaximumHeight(90);
    m_unreadableView->hide();

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_unreadableView);
    setWidget(body);
}

SearchResultsDock::~SearchResultsDock()
{
    // Deleted in the destructor's body, so the job goes before the child model and widgets that
    // its signals update.
    delete m_job;
}

bool SearchResultsDock::startSearch(const FindInFilesFields &fields)
{
    // The replacement stays nullopt for a plain search.
    SearchQuery query{fields.text, fields.matchCase, fields.wholeWords, fields.regularExpression,
                      std::nullopt};
    if (fields.replace)
        query.replacement = fields.replacement;
    // Made clean and absolute so that the prefix test below compares paths of the same form:
    // "/home/a/../b" becomes "/home/b".
    const QString folder = QDir::cleanPath(QFileInfo(fields.folder).absoluteFilePath());
    // Open documents are searched as they stand in their windows.
    QHash<QString, QString> openTexts;
    // Cleared so the digests belong only to the windows of this search.
    m_openDigests.clear();
    for (DocumentWindow *doc : m_workspace.documentsByFocus()) {
        if (doc->isUntitled())
            continue;
        // Window paths are normalised as the folder was; the test appends a slash so that folder
        // /src does not take /src2/a.txt, except for the root, which already ends in one.
        const QString path = QDir::cleanPath(QFileInfo(doc->fileName()).absoluteFilePath());
        // Only documents the walk can meet: copying a big text for nothing costs.
        if (!path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/')))
            continue;
        const QString text = doc->editor()->wholeText();
        openTexts.insert(path, text);
        m_openDigests.insert(path, textDigest(text));
    }
    auto *job = new FileSearchJob({folder, fields.patterns, fields.subfolders}, query, openTexts, this);
    // A job with error text cannot run: it is reported and deleted here, before the old job and
    // its results are touched, so they stay as they were.
    if (!job->errorText().isEmpty()) {
        Services::prompts().error(this, job->errorText());
        delete job;
        return false;
    }
    // With no limit set, the job keeps its own.
    if (m_sizeLimit > 0)
        job->setSizeLimit(m_sizeLimit);
    delete m_job; // stops the old one first
    m_job = job;
    m_fields = fields;
    m_fields.folder = folder;
    // The cleaned folder is what the model makes each file's path relative to, and the flag sets
    // whether the preview columns and check boxes appear.
    m_model->reset(folder, fields.replace);
    m_expanded = 0;
    // Sized from the largest line number rather than measured row by row: measuring runs again
    // at every batch of results and costs the search more than the list.
    m_view->header()->setSectionResizeMode(SearchResultsModel::LineColumn, QHeaderView::Interactive);
    // Shrunk to zero so that fitLineColumn, which only widens, starts from this search's width
    // rather than the last one's.
    m_view->header()->resizeSection(SearchResultsModel::LineColumn, 0);
    fitLineColumn();
    if (fields.replace) {
        m_view->header()->setSectionResizeMode(SearchResultsModel::TextColumn, QHeaderView::Stretch);
    }
    m_replace->setVisible(fields.replace);
    m_replace->setEnabled(false);
    m_unreadableView->hide();
    m_stop->setEnabled(true);
    // Connected before job->start(), so every batch the job delivers reaches addFound.
    connect(job, &FileSearchJob::found, this, &SearchResultsDock::addFound);
    connect(job, &FileSearchJob::finished, this, &SearchResultsDock::jobFinished);
    show();
    raise();
    job->start();
    // Called after start so the title shows this search's state.
    updateTitle();
    return true;
}

void SearchResultsDock::stop()
{
    if (m_job)
        m_job->stop();
}

bool SearchResultsDock::isSearching() const
{
    return m_job && m_job->isRunning();
}

// A shared empty totals object stands in before any job exists, so callers always get a reference.
const SearchTotals &SearchResultsDock::totals() const
{
    static const SearchTotals none;
    return m_job ? m_job->totals() : none;
}

void SearchResultsDock::addFound(const QList<FoundFile> &files)
{
    m_model->addFiles(files);
    fitLineColumn();
    updateTitle();
}

// For a largest line of 12345 the width allows five digits; qMax with 999 keeps at least three, so
// the column does not begin narrow and widen at once. Two indentations, four focus-frame margins
// and 8 pixels are added, plus a check box and its spacing in a replace.
void SearchResultsDock::fitLineColumn()
{
    // A line's number sits two levels in (below its file), after its box in a replace; the
    // column only ever widens during a search, so the list does not jump.
    const QStyle *style = m_view->style();
    const int digits = int(QString::number(qMax(m_model->largestLine(), 999)).size());
    int width = 2 * m_view->indentation() +
                m_view->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) +
                4 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 8;
    if (m_fields.replace)
        width += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_view) +
                 style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, m_view);
    if (width > m_view->header()->sectionSize(SearchResultsModel::LineColumn))
        m_view->header()->resizeSection(SearchResultsModel::LineColumn, width);
}

void SearchResultsDock::jobFinished()
{
    m_stop->setEnabled(false);
    // Replace has nothing to do when no file was found, so it stays disabled then.
    m_replace->setEnabled(m_model->fileCount() > 0);
    updateTitle();
    showUnreadable();
    // Emitted last, once the title and the unreadable list show the final state.
    emit searchFinished();
}

void SearchResultsDock::updateTitle()
{
    const SearchTotals &t = totals();
    const QString counts = tr("%1 in %2", "matches in files")
                               .arg(tr("%n match(es)", nullptr, m_model->matchCount()),
                                    tr("%n file(s)", nullptr, m_model->fileCount()));
    QString title;
    // Three forms: while running only the counts so far, and afterwards the counts with the time
    // taken, marked when the search was stopped.
    if (isSearching())
        title = tr("Search results - searching: %1 so far").arg(counts);
    else if (t.stopped)
        title = tr("Search results - stopped: %1 (%2)").arg(counts, duration(t.milliseconds));
    else
        title = tr("Search results - %1 (%2)").arg(counts, duration(t.milliseconds));
    setWindowTitle(title);
    // The status line reads, for example, "\"foo\" in /src: 120 files searched, 3 skipped (binary
    // or too large)".
    QStringList parts{tr("%n file(s) searched", nullptr, t.filesSearched)};
    if (t.skipped > 0)
        parts << tr("%n skipped (binary or too large)", nullptr, t.skipped);
    if (!t.unreadable.isEmpty())
        parts << tr("%n could not be read", nullptr, int(t.unreadable.size()));
    const QString status =
        tr("\"%1\" in %2: %3")
            .arg(m_fields.text, QDir::toNativeSeparators(m_fields.folder), parts.join(tr(", ")));
    m_status->setText(status);
}

void SearchResultsDock::showUnreadable()
{
    const QList<UnreadablePath> &list = totals().unreadable;
    // Cleared first, so calling this again does not list a path twice.
    m_unreadableView->clear();
    m_unreadableView->setVisible(!list.isEmpty());
    for (const UnreadablePath &u : list)
        m_unreadableView->addItem(
            tr("Could not read %1: %2").arg(QDir::toNativeSeparators(u.path), u.reason));
}

void SearchResultsDock::openResult(const QModelIndex &index)
{
    const int fileRow = m_model->fileRowOf(index);
    if (fileRow < 0)
        return;
    const FoundFile &f = m_model->file(fileRow);
    // A file row gives -1, which qMax turns into 0: activating a file opens its first hit.
    const int lineRow = SearchResultsModel::lineRowOf(index);
    const LineHit &hit = f.result.hits.at(qMax(0, lineRow));
    const LineMatch &m = hit.matches.first();
    // hit.line is 0-based (the list shows line + 1); the place opened is the line's first match.
    showPlace(m_workspace, f.path, hit.line, m.column, m.length);
}

void SearchResultsDock::replaceClicked()
{
    const ReplaceSummary summary = replaceChecked();
    Services::prompts().information(this, summary.text());
}

ReplaceSummary SearchResultsDock::replaceChecked()
{
    ReplaceSummary summary;
    // Returns an empty summary when the list is no replace preview or a search is still running.
    if (!m_model->replacing() || isSearching())
        return summary;
    // Each file written is synced to the disk: many of them take a while.
    BusyProgress busy(this, tr("Replacing in files..."));
    for (int row = 0; row < m_model->fileCount(); ++row) {
        // The fraction done is the row over the file count; a false return means the user
        // cancelled, and files already written stay changed.
        if (!busy.update(double(row) / m_model->fileCount())) {
            summary.stopped = true;
            break;
        }
        const QList<TextEdit> edits = checkedEdits(*m_model, row);
        // A file with no checked lines is neither counted nor listed as skipped.
        if (edits.isEmpty())
            continue;
        const FoundFile &f = m_model->file(row);
        const QString shown = QDir::toNativeSeparators(f.path);
        DocumentWindow *doc = openWindowOf(m_workspace, f.path);
        if (f.inEditor) {
            // The window must still exist and its text must hash as it did when the search took
            // it; otherwise the offsets may no longer fit.
            if (!doc || textDigest(doc->editor()->wholeText()) != m_openDigests.value(f.path)) {
                summary.skipped << tr("%1: its window changed since the preview").arg(shown);
                continue;
            }
            SourceEditor *e = doc->editor();
            // One undo step for the whole window; from the end so earlier offsets hold.
            e->beginUndoAction();
            e->beginChangeBatch();
            // With edits at 10 (3 long, becoming 5) and at 40, doing 40 first leaves 10 valid;
            // doing 10 first would move the second to 42.
            for (auto it = edits.crbegin(); it != edits.crend(); ++it)
                e->replaceRange(int(it->start), int(it->length), it->text);
            e->endChangeBatch();
            e->endUndoAction();
        } else {
            // A file that was read from disk at the search but has a window now is not written
            // under that window.
            if (doc) {
                summary.skipped << tr("%1: it was opened in a window after the preview").arg(shown);
                continue;
            }
            QFile file(f.path);
            if (!file.open(QIODevice::ReadOnly)) {
                summary.skipped << tr("%1: %2").arg(shown, file.errorString());
                continue;
            }
            const QByteArray bytes = file.readAll();
            file.close();
            // The bytes must hash as the search recorded them, or the edits' offsets may no longer
            // fit.
            if (contentDigest(bytes) != f.result.digest) {
                summary.skipped << tr("%1: it changed on disk since the preview").arg(shown);
                continue;
            }
            QByteArray out;
            QString why;
            // Either failure reports through the same why string, which then names the file in the
            // skipped list.
            if (!replaceInFileBytes(bytes, edits, &out, &why) ||
                !SafeFile::replace(SafeFile::resolveLinks(f.path), out, &why)) {
                summary.skipped << tr("%1: %2").arg(shown, why);
                continue;
            }
        }
        // One match is counted per edit made.
        summary.matches += int(edits.size());
        ++summary.files;
    }
    busy.finish();
    // What the list shows is the text before the change.
    m_model->reset(m_fields.folder, false);
    // Hidden because the model has just been reset as no longer replacing.
    m_replace->hide();
    setWindowTitle(
        tr("Search results - replaced %1 in %2")
            .arg(tr("%n match(es)", nullptr, summary.matches), tr("%n file(s)", nullptr, summary.files)));
    return summary;
}
