#pragma once

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <functional>

// A real frame offscreen with one new document, whose element dialogs are run from the
// frame's own buttons and menu items and filled by their fields' object names.
struct DialogFixture
{
    TestEnv env;
    ScriptedPrompts &prompts = env.prompts;
    QPointer<MainFrame> frame;
    DocumentWindow *doc = nullptr;
    SourceEditor *ed = nullptr;

    DialogFixture()
    {
        frame = new MainFrame;
        frame->show();
        QApplication::setActiveWindow(frame);
        (void)QTest::qWaitForWindowActive(frame);
        doc = frame->newDocument();
        ed = doc->editor();
        setText(QString()); // not the standard new page: each test writes what it needs
    }
    ~DialogFixture() { delete frame.data(); }

    // Replaces the whole text (a "\n" becomes CR LF) and selects length characters from caret.
    void setText(const QString &text, int caret = 0, int length = 0)
    {
        QString t = text;
        t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        ed->loadUtf8(t.toUtf8());
        ed->setModified(false);
        ed->setCaretOffset(caret);
        ed->setSelectionLength(length);
    }
    // The editor's text with CR LF shown as "\n".
    QString text() const
    {
        QString t = ed->wholeText();
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return t;
    }

    // Triggers the command; when its dialog comes up it is shown, filled and closed with the
    // named button. Returns the dialog's class name ("" when none came up).
    QString run(const char *command, const std::function<void(QDialog *)> &fill = {},
                const char *closeWith = "okButton")
    {
        const QString close = QLatin1String(closeWith);
        prompts.dialogAnswers << [fill, close](QDialog *dialog) {
            dialog->show();
            if (fill)
                fill(dialog);
            if (auto *button = dialog->findChild<QAbstractButton *>(close))
                button->click();
            return dialog->result();
        };
        const int before = int(prompts.dialogs.size());
        QAction *action = frame->action(QLatin1String(command));
        if (!action)
            return QString();
        action->trigger();
        return prompts.dialogs.size() > before ? prompts.dialogs.last() : QString();
    }

    template<class T>
    static T *field(QDialog *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no field %s", name);
        return w;
    }
};
