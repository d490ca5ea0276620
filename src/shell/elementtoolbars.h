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
    QToolBar *fontBar() const { return m_fontBar; }
    QToolBar *textFormatBar() const { return m_textFormatBar; }
    QToolBar *documentBar() const { return m_documentBar; }
    QToolBar *tablesBar() const { return m_tablesBar; }
    QToolBar *framesBar() const { return m_framesBar; }
    QToolBar *linksBar() const { return m_linksBar; }
    QToolBar *formsBar() const { return m_formsBar; }
    QToolBar *listsBar() const { return m_listsBar; }
    QToolBar *multimediaBar() const { return m_multimediaBar; }
    QMenu *sizeMenu() const { return m_sizeMenu; }
    QMenu *headingMenu() const { return m_headingMenu; }
    explicit ElementToolbars(MainFrame *frame);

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

    MainFrame *m_frame;
    QList<QAction *> m_enablingOrder;
    QColor m_fontColor = Qt::black;

  private:
    QToolBar *m_fontBar = nullptr;
    QToolBar *m_textFormatBar = nullptr;
    QToolBar *m_documentBar = nullptr;
    QToolBar *m_tablesBar = nullptr;
    QToolBar *m_framesBar = nullptr;
    QToolBar *m_linksBar = nullptr;
    QToolBar *m_formsBar = nullptr;
    QToolBar *m_listsBar = nullptr;
    QToolBar *m_multimediaBar = nullptr;
    QMenu *m_sizeMenu = nullptr;
    QMenu *m_headingMenu = nullptr;
};
