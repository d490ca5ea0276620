#pragma once

#include "document/pagecheck.h"
#include "site/sitecheck.h"

#include <QDockWidget>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class DocumentWindow;
class QLabel;
class QPushButton;
class QTreeWidget;
class SiteCheckRunner;
class QTreeWidgetItem;
class Workspace;

// The Problems panel below the documents: lists what the page check finds in the active
// document, marks it in the editor, and checks again shortly after typing stops while the
// panel is open. The check runs on a copy of the text off the UI thread; it never changes
// the text.
class ProblemsDock : public QDockWidget
{
    Q_OBJECT

  public:
    // The markers and indicators the panel uses in an editor.
    enum { ErrorMarker = 22, WarningMarker = 23, ErrorIndicator = 22, WarningIndicator = 23 };

    explicit ProblemsDock(Workspace &workspace, QWidget *parent = nullptr);
    ~ProblemsDock() override;

    QTreeWidget *list() const { return m_list; }
    const QList<PageProblem> &problems() const { return m_problems; }
    bool isChecking() const { return m_busy || m_delay.isActive(); }
    // Quiet time after the last edit before the check runs again.
    void setDelay(int milliseconds) { m_delay.setInterval(milliseconds); }

  public slots:
    // The command: opens the panel and checks the active document now.
    void checkActiveDocument();
    // The frame's active document changed (or the last one closed).
    void followActiveDocument();
    // Opens the panel and checks every page of a site; the results, grouped by page, stay
    // until the next check of a page or a site.
    void checkSite(const QString &folder);

  public:
    bool showsSite() const { return m_siteMode; }
    bool isCheckingSite() const;
    const SiteReport &siteReport() const { return m_siteReport; }
    // Ends a running site check at once; the problems of the pages checked so far stay.
    void stopSiteCheck();
    QPushButton *stopButton() const { return m_stop; }
    QLabel *statusLabel() const { return m_status; }
    SiteCheckRunner *siteRunner() const { return m_siteRunner; }

  signals:
    // A check's results are on show.
    void checked();
    // A site check's results are on show.
    void siteChecked();

  private:
    void documentEdited();
    void startCheck();
    void checkFinished(const QList<PageProblem> &problems);
    void visibilityChanged(bool visible);
    void showProblems(DocumentWindow *doc, const QList<PageProblem> &problems);
    void showNothing();
    void markEditor(DocumentWindow *doc);
    void clearMarks(DocumentWindow *doc);
    void goToProblem(QTreeWidgetItem *item);
    void leaveSiteMode();
    void siteProgressed(int done, int total);
    void showSiteReport(const SiteReport &report);

    Workspace &m_workspace;
    QTreeWidget *m_list = nullptr;
    QWidget *m_siteBar = nullptr; // the site check's status and Stop; shown for a site only
    QLabel *m_status = nullptr;
    QPushButton *m_stop = nullptr;
    QTimer m_delay;
    QPointer<DocumentWindow> m_doc;     // followed for edits
    QPointer<DocumentWindow> m_running; // the document the running check reads
    QPointer<DocumentWindow> m_shown;   // the document the list belongs to
    QMetaObject::Connection m_editedConnection;
    QThreadPool m_pool; // one check at a time, off the UI thread
    bool m_busy = false;
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_again = false; // a newer check waits for the running one to stop
    QList<PageProblem> m_problems;
    SiteCheckRunner *m_siteRunner = nullptr;
    bool m_siteMode = false;
    SiteReport m_siteReport;
};
