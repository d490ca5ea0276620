#pragma once

#include "framefixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

// Driving the program's modal windows as a user would: fields found by their object names,
// filled, then a button pressed.
namespace DialogDriver
{

template <class W> W *field(QDialog *d, const char *name)
{
    W *w = d->findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no field %s in %s", name, d->metaObject()->className());
    return w;
}

inline void setText(QDialog *d, const char *name, const QString &text)
{
    if (auto *memo = d->findChild<QPlainTextEdit *>(QLatin1String(name)))
        memo->setPlainText(text);
    else
        field<QLineEdit>(d, name)->setText(text);
}

// Typed into the number field, as the user would; OK takes what was typed.
inline void setNumber(QDialog *d, const char *name, int value)
{
    auto *spin = field<QSpinBox>(d, name);
    auto *edit = spin->findChild<QLineEdit *>();
    spin->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
}

inline void click(QDialog *d, const char *name)
{
    field<QAbstractButton>(d, name)->click();
}

// A scripted answer for the next modal window: fill it, then press the given button.
inline std::function<int(QDialog *)> answer(std::function<void(QDialog *)> fill,
                                            const char *button = "okButton")
{
    return [fill, button](QDialog *d) {
        d->show();
        if (fill)
            fill(d);
        click(d, button);
        const int result = d->result();
        d->hide();
        return result;
    };
}

} // namespace DialogDriver

// A real frame with one empty document whose dialogs are run from the frame's own buttons
// and menu items.
struct DialogFixture : DocFixture {
    ScriptedPrompts &prompts = env.prompts;

    DialogFixture() { setText(QString()); } // not the standard new page: each test writes what it needs

    template <class T> static T *field(QDialog *dialog, const char *name)
    {
        return DialogDriver::field<T>(dialog, name);
    }

    // Triggers the command; when its dialog comes up it is shown, filled and closed with the
    // named button. Returns the dialog's class name ("" when none came up).
    QString run(const char *command, const std::function<void(QDialog *)> &fill = {},
                const char *closeWith = "okButton")
    {
        prompts.dialogAnswers << DialogDriver::answer(fill, closeWith);
        const int before = int(prompts.dialogs.size());
        trigger(command);
        return prompts.dialogs.size() > before ? prompts.dialogs.last() : QString();
    }

    // Triggers the command with the test acting in the shown window and closing it itself;
    // a window still open afterwards counts as cancelled.
    void act(const char *command, std::function<void(QDialog *)> act)
    {
        prompts.dialogAnswers << [act](QDialog *d) {
            d->setResult(-1);
            d->show();
            (void)QTest::qWaitForWindowExposed(d);
            act(d);
            const int r = d->isVisible() ? QDialog::Rejected : d->result();
            d->hide();
            return r;
        };
        trigger(command);
    }
};
