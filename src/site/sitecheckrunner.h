#pragma once

#include "site/sitecheck.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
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
    // Ends a running check, dropping its report.
    void cancel();
    // Ends a running check now and reports what it found so far (report.cancelled), before
    // returning; nothing of the check comes after that.
    void stop();
    bool isRunning() const { return m_running; }
    qint64 elapsed() const { return m_elapsed >= 0 ? m_elapsed : m_clock.elapsed(); }

    // Runs on a worker after each page checked, with the check's stop flag: lets a test hold
    // a check at a known point.
    using PageHook = std::function<void(int done, int total, const std::atomic_bool &stop)>;
    void setPageHook(PageHook hook) { m_pageHook = std::move(hook); }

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
    qint64 m_elapsed = -1; // frozen when a check ends
    SiteReport m_report;   // written by the worker, read once it has ended
    PageHook m_pageHook;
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
