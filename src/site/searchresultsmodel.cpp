/*
 * Holds a search's results as a vector of file entries sorted by relative path, each with its
 * FoundFile, its match count and one check flag per hit line, and shows them as a two-level tree
 * whose index ids name the parent file. addFiles merges each batch into the sorted vector by
 * binary search, so that files which land side by side go in as one row insertion. data draws line
 * numbers, the matched text with its marked spans and, in a replace, the text after the change
 * from lineAfterReplace, while setData keeps the file and line check boxes in step. reset comes
 * first for each search: it sets the folder that relative paths use and whether the model is
 * replacing, which fixes the column count.
 */
#include "searchresultsmodel.h"

#include <QPoint>

#include <algorithm>

namespace
{
// Internal ids: 0 for a file, the file's row + 1 for its lines.
constexpr quintptr FileId = 0;
// Shown before a line's text that does not start at the line's start.
const QChar Ellipsis(0x2026);
} // namespace

// For "a foo b" with a match at column 2, 3 long, replaced by "x", it copies "a ", adds "x" with
// the mark (2, 1), resumes at 5 and adds " b", giving "a x b". A match that starts before the
// point reached or runs past the shown piece is dropped and its original text kept.
QString lineAfterReplace(const LineHit &hit, QList<QPoint> *marks)
{
    QString out;
    int at = 0; // in the shown piece
    const int shown = int(hit.text.size());
    for (const LineMatch &m : hit.matches) {
        const int start = m.column - hit.textColumn;
        if (start < at || start + m.length > shown)
            continue; // outside the shown piece of a long line
        out += QStringView(hit.text).mid(at, start - at);
        QString with = m.replacement;
        // CRLF is replaced before lone LF and CR, so that a CRLF becomes one 0x21b5 character and
        // not two.
        with.replace(QLatin1String("\r\n"), QStringLiteral("\u21b5"))
            .replace(QLatin1Char('\n'), QChar(0x21b5));
        with.replace(QLatin1Char('\r'), QChar(0x21b5));
        if (marks)
            marks->append(QPoint(int(out.size()), int(with.size())));
        out += with;
        at = start + m.length;
    }
    out += QStringView(hit.text).mid(at);
    return out;
}

SearchResultsModel::SearchResultsModel(QObject *parent) : QAbstractItemModel(parent) {}

void SearchResultsModel::reset(const QString &folder, bool replacing)
{
    // The reset brackets tell attached views to drop every index at once.
    beginResetModel();
    m_files.clear();
    m_folder = QDir(folder);
    m_replacing = replacing;
    m_matches = 0;
    m_largestLine = 0;
    endResetModel();
}

QString SearchResultsModel::relativePath(int fileRow) const
{
    return m_files[size_t(fileRow)].relative;
}

void SearchResultsModel::addFiles(const QList<FoundFile> &files)
{
    std::vector<Entry> batch;
    batch.reserve(size_t(files.size()));
    for (const FoundFile &f : files) {
        Entry e;
        e.found = f;
        e.relative = QDir::toNativeSeparators(m_folder.relativeFilePath(f.path));
        e.matches = f.result.matchCount();
        // Every line starts checked.
        e.checked.assign(size_t(f.result.hits.size()), true);
        if (!f.result.hits.isEmpty()) // in line order: the last is the largest
            m_largestLine = qMax(m_largestLine, f.result.hits.last().line + 1);
        batch.push_back(std::move(e));
    }
    // The batch is sorted so that each run of it can be merged into the already sorted m_files in
    // order.
    std::sort(batch.begin(), batch.end(),
              [](const Entry &a, const Entry &b) { return a.relative < b.relative; });
    // Files that land side by side go in as one insertion: the threads deliver them nearly in order.
    size_t i = 0;
    while (i < batch.size()) {
        // Starting with m_files [b, e] and a batch [a, c, d, f], this inserts [a] at row 0, then
        // [c, d] at row 2 (they sort before e), then [f] at the end. A run grows while its entries
        // still sort before the entry found here.
        const auto at = std::lower_bound(m_files.begin(), m_files.end(), batch[i].relative,
                                         [](const Entry &x, const QString &p) { return x.relative < p; });
        size_t j = i + 1;
        while (j < batch.size() && (at == m_files.end() || batch[j].relative < at->relative))
            ++j;
        // The row is taken before the insert, which invalidates the iterator at.
        const int row = int(at - m_files.begin());
        beginInsertRows(QModelIndex(), row, row + int(j - i) - 1);
        for (size_t k = i; k < j; ++k)
            m_matches += batch[k].matches;
        m_files.insert(at, std::make_move_iterator(batch.begin() + qsizetype(i)),
                       std::make_move_iterator(batch.begin() + qsizetype(j)));
        endInsertRows();
        i = j;
    }
}

int SearchResultsModel::fileRowOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // An id of 0 means a file row; a line's id is its file's row plus one.
    return index.internalId() == FileId ? index.row() : int(index.internalId() - 1);
}

int SearchResultsModel::lineRowOf(const QModelIndex &index)
{
    return index.isValid() && index.internalId() != FileId ? index.row() : -1;
}

