#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QAction;
class QStyle;
class QToolBar;
class QToolButton;
class MainFrame;

// The nine element toolbars as the user arranges them: the "Show toolbar" items that show
// and hide them, the caption and close box a toolbar carries while it floats, and the
// layout kept under the toolbar registry key from one run to the next.
class ToolbarLayout : public QObject
{
    Q_OBJECT

  public:
    ToolbarLayout(MainFrame *frame, const QList<QToolBar *> &toolbars);
    ~ToolbarLayout() override;

    QList<QToolBar *> toolbars() const { return m_toolbars; }
    // The "Show toolbar" item of a toolbar, and the reverse.
    QAction *item(QToolBar *bar) const { return m_items.value(bar); }
    QToolBar *toolbar(QAction *item) const { return m_items.key(item); }
    // The button that closes the toolbar while it floats.
    QToolButton *closeBox(QToolBar *bar) const { return m_closeBoxes.value(bar); }

    // A "Show toolbar" item chosen: what is on screen decides, not the check mark.
    void toggle(QAction *item);
    // The close box of a floating toolbar: the toolbar goes, then its item loses its mark.
    void closeToolbar(QToolBar *bar);
    // Each item checked exactly while its toolbar is shown.
    void updateCheckMarks();

    // Rows, places, floating positions and visibility of the element toolbars.
    QByteArray saveLayout() const;
    // False when the layout cannot be read; every toolbar then keeps its place.
    bool restoreLayout(const QByteArray &layout);
    // The same under the toolbar registry key.
    void store() const;
    bool load();

  private:
    void floatingChanged(QToolBar *bar, bool floating);
    void keepOnScreen(QToolBar *bar);

    MainFrame *m_frame;
    QList<QToolBar *> m_toolbars;
    // The caption and close box items of each toolbar, shown only while it floats.
    QHash<QToolBar *, QList<QAction *>> m_floatingItems;
    QHash<QToolBar *, QAction *> m_items;
    QHash<QToolBar *, QToolButton *> m_closeBoxes;
    QStyle *m_captionStyle = nullptr;
};
