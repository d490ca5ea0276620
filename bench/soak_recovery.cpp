// Crash-recovery soak driver; scripts/soak-recovery.sh runs it.
//
//   soak_recovery type <dir> <log> <seed>      types into a real document window at random
//       moments until it is killed, appending "<ms since epoch> <text as base64>" to the log
//       after every key;
//   soak_recovery recover <dir> <log> <kill-ms>  starts again, answers the recovery dialog with
//       Recover, finds the recovered text in the log and prints how much typing was lost.
//
// The journals land where the program keeps them (the XDG data folder the script chooses);
// the settings and resource root are <dir>.
#include "core/appinfo.h"
#include "core/services.h"
#include "document/documentwindow.h"
#include "document/recoverydialog.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace
{

void useWorld(const QString &dir)
{
    QApplication::setApplicationName(QLatin1String(AppInfo::Name));
    QDir(dir).mkpath(QStringLiteral("data"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir + QStringLiteral("/registry"));
    Services::setResourceRoot(dir);
}

int typeUntilKilled(const QString &logPath, quint32 seed)
{
    static ScriptedPrompts prompts;
    Services::setPrompts(&prompts);
    auto *frame = new MainFrame;
    frame->show();
    DocumentWindow *doc = frame->newDocument();
    SourceEditor *editor = doc->editor();
    editor->setFocus();
    editor->setCaretOffset(editor->textLength() / 2);

    static QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return 1;
    auto record = [editor] {
        log.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' +
                  editor->utf8Text().toBase64() + '\n');
    };
    record();

    static QRandomGenerator random(seed);
    auto *timer = new QTimer(frame);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, frame, [=] {
        const quint32 roll = random.bounded(100);
        if (roll < 6) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(editor, &press);
        } else if (roll < 10) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(editor, &press);
        } else if (roll < 13) {
            editor->replaceSelection(QStringLiteral("\u00e9\u20ac"));
        } else {
            const QChar c(roll < 25 ? ' ' : 'a' + random.bounded(26));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
        record();
        // Bursts of fast typing and pauses.
        timer->start(random.bounded(100) < 90 ? random.bounded(5, 60) : random.bounded(200, 1500));
    });
    timer->start(50);
    return QApplication::exec();
}

int recoverAndCompare(const QString &logPath, qint64 killMs)
{
    ScriptedPrompts prompts;
    prompts.dialogAnswers << [](QDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("recoverButton"))->click();
        return dialog->result();
    };
    Services::setPrompts(&prompts);
    MainFrame frame;
    const int opened = offerRecovery(frame);

    QList<qint64> times;
    QList<QByteArray> texts;
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const int space = line.indexOf(' ');
        if (space > 0) {
            times << line.left(space).toLongLong();
            texts << QByteArray::fromBase64(line.mid(space + 1));
        }
    }
    if (texts.isEmpty()) {
        std::printf("no keys were logged\n");
        return 1;
    }
    // Nothing offered: no change had reached the journal, the text is the first one logged.
    const QByteArray recovered = opened == 1 ? frame.activeDocument()->editor()->utf8Text() : texts.first();
    qsizetype match = -1;
    for (qsizetype i = texts.size() - 1; i >= 0 && match < 0; --i)
        if (texts.at(i) == recovered)
            match = i;
    for (DocumentWindow *doc : frame.documents())
        doc->editor()->setModified(false);
    if (opened > 1 || match < 0) {
        std::printf("MISMATCH: %d documents recovered, text found in the log: %s\n", opened,
                    match < 0 ? "no" : "yes");
        return 3;
    }
    const qsizetype last = texts.size() - 1;
    const qint64 lostKeys = last - match;
    const qint64 lostMs = lostKeys > 0 ? killMs - times.at(match + 1) : 0;
    std::printf(
        "keys typed %lld (the last %lld ms before the kill), recovered %lld, lost %lld keys, oldest lost "
        "key %lld ms before the kill\n",
        static_cast<long long>(last), static_cast<long long>(killMs - times.at(last)),
        static_cast<long long>(match), static_cast<long long>(lostKeys), static_cast<long long>(lostMs));
    return lostMs <= 1000 ? 0 : 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 5 || (args.at(1) != QLatin1String("type") && args.at(1) != QLatin1String("recover"))) {
        std::fprintf(stderr,
                     "usage: soak_recovery type <dir> <log> <seed> | recover <dir> <log> <kill-ms>\n");
        return 64;
    }
    useWorld(args.at(2));
    if (args.at(1) == QLatin1String("type"))
        return typeUntilKilled(args.at(3), args.at(4).toUInt());
    return recoverAndCompare(args.at(3), args.at(4).toLongLong());
}
