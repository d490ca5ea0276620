#pragma once

#include <QSpinBox>

// A whole-number field of the dialogs and the new page wizard. Stepping, setting and leaving the
// field keep the value inside [minimum, maximum]; minimum == maximum (both 0) means no range at all, any whole number,
// negatives included. Text that is not a whole number reads as the minimum (0 when unbounded).
class SpinEdit : public QSpinBox
{
    Q_OBJECT
  public:
    SpinEdit(int minimum, int maximum, int value, QWidget *parent = nullptr);

    // True when the field was made without a range.
    bool isUnbounded() const { return m_unbounded; }
    // The value the current text stands for under the rules above, without waiting for the
    // field to lose the focus.
    int textValue() const;
    // Shows a measured value (a picture's size): the maximum grows to hold a larger one, so it is
    // shown as measured; values typed by hand keep the range the field was made with unless a
    // measurement widened it.
    void setMeasuredValue(int value);

  protected:
    void fixup(QString &input) const override;

  private:
    int interpret(const QString &text) const;
    bool m_unbounded = false;
    int m_designedMaximum = 0;
};
