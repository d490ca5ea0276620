#pragma once

#include <QColor>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QToolBar;
class SourceEditor;
class MainFrame;

// The nine element toolbars across the top of the frame, the two drop-down menus of the
// font size and heading buttons, and the tag commands behind their buttons and behind the
// matching "Insert" menu items. Every button is a QAction owned by the frame and named
// like its button, so frame->action("grasbutton") finds it.
class ElementToolbars : public QObject
{
    Q_OBJECT

  public:
    explicit ElementToolbars(MainFrame *frame);

    QToolBar *fonttoolbar = nullptr;
    QToolBar *intoolbar = nullptr;
    QToolBar *doctoolbar = nullptr;
    QToolBar *tabtoolbar = nullptr;
    QToolBar *froolbar = nullptr;
    QToolBar *linktoolbar = nullptr;
    QToolBar *formtoolbar = nullptr;
    QToolBar *listtoolbar = nullptr;
    QToolBar *Imagetoolbar = nullptr;

    QMenu *sizepopup = nullptr;
    QMenu *headerpopup = nullptr;

    // Top to bottom, left to right.
    QList<QToolBar *> toolbars() const;
    // Every button of the toolbars, in the order the document commands switch them.
    QList<QAction *> enablingOrder() const { return m_enablingOrder; }

    // The colour the font colour command offers next: its last choice, black at first.
    QColor fontColor() const { return m_fontColor; }

    void fontcolorbuttonClick();

  private:
    QToolBar *createToolbar(const char *name, const QString &caption);
    void wireTagCommands();
    // The active document's editor, or nullptr when no document is open.
    SourceEditor *activeEditor() const;

    MainFrame *m_frame;
    QList<QAction *> m_enablingOrder;
    QColor m_fontColor = Qt::black;
};
