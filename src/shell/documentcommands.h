#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class DocumentWindow;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;

// The status panels the active document fills; panel 7 carries the hints.
enum class StatusPanel { Offset = 0, LineColumn = 1, Modified = 3, InsertMode = 5, Hint = 7 };

// Owns the enabled state of the frame's document commands and the document's status panels:
// it listens to the active document and shows its state, so no document writes the frame.
class DocumentCommands : public QObject
{
    Q_OBJECT

  public:
    struct Actions {
        QList<QAction *> whileOpen; // on while any document is active
        QAction *save = nullptr;
        QAction *cut = nullptr;
        QAction *copy = nullptr;
        QAction *undo = nullptr;
        QAction *redo = nullptr;
    };

    DocumentCommands(const Actions &actions, const QList<QLabel *> &panels, QObject *parent = nullptr);

    // Adds the panels that show the active document's encoding and line ends; a click on one
    // opens the document's menu to change it.
    void addFormatPanels(QStatusBar *bar);

    // Disconnects the previous document, follows this one (nullptr: none) and shows its state.
    void setActiveDocument(DocumentWindow *doc);
    // The status bar's field that names the active page's kind (Classic or HTML5).
    void setPageKindLabel(QLabel *label);

    // The commands that write what HTML5 has no element for (blink, applets, frames), by object
    // name, with the reason shown while they are off in an HTML5 page.
    struct ClassicOnly {
        const char *name;
        const char *reason; // untranslated; shown through tr()
    };
    static const QList<ClassicOnly> &classicOnlyCommands();
    // Such a command stays visible but is off while the active page is an HTML5 page, its tooltip
    // and status text then saying why and what to use instead.
    void addClassicOnly(QAction *action, const QString &reason);
    DocumentWindow *activeDocument() const { return m_doc; }

  private:
    void refresh();
    void setPanel(StatusPanel panel, const QString &text);

    Actions m_actions;
    QList<QLabel *> m_panels;
    QLabel *m_pageKindLabel = nullptr;
    struct ClassicOnlyAction {
        QPointer<QAction> action;
        QString reason, toolTip, statusTip; // the action's own texts, put back in classic pages
        bool whileOpen = false;             // a toolbar button: also off with no document open
    };
    QList<ClassicOnlyAction> m_classicOnly;
    QPointer<DocumentWindow> m_doc;
    QToolButton *m_encodingPanel = nullptr;
    QToolButton *m_lineEndsPanel = nullptr;
    QMenu *m_encodingMenu = nullptr;
};
