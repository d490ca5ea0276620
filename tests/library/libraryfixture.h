#pragma once

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

// A real frame, shown offscreen, holding one document, in a fresh test world whose resource
// root the test fills with its own small library files.
struct LibraryFixture
{
    TestEnv env;
    QPointer<MainFrame> frame;
    DocumentWindow *doc = nullptr;
    SourceEditor *ed = nullptr;

    LibraryFixture()
    {
        frame = new MainFrame;
        frame->show();
        QApplication::setActiveWindow(frame);
        (void)QTest::qWaitForWindowActive(frame);
        doc = frame->newDocument();
        ed = doc->editor();
    }
    ~LibraryFixture() { delete frame.data(); }

    // Whole text (line breaks written "\n" become CR LF), then a selection.
    void setText(const QString &text, int selStart = 0, int selLength = 0)
    {
        QString t = text;
        t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        ed->loadUtf8(t.toUtf8());
        ed->setModified(false);
        ed->setCaretOffset(selStart);
        ed->setSelectionLength(selLength);
    }
    QString text() const { return ed->wholeText(); }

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
