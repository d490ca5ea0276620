#pragma once

#include "framefixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>

#include <functional>

// A real frame holding one document, in a fresh test world whose resource root the test
// fills with its own small library files.
struct LibraryFixture : DocFixture {
    // Whole text (line breaks written "\n" become CR LF), then a selection.
    void putText(const QString &text, int selStart = 0, int selLength = 0)
    {
        setText(text, selStart);
        ed->setSelectionLength(selLength);
    }
    // The editor's text as it stands, CR LF breaks included.
    QString rawText() const { return ed->wholeText(); }

    // Runs the dialog of a menu item, with the test acting in the shown window; the window's
    // result (set by clicking its buttons) is what the frame sees.
    void run(const char *menuItem, std::function<void(QDialog *)> act)
    {
        env.prompts.dialogAnswers << [act](QDialog *d) {
            d->setResult(-1);
            d->show();
            (void)QTest::qWaitForWindowExposed(d);
            act(d);
            const int r = d->isVisible() ? QDialog::Rejected : d->result();
            d->hide();
            return r;
        };
        frame->action(QLatin1String(menuItem))->trigger();
    }

    static void click(QDialog *d, const char *button)
    {
        auto *b = d->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};
