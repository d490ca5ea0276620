#pragma once

#include "framefixture.h"

#include <QAbstractButton>

#include <functional>

// A real frame offscreen with one empty new document, whose element dialogs are run from the
// frame's own buttons and menu items and filled by their fields' object names.
struct DialogFixture : DocFixture {
    ScriptedPrompts &prompts = env.prompts;

    DialogFixture() { setText(QString()); } // not the standard new page: each test writes what it needs

    // Replaces the whole text (a "\n" becomes CR LF) and selects length characters from caret.
    void setText(const QString &text, int caret = 0, int length = 0)
    {
        DocFixture::setText(text, caret);
        ed->setSelectionLength(length);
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

    template <class T> static T *field(QDialog *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no field %s", name);
        return w;
    }
};
