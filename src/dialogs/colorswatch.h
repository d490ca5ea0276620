#pragma once

#include <QColor>
#include <QObject>
#include <QToolButton>

// The colour dialog shared by all colour fields of one dialog opening: it opens on the colour
// last confirmed in it (black at first), not on the clicked field's colour.
class ColorChooser : public QObject
{
    Q_OBJECT
  public:
    explicit ColorChooser(QObject *parent);
    // Asks through the program's prompts; false (and *color untouched) when cancelled.
    bool choose(QWidget *parent, QColor *color);
    QColor lastColor() const { return m_last; }

  private:
    QColor m_last = Qt::black;
};

// A colour field: a small button filled with its colour. A click asks the shared chooser;
// a confirmed colour becomes the field's, a cancel keeps it.
class ColorSwatch : public QToolButton
{
    Q_OBJECT
  public:
    ColorSwatch(ColorChooser *chooser, const QColor &initial, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

  signals:
    void colorChanged(const QColor &color);

  private:
    void pick();
    void updateLook();

    ColorChooser *m_chooser;
    QColor m_color;
};
