#pragma once

#include "site/sitecheck.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <thread>

class QLineEdit;

// Runs a site check off the UI thread and reports back on it.
class SiteCheckRunner : public QObject
{
    Q_OBJECT

  public:
    explicit SiteCheckRunner(QObject *parent = nullptr);
    // Cancels a running check and waits for it.
    ~SiteCheckRunner() override;

    // Starts a check; one still running is cancelled and its report never comes.
    void start(const SiteCheckOptions &options);
    void cancel();
    bool isRunning() const { return m_running; }
    qint64 elapsed() const { return m_clock.elapsed(); }

  signals:
    void progressed(int done, int total);
    void finished(const SiteReport &report);

  private:
    void stopThread();

    std::thread m_thread;
    std::shared_ptr<std::atomic_bool> m_cancel;
    int m_generation = 0;
    bool m_running = false;
    QElapsedTimer m_clock;
};

// Asks for the folder of the site to check.
class CheckSiteDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit CheckSiteDialog(const QString &folder, QWidget *parent = nullptr);
    QString folder() const;
    void accept() override;

  private:
    QLineEdit *m_folder = nullptr;
    class QLabel *m_problem = nullptr;
};
