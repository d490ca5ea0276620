#pragma once

#include "site/filesearchjob.h"

#include <QAbstractItemModel>
#include <QDir>

#include <vector>

// The results of a search as a two-level list: each file (its path relative to the searched
// folder and its count of matches, in the text column), under it each line with its number
// and text. In a replace
// preview each file and line has a check box and a third column shows the line after the
// change. Files are kept sorted by path however the threads deliver them.
class SearchResultsModel : public QAbstractItemModel
{
    Q_OBJECT

  public:
    enum Column { LineColumn, TextColumn, AfterColumn };
    enum Role {
        // The marked parts of a text cell, as a list of QPoint(start, length).
        MarksRole = Qt::UserRole + 1,
        // True for a file's row, shown in bold.
        FileRowRole,
    };

    explicit SearchResultsModel(QObject *parent = nullptr);

    void reset(const QString &folder, bool replacing);
    void addFiles(const QList<FoundFile> &files);
    bool replacing() const { return m_replacing; }
    int fileCount() const { return int(m_files.size()); }
    int matchCount() const { return m_matches; }
    // The largest line number listed (1-based), 0 when nothing is.
    int largestLine() const { return m_largestLine; }
    const FoundFile &file(int row) const { return m_files[size_t(row)].found; }
    bool isLineChecked(int fileRow, int lineRow) const
    {
        return m_files[size_t(fileRow)].checked[size_t(lineRow)];
    }
    // The file row of an index (of a file or one of its lines), or -1.
    int fileRowOf(const QModelIndex &index) const;
    // The line row of a line's index, or -1 for a file.
    static int lineRowOf(const QModelIndex &index);
    QString relativePath(int fileRow) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    struct Entry {
        FoundFile found;
        QString relative;
        int matches = 0;
        std::vector<bool> checked;
    };
    Qt::CheckState fileCheckState(const Entry &e) const;

    std::vector<Entry> m_files;
    QDir m_folder;
    bool m_replacing = false;
    int m_matches = 0;
    int m_largestLine = 0;
};

// The line after its replacements, and where the new parts are in it.
QString lineAfterReplace(const LineHit &hit, QList<QPoint> *marks);
