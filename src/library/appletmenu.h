#pragma once

#include "library/appletmenustate.h"

#include <QFrame>
#include <QList>

class QLabel;

// The column of applet names under their headings. A name lights up teal under the mouse and
// goes back to maroon once the mouse crosses the column's background; headings never change.
// A click on a name, or Space while it has the keyboard focus, chooses it.
class AppletMenu : public QFrame
{
    Q_OBJECT
  public:
    explicit AppletMenu(QWidget *parent = nullptr);

    // The applets' labels, in catalogue order.
    const QList<QLabel *> &appletLabels() const { return m_applets; }
    const AppletMenuState &state() const { return m_state; }

  signals:
    // index into the catalogue's applets, counted across the headings
    void appletClicked(int index);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void showState();

    QList<QLabel *> m_applets;
    AppletMenuState m_state;
};
