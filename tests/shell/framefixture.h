#pragma once

#include "document/mdiedit.h"
#include "document/tplusmemo.h"
#include "shell/mdiframe.h"
#include "testenv.h"

#include <QPointer>
#include <QTest>

// A real frame, shown offscreen and active, in a fresh test world.
struct FrameFixture
{
    TestEnv env;
    QPointer<Tframeform> frame;

    FrameFixture() { start(); }
    ~FrameFixture() { stop(); }

    void start()
    {
        frame = new Tframeform;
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
    TEditForm *active() const { return frame->activeDocument(); }
    QString panel(int i) const { return frame->statusPanel(i); }
};
