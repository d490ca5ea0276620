/*
 * Lists the documents a crashed run left unsaved and drives their recovery at start-up.
 * offerRecovery drops orphaned journals that cannot rebuild anything, turns each remaining one
 * into a RecoveryItem, and shows the dialog through the prompts service. On a decision, it opens
 * the ticked documents as modified windows and removes every journal. The orphans, items and
 * unchanged lists share one index, and ticked() returns rows in insertion order, so that order
 * must hold. A journal is removed only after the recovered window's own journal has been flushed.
 */
#include "document/recoverydialog.h"

#include "core/services.h"
#include "document/documentwindow.h"
#include "document/recoveryjournal.h"
#include "document/workspace.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(const QList<RecoveryItem> &items, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("recoveryDialog"));
    setWindowTitle(tr("Recover unsaved documents"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *intro = new QLabel(tr("HTML Quillmere did not close normally last time. These documents had "
                                "changes that were not saved.\nTick the ones to recover: they open as "
                                "modified documents. Those left unticked are discarded."),
                             this);
    intro->setObjectName(QStringLiteral("recoveryIntro"));
    intro->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("recoveryList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Document"), tr("Last changed"), tr("Changes"), tr("Opens as")});
    const QLocale locale;
    for (const RecoveryItem &item : items) {
        auto *row = new QTreeWidgetItem(m_list);
        row->setText(0, item.name);
        row->setToolTip(0, item.name);
        row->setCheckState(0, Qt::Checked);
        row->setText(1, locale.toString(item.lastChanged, QLocale::ShortFormat));
        row->setText(2, changeSummary(item));
        QString opens = item.opensAsUntitled ? tr("New untitled document") : tr("The file, modified");
        // A changed file overrides the untitled-or-file label, and damage then wraps whichever
        // label was chosen.
        if (item.fileChanged)
            opens = tr("New untitled document (the file changed on disk since)");
        if (item.damaged)
            opens = tr("%1; the record is damaged: changes up to the damage are recovered",
                       "%1 says how the document opens")
                        .arg(opens);
        row->setText(3, opens);
        row->setToolTip(3, opens);
    }
    for (int c = 0; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    m_list->header()->setStretchLastSection(true);
    // Columns are first fitted to their contents, then summed, plus a 40-pixel margin, capped at
    // 1000. For example, 300+150+200+400 gives 1090, so the minimum width is 1000.
    int width = 0;
    for (int c = 0; c < m_list->columnCount(); ++c)
        width += m_list->columnWidth(c);
    m_list->setMinimumWidth(qMin(width + 40, 1000));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *recover = buttons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
    recover->setObjectName(QStringLiteral("recoverButton"));
    recover->setDefault(true);
    QPushButton *discard = buttons->addButton(tr("&Discard all"), QDialogButtonBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    // These codes start above Accepted, so neither clashes with Accepted or Rejected. Escape
    // yields Rejected, which offerRecovery treats as undecided.
    connect(recover, &QPushButton::clicked, this, [this] { done(Recover); });
    connect(discard, &QPushButton::clicked, this, [this] { done(DiscardAll); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
}

QList<bool> RecoveryDialog::ticked() const
{
    QList<bool> result;
    // Entry i matches items[i], because rows were added in the items' order.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        result.append(m_list->topLevelItem(i)->checkState(0) == Qt::Checked);
    return result;
}

QString RecoveryDialog::changeSummary(const RecoveryItem &item)
{
    return tr("+%1 / \u2212%2 characters in %n edit(s)", nullptr, item.edits)
        .arg(item.charsInserted)
        .arg(item.charsDeleted);
}

int offerRecovery(Workspace &workspace)
{
    QList<std::shared_ptr<OrphanedJournal>> orphans;
    for (const auto &orphan : findOrphanedJournals()) {
        // Without its header or base text a journal cannot rebuild anything: the program
        // died while starting it, within moments of that document's first change.
        if (orphan->replay.headerOk && orphan->baseReadable)
            orphans.append(orphan);
        else
            orphan->remove();
    }
    if (orphans.isEmpty())
        return 0;

    QList<RecoveryItem> items;
    // Kept parallel to orphans, so the recovery loop knows whether reopening the original file is
    // allowed.
    QList<bool> unchanged;
    for (const auto &orphan : orphans) {
        const JournalFormat::Header &h = orphan->replay.header;
        RecoveryItem item;
        item.name = h.untitled ? h.name : QDir::toNativeSeparators(h.name);
        item.lastChanged = orphan->lastChanged;
        item.edits = orphan->replay.edits;
        item.charsInserted = orphan->replay.charsInserted;
        item.charsDeleted = orphan->replay.charsDeleted;
        // baseFileUnchanged is false for untitled documents, so they always open as untitled.
        // fileChanged is set only for a named file whose stamp no longer matches.
        unchanged.append(orphan->baseFileUnchanged());
        item.opensAsUntitled = !unchanged.last();
        item.fileChanged = !h.untitled && !unchanged.last();
        item.damaged = orphan->replay.damaged;
        items.append(item);
    }

    RecoveryDialog dialog(items, workspace.dialogParent());
    const int choice = Services::prompts().execDialog(&dialog);
    // Any other code leaves every journal on disk.
    if (choice != RecoveryDialog::Recover && choice != RecoveryDialog::DiscardAll)
        return 0; // undecided: offered again next time
    const QList<bool> ticked = dialog.ticked();
    int opened = 0;
    for (int i = 0; i < orphans.size(); ++i) {
        OrphanedJournal &orphan = *orphans.at(i);
        // With DiscardAll nothing opens, and value(i) gives false for an index past the list.
        if (choice == RecoveryDialog::Recover && ticked.value(i)) {
            DocumentWindow *doc = nullptr;
            if (unchanged.at(i))
                doc = workspace.openDocument(orphan.replay.header.name);
            // Also covers a file that failed to open: the text still goes into a new untitled
            // window.
            if (!doc)
                doc = workspace.newDocument();
            doc->restoreText(orphan.replay.text);
            doc->journal()->carryOver(orphan.replay);
            // The window's own journal holds the text now; only then the old one goes.
            doc->journal()->flush();
            ++opened;
        }
        // Every orphan is removed once a decision is made, whether it was recovered or not.
        orphan.remove();
    }
    return opened;
}
