#include "document/busyprogress.h"

#include <QApplication>
#include <QProgressDialog>

namespace
{
constexpr int Steps = 1000;
// Between two looks at the window's events; often enough for a Cancel click to feel immediate.
constexpr qint64 RefreshMs = 50;
} // namespace

BusyProgress::BusyProgress(QWidget *parent, const QString &label, int delayMs)
    : m_parent(parent), m_label(label), m_delayMs(delayMs)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_clock.start();
}

BusyProgress::~BusyProgress()
{
    finish();
}

void BusyProgress::finish()
{
    delete m_dialog.data();
    if (m_cursor) {
        m_cursor = false;
        QApplication::restoreOverrideCursor();
    }
}

bool BusyProgress::update(double done)
{
    if (m_cancelled || (m_dialog && m_dialog->wasCanceled())) {
        m_cancelled = true;
        return false;
    }
    const qint64 now = m_clock.elapsed();
    if (now < m_delayMs || now < m_nextLookMs)
        return true;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_label, QApplication::translate("BusyProgress", "Cancel"), 0, Steps,
                                       m_parent);
        m_dialog->setObjectName(QStringLiteral("BusyProgress"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->show();
    }
    // setValue lets a modal progress window paint and take the Cancel click.
    m_dialog->setValue(qBound(0, int(done * Steps), Steps - 1));
    QApplication::processEvents();
    // Repainting a big window on a slow display can take longer than the work between two
    // looks; the next look waits so that the events take at most about a fifth of the time.
    const qint64 after = m_clock.elapsed();
    m_nextLookMs = after + qMax(RefreshMs, 4 * (after - now));
    m_cancelled = m_dialog->wasCanceled();
    return !m_cancelled;
}
