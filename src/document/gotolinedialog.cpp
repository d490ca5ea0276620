/*
 * A modal prompt for a line number, optionally followed by a column, checked against the
 * document's line count as the user types. The constructor builds the widgets and connects text
 * edits to check(), which runs the static parse() and enables OK only for a valid answer. target()
 * gives the caller the same parse of the final text.
 */
#include "document/gotolinedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

GoToLineDialog::GoToLineDialog(int lineCount, int currentLine, QWidget *parent)
    : QDialog(parent), m_lineCount(lineCount)
{
    setObjectName(QStringLiteral("gotolinedialog"));
    setWindowTitle(tr("Go to line"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Line (1 - %1), or line:column:").arg(lineCount), this);
    // Starts with the current line, selected below so that typing replaces it.
    m_edit = new QLineEdit(QString::number(currentLine), this);
    m_edit->setObjectName(QStringLiteral("linenumber"));
    m_edit->selectAll();
    label->setBuddy(m_edit);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("linenote"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::textChanged, this, &GoToLineDialog::check);
    // Runs once before any edit so the OK button and note already match the starting text.
    check();
}

GoToLineDialog::Target GoToLineDialog::parse(const QString &text, int lineCount)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,9})\\s*(?::\\s*(\\d{1,9})\\s*)?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    const int line = m.captured(1).toInt();
    // A missing column means column 1; the column has no upper bound here.
    const int column = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    if (line < 1 || line > lineCount || column < 1)
        return {};
    return {line, column};
}

GoToLineDialog::Target GoToLineDialog::target() const
{
    return parse(m_edit->text(), m_lineCount);
}

void GoToLineDialog::check()
{
    const bool ok = target().line > 0;
    m_ok->setEnabled(ok);
    // The note stays empty for a blank field, so clearing it disables OK without a message.
    m_note->setText(ok || m_edit->text().trimmed().isEmpty()
                        ? QString()
                        : tr("Give a line from 1 to %1, and a column from 1 after a colon.").arg(m_lineCount));
}
