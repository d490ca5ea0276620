#pragma once

#include "dialogs/elementdialog.h"
#include "framefixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

// Filling a dialog by its fields' object names, as a user would, then pressing OK.
namespace DialogTesting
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

inline void run(DocFixture &f, const char *command)
{
    QAction *a = f.frame->action(QLatin1String(command));
    if (!a)
        qFatal("no command %s", command);
    a->trigger();
}

} // namespace DialogTesting
