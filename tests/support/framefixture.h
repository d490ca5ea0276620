#pragma once

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

// A real frame, shown offscreen and active, in a fresh test world.
struct FrameFixture {
    TestEnv env;
    QPointer<MainFrame> frame;

    FrameFixture() { start(); }
    ~FrameFixture() { stop(); }

    void start()
    {
        frame = new MainFrame;
        frame->show();
        QApplication::setActiveWindow(frame);
        (void)QTest::qWaitForWindowActive(frame);
    }
    void stop() { delete frame.data(); }
    // Ends this frame as the user would and starts a new one on the same settings.
    void restart()
    {
        stop();
        start();
    }
    DocumentWindow *active() const { return frame->activeDocument(); }
    QString panel(int i) const { return frame->statusPanel(i); }
};

// The same frame holding one new document whose editor has the focus.
struct DocFixture : FrameFixture {
    DocumentWindow *doc = nullptr;
    SourceEditor *ed = nullptr;

    DocFixture()
    {
        doc = frame->newDocument();
        ed = doc->editor();
        ed->setFocus();
    }

    // Replaces the whole text (line breaks written as "\n" become CR LF), puts the caret at
    // an offset and selects length characters from it.
    void setText(const QString &text, int caret = 0, int length = 0)
    {
        QString t = text;
        t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        ed->loadUtf8(t.toUtf8());
        ed->setModified(false);
        ed->setCaretOffset(caret);
        if (length)
            ed->setSelectionLength(length);
    }
    // The editor's text as it stands, CR LF breaks included.
    QString rawText() const { return ed->wholeText(); }
    // Triggers a command of the frame by its object name.
    void trigger(const char *command)
    {
        QAction *a = frame->action(QLatin1String(command));
        if (!a)
            qFatal("no command %s", command);
        a->trigger();
    }
    // The editor's text with CR LF shown as "\n".
    QString text() const
    {
        QString t = ed->wholeText();
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return t;
    }
    static QWidget *focus() { return QApplication::focusWidget(); }
    // Real key presses, each sent where the keyboard focus is at that moment.
    static void type(const QString &chars)
    {
        for (QChar c : chars)
            QTest::keyClick(focus(), c.toLatin1());
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, mods);
    }
};