QModelIndex SearchResultsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid())
        return row < int(m_files.size()) ? createIndex(row, column, FileId) : QModelIndex();
    // A line's parent must be a file row; lines have no children.
    if (parent.internalId() != FileId || row >= m_files[size_t(parent.row())].found.result.hits.size())
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex SearchResultsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == FileId)
        return {};
    // A line's parent is its file's row in column 0.
    return createIndex(int(child.internalId() - 1), 0, FileId);
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_files.size());
    if (parent.internalId() != FileId || parent.column() != 0)
        return 0;
    return int(m_files[size_t(parent.row())].found.result.hits.size());
}

int SearchResultsModel::columnCount(const QModelIndex &) const
{
    // The third column, the line after the change, exists only in a replace preview.
    return m_replacing ? 3 : 2;
}

Qt::CheckState SearchResultsModel::fileCheckState(const Entry &e) const
{
    const auto on = std::count(e.checked.begin(), e.checked.end(), true);
    // Two of five lines checked gives PartiallyChecked; none gives Unchecked and all five give
    // Checked.
    return on == 0 ? Qt::Unchecked : on == qsizetype(e.checked.size()) ? Qt::Checked : Qt::PartiallyChecked;
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == FileId) {
        const Entry &e = m_files[size_t(index.row())];
        // A file row shows its check box in the line column only in a replace, and its name and
        // count in the text column; other columns stay empty.
        if (index.column() == LineColumn)
            return role == Qt::CheckStateRole && m_replacing ? QVariant(fileCheckState(e)) : QVariant();
        if (index.column() != TextColumn)
            return {};
        switch (role) {
        case FileRowRole:
            return true;
        case Qt::DisplayRole:
            return e.found.inEditor
                       ? tr("%1 (%n match(es), open in a window)", nullptr, e.matches).arg(e.relative)
                       : tr("%1 (%n match(es))", nullptr, e.matches).arg(e.relative);
        case Qt::ToolTipRole:
            return QDir::toNativeSeparators(e.found.path);
        default:
            return {};
        }
    }
    const Entry &e = m_files[size_t(index.internalId() - 1)];
    const LineHit &hit = e.found.result.hits.at(index.row());
    switch (index.column()) {
    case LineColumn:
        if (role == Qt::DisplayRole)
            return hit.line + 1;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::CheckStateRole && m_replacing)
            return e.checked[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        return {};
    case TextColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return hit.textColumn > 0 ? Ellipsis + hit.text : hit.text;
        if (role == MarksRole) {
            QList<QPoint> marks;
            // Marks move one place right when the ellipsis is shown.
            const int shift = hit.textColumn > 0 ? 1 : 0;
            for (const LineMatch &m : hit.matches) {
                const int start = m.column - hit.textColumn;
                // A match starting outside the piece is dropped, and one running past its end is
                // cut: in a 10-character piece a match at 8, 5 long, is marked as 2 long.
                if (start >= 0 && start < hit.text.size())
                    marks << QPoint(start + shift, qMin(m.length, int(hit.text.size()) - start));
            }
            return QVariant::fromValue(marks);
        }
        return {};
    case AfterColumn: {
        if (role != Qt::DisplayRole && role != MarksRole && role != Qt::ToolTipRole)
            return {};
        QList<QPoint> marks;
        QString after = lineAfterReplace(hit, &marks);
        if (hit.textColumn > 0) {
            after.prepend(Ellipsis);
            // The marks shift by one to follow the prepended ellipsis.
            for (QPoint &p : marks)
                p.rx() += 1;
        }
        return role == MarksRole ? QVariant::fromValue(marks) : QVariant(after);
    }
    default:
        return {};
    }
}

bool SearchResultsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_replacing || role != Qt::CheckStateRole || !index.isValid() || index.column() != LineColumn)
        return false;
    // Anything other than Unchecked, PartiallyChecked included, counts as on.
    const bool on = value.toInt() != Qt::Unchecked;
    if (index.internalId() == FileId) {
        Entry &e = m_files[size_t(index.row())];
        std::fill(e.checked.begin(), e.checked.end(), on);
        // Both the file row and all its lines are reported changed so the view redraws each box.
        emit dataChanged(index, index, {Qt::CheckStateRole});
        const QModelIndex first = this->index(0, LineColumn, index);
        const QModelIndex last = this->index(int(e.checked.size()) - 1, LineColumn, index);
        emit dataChanged(first, last, {Qt::CheckStateRole});
        return true;
    }
    Entry &e = m_files[size_t(index.internalId() - 1)];
    e.checked[size_t(index.row())] = on;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    const QModelIndex fileIndex = parent(index);
    // The file's box is derived from its lines, so it is reported changed as well.
    emit dataChanged(fileIndex, fileIndex, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags SearchResultsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    // Check boxes live only in the line column, and only in a replace.
    if (m_replacing && index.isValid() && index.column() == LineColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LineColumn:
        return tr("Line");
    case TextColumn:
        // In a replace the text column is headed "Before", beside "After".
        return m_replacing ? tr("Before") : tr("Text");
    case AfterColumn:
        return tr("After");
    default:
        return {};
    }
}
