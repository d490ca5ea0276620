#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// For a command that may run long over a whole document: the wait cursor at once and, when
// the run lasts past a short delay, a progress window with a Cancel button. Feed it how far
// the run has come; it answers false once Cancel was pressed.
class BusyProgress
{
  public:
    BusyProgress(QWidget *parent, const QString &label, int delayMs = DefaultDelayMs);
    ~BusyProgress();
    BusyProgress(const BusyProgress &) = delete;
    BusyProgress &operator=(const BusyProgress &) = delete;

    bool update(double done);
    // Takes the cursor and the window away, e.g. before a message box.
    void finish();

    static constexpr int DefaultDelayMs = 600;

  private:
    QWidget *m_parent;
    QString m_label;
    int m_delayMs;
    QElapsedTimer m_clock;
    qint64 m_nextLookMs = 0;
    QPointer<QProgressDialog> m_dialog;
    bool m_cursor = true;
    bool m_cancelled = false;
};
