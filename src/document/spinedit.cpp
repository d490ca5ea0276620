/*
 * Provides an integer spin box that treats a zero-zero range as unbounded and reads typed text
 * leniently. interpret() is the single parser: textValue() applies it to the live text and fixup()
 * to rejected input. setMeasuredValue() may raise the maximum above the range set at construction.
 */
#include "document/spinedit.h"

#include <QLineEdit>

#include <limits>

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget *parent) : QSpinBox(parent)
{
    // Both limits zero marks the field unbounded, so it gets the whole int range. Any other pair
    // is ordered first, so (10, 1) gives the range 1 to 10.
    if (minimum == 0 && maximum == 0) {
        m_unbounded = true;
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    } else {
        setRange(qMin(minimum, maximum), qMax(minimum, maximum));
    }
    // Recorded after setRange, so setMeasuredValue can widen the maximum for a large value but
    // never shrinks it below this.
    m_designedMaximum = this->maximum();
    setValue(value);
    setAccelerated(true);
}

int SpinEdit::interpret(const QString &text) const
{
    QString t = text.trimmed();
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t = t.mid(prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    t = t.trimmed();
    bool ok = false;
    // Plain C-style digits are tried first. Only if that fails is the widget's locale tried, which
    // can accept its own number formatting.
    qlonglong v = t.toLongLong(&ok);
    if (!ok)
        v = locale().toLongLong(t, &ok);
    if (!ok)
        return m_unbounded ? 0 : minimum();
    // Clamping in 64 bits keeps out-of-range text from overflowing int: "99999999999" in a field
    // of 0 to 100 gives 100.
    return int(qBound(qlonglong(minimum()), v, qlonglong(maximum())));
}

int SpinEdit::textValue() const
{
    return interpret(lineEdit()->text());
}

void SpinEdit::setMeasuredValue(int value)
{
    setMaximum(qMax(m_designedMaximum, value));
    setValue(value);
}

void SpinEdit::fixup(QString &input) const
{
    // Rejected text is replaced by the normalized text of the value it reads as, so leaving the
    // field never keeps an unreadable entry.
    input = textFromValue(interpret(input));
}
