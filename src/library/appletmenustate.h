#pragma once

#include <QList>

// Which applet names of the applet column are lit. The column acts as a menu whose lit mark
// follows the mouse: pointing at a name lights it, and only pointing at the column's
// background between names puts every name out again. So a name stays lit while the mouse
// rests on it, and a quick move that never touches the background lights a second name
// before the first goes out.
class AppletMenuState
{
  public:
    explicit AppletMenuState(int count) : m_lit(count, false) {}

    void pointAtApplet(int index);
    void pointAtBackground();
    bool isLit(int index) const { return index >= 0 && index < m_lit.size() && m_lit.at(index); }
    // The applet whose texts the dialog shows, -1 until one is clicked.
    void choose(int index);
    int chosen() const { return m_chosen; }

  private:
    QList<bool> m_lit;
    int m_chosen = -1;
};
