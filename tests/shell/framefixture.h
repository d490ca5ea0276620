#pragma once

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QPointer>
#include <QTest>

// A real frame, shown offscreen and active, in a fresh test world.
struct FrameFixture
{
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
    void stop()
    {
        delete frame.data();
    }
    // Ends this frame as the user would and starts a new one on the same settings.
    void restart()
    {
        stop();
        start();
    }
    DocumentWindow *active() const { return frame->activeDocument(); }
    QString panel(int i) const { return frame->statusPanel(i); }
};
