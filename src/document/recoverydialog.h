#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>

class QTreeWidget;
class Workspace;

// One document a crashed run left unsaved, as the recovery dialog lists it.
struct RecoveryItem {
    QString name; // native path, or the untitled window's title
    QDateTime lastChanged;
    int edits = 0;
    qint64 charsInserted = 0;
    qint64 charsDeleted = 0;
    bool opensAsUntitled = false; // untitled, or its file changed on disk since
    bool fileChanged = false;
    bool damaged = false;
};

// Lists the documents that can be recovered, each with a check box. "Recover" recovers the
// ticked ones and discards the rest; "Discard all" discards them all; closing the window
// (Escape) decides nothing, and they are offered again at the next start.
class RecoveryDialog : public QDialog
{
    Q_OBJECT

  public:
    enum Choice { Recover = QDialog::Accepted + 1, DiscardAll };

    explicit RecoveryDialog(const QList<RecoveryItem> &items, QWidget *parent = nullptr);
    // One entry per item, true when it is ticked.
    QList<bool> ticked() const;
    QTreeWidget *list() const { return m_list; }

    static QString changeSummary(const RecoveryItem &item);

  private:
    QTreeWidget *m_list = nullptr;
};

// Offers the documents left by a run that ended without closing them, and opens the ones the
// user recovers as modified windows. Returns how many were opened.
int offerRecovery(Workspace &workspace);
