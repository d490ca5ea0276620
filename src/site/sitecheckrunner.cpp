/*
 * Runs checkSite on one std::thread at a time and brings progress and the report back to this
 * object's thread through queued calls. cancel() bumps a generation counter, and start() always
 * calls it first, so each run has its own generation. A queued call whose generation no longer
 * matches is dropped. Each run gets its own shared cancel flag, which the worker keeps even after
 * a new run starts. stop() joins the worker, then emits whatever report it left in m_report.
 */
#include "sitecheckrunner.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

SiteCheckRunner::SiteCheckRunner(QObject *parent) : QObject(parent) {}

SiteCheckRunner::~SiteCheckRunner()
{
    // Joins the worker so it no longer writes m_report or reads the flag after this object is
    // gone.
    stopThread();
}

void SiteCheckRunner::stopThread()
{
    // Setting the flag first lets checkSite return early instead of checking every page before the
    // join.
    if (m_cancel)
        m_cancel->store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void SiteCheckRunner::cancel()
{
    stopThread();
    // Any progress or finished call the old worker already queued now carries a stale generation
    // and is ignored.
    ++m_generation;
    // Freezes the elapsed time only for a run that was still going.
    if (m_running)
        m_elapsed = m_clock.elapsed();
    m_running = false;
}

void SiteCheckRunner::stop()
{
    if (!m_running)
        return;
    // The worker sees the flag between pages (and within a long one) and leaves its report,
    // cut short, behind; a report it already queued, or its progress, is dropped.
    cancel();
    // cancel() has joined the worker, so m_report holds its last write: the cut-short report, or
    // the full one if it had already queued its finish.
    const SiteReport report = std::move(m_report);
    m_report = SiteReport();
    emit finished(report);
}

void SiteCheckRunner::start(const SiteCheckOptions &options)
{
    cancel();
    // A fresh flag per run leaves the old worker's flag set.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_running = true;
    m_elapsed = -1;
    m_report = SiteReport();
    m_clock.start();
    // Captured by value so the queued calls can compare it with m_generation when they run.
    const int generation = m_generation;
    auto cancelFlag = m_cancel;
    // The options and the page hook are copied into the thread, so calling setPageHook during a
    // run does not touch that run.
    m_thread = std::thread([this, options, cancelFlag, generation, hook = m_pageHook] {
        // Atomic because checkSite calls progress from several of its own worker threads.
        std::atomic_int lastShown{0};
        const SiteReport report = checkSite(options, cancelFlag.get(), [&](int done, int total) {
            if (hook)
                hook(done, total, *cancelFlag);
            // A few updates a second are plenty; each is a queued call to the UI thread.
            if (done != total && done - lastShown.load() < qMax(1, total / 50))
                return;
            // Progress is shown on the last page, or once done has moved on by total/50 (at least
            // 1): every 4th page of 200, and every page of 30.
            lastShown = done;
            QMetaObject::invokeMethod(
                this,
                [this, done, total, generation] {
                    if (generation == m_generation)
                        emit progressed(done, total);
                },
                Qt::QueuedConnection);
        });
        // stop() takes it once this thread has ended, whether the check was cut short or its
        // report is still queued; cancel() drops it.
        m_report = report;
        // When stop() or cancel() has set the flag, no finish is queued; stop() emits the report
        // itself.
        if (cancelFlag->load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, report, generation] {
                if (generation != m_generation)
                    return;
                m_elapsed = m_clock.elapsed();
                m_running = false;
                // The worker has queued this call as its last step, so the join waits only for it
                // to return.
                if (m_thread.joinable())
                    m_thread.join();
                emit finished(report);
            },
            Qt::QueuedConnection);
    });
}

CheckSiteDialog::CheckSiteDialog(const QString &folder, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckSiteDialog"));
    setWindowTitle(tr("Check Site"));
    auto *label = new QLabel(tr("Check every page and link in this &folder:"), this);
    // Shown with native separators; folder() converts them back.
    m_folder = new QLineEdit(QDir::toNativeSeparators(folder), this);
    m_folder->setObjectName(QStringLiteral("Folder"));
    label->setBuddy(m_folder);
    auto *browse = new QToolButton(this);
    browse->setText(tr("..."));
    browse->setToolTip(tr("Choose the folder"));
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getExistingDirectory(this, tr("Site folder"), m_folder->text());
        if (!f.isEmpty())
            m_folder->setText(QDir::toNativeSeparators(f));
    });
    auto *row = new QHBoxLayout;
    row->addWidget(m_folder, 1);
    row->addWidget(browse);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("Problem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->hide();
    auto *note = new QLabel(
        tr("Links to other sites are listed but not followed: nothing is fetched from the network."), this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Check"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CheckSiteDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CheckSiteDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

QString CheckSiteDialog::folder() const
{
    // Trimmed, given forward slashes and cleaned, the same form checkSite uses.
    return QDir::cleanPath(QDir::fromNativeSeparators(m_folder->text().trimmed()));
}

void CheckSiteDialog::accept()
{
    // A path that is not a directory keeps the dialog open with the message shown in red.
    if (!QFileInfo(folder()).isDir()) {
        m_problem->setText(tr("The folder \"%1\" does not exist.").arg(m_folder->text().trimmed()));
        m_problem->show();
        return;
    }
    QDialog::accept();
}
