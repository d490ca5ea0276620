/*
 * Reads a library text file relative to the resource folder, decodes it, normalises its line
 * breaks to CR LF, and shows it in a text box; a failure is reported in an error prompt instead.
 * The same CR LF conversion turns an editor's text back into what the dialogs insert, so text read
 * and text inserted share one break style. libraryButtons gives each library dialog the same OK,
 * Cancel and Help row.
 */
#include "library/librarytext.h"

#include "core/services.h"
#include "core/textcodec.h"
#include "core/typedtext.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

// Each lone CR, lone LF or CR LF pair becomes one CR LF, so "a\rb\nc\r\nd" gives
// "a\r\nb\r\nc\r\nd". The reserve allows one extra character per 32 for the added CRs; the string
// grows past that if lines are shorter.
QString withCrLfBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            // Skipping the LF after a CR keeps a CR LF pair from becoming two breaks.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

LibraryText readLibraryText(const QString &relativePath)
{
    LibraryText result;
    const QString path = Services::resourcePath(relativePath);
    const QFileInfo info(path);
    QFile file(path);
    // A folder opens on some systems; it is no script either way.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        // The reason is picked in this order: a folder, then a missing file, and only then the
        // file's own error text.
        const QString reason =
            info.isDir()     ? QCoreApplication::translate("LibraryText", "It is a folder, not a file.")
            : !info.exists() ? QCoreApplication::translate("LibraryText", "The file does not exist.")
                             : file.errorString();
        result.error = QCoreApplication::translate("LibraryText", "Cannot open file %1\n%2")
                           .arg(QDir::toNativeSeparators(path), reason);
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A failure is detected from the file's error state, not from the bytes returned, because an
    // empty file also gives no bytes.
    if (file.error() != QFileDevice::NoError) {
        result.error = QCoreApplication::translate("LibraryText", "Cannot read file %1\n%2")
                           .arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    // ok is set only on this path, and error stays empty here.
    result.ok = true;
    result.text = withCrLfBreaks(decodeText(bytes).text);
    return result;
}

QString textWithCrLfBreaks(const QTextDocument &document)
{
    return withCrLfBreaks(typedText(document));
}

bool showLibraryText(QPlainTextEdit *box, const QString &relativePath)
{
    const LibraryText file = readLibraryText(relativePath);
    if (!file.ok) {
        // The prompt is parented to the box's window, and the box keeps its previous text.
        Services::prompts().error(box->window(), file.error);
        // false lets callers stop a sequence of loads, as chooseApplet does after a failed
        // description.
        return false;
    }
    box->setPlainText(file.text);
    return true;
}

QDialogButtonBox *libraryButtons(QDialog *dialog, const std::function<void()> &help)
{
    auto *buttons = new QDialogButtonBox(dialog);
    const struct {
        QDialogButtonBox::StandardButton kind;
        const char *name;
        const char *text;
    } rows[] = {
        {QDialogButtonBox::Ok, "BitBtn1", QT_TRANSLATE_NOOP("LibraryDialog", "OK")},
        {QDialogButtonBox::Cancel, "BitBtn2", QT_TRANSLATE_NOOP("LibraryDialog", "Cancel")},
        {QDialogButtonBox::Help, "BitBtn3", QT_TRANSLATE_NOOP("LibraryDialog", "Help")},
    };
    // Each standard button takes the platform's usual place in the row; its text is then replaced
    // by the LibraryDialog translation.
    for (const auto &row : rows) {
        QPushButton *button = buttons->addButton(row.kind);
        button->setObjectName(QLatin1String(row.name));
        button->setText(QCoreApplication::translate("LibraryDialog", row.text));
    }
    // OK is the default button, so Enter accepts the dialog unless the focused widget takes Enter
    // itself.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Help neither accepts nor rejects; it only runs the callback, with the dialog as the
    // connection's context.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog, help);
    return buttons;
}
