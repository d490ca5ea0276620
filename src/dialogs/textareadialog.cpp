/*
 * Dialog for a multi-line text box, with form rows for the name, line count, width and default
 * text. fields() gathers these into TextAreaFields, which runTextAreaDialog passes to
 * textAreaPieces and inserts into the document. setFields fills the widgets back from such fields,
 * so an existing box can be shown with its values.
 */
#include "dialogs/textareadialog.h"

#include "core/services.h"
#include "core/typedtext.h"
#include "dialogs/elementparts.h"
#include "dialogs/spinedit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ElementParts;

TextAreaDialog::TextAreaDialog(QWidget *parent)
    : ElementDialog(tr("Multiline text box"), QStringLiteral("mtextbox.htm"), parent)
{
    // A default-constructed TextAreaFields gives both spin boxes their starting values; each
    // accepts 1 to 1000.
    const TextAreaFields d;
    form()->addRow(explanation(tr("Multiline textbox allows to enter comments, questions, etc.")));
    m_name = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Box name:"), m_name), m_name);
    m_lines = named(new SpinEdit(1, 1000, d.lines), "SpinEdit1");
    form()->addRow(label(tr("&Lines:"), m_lines), m_lines);
    m_width = named(new SpinEdit(1, 1000, d.width), "SpinEdit2");
    form()->addRow(label(tr("Box &width:"), m_width), m_width);
    m_text = named(new QPlainTextEdit, "Memo1");
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setTabChangesFocus(true);
    // Tall enough for five lines of the editor's font plus 12 pixels.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 5 + 12);
    form()->addRow(label(tr("&Default text:"), m_text), m_text);
}

TextAreaFields TextAreaDialog::fields() const
{
    return {m_name->text(), m_lines->value(), m_width->value(), typedText(*m_text->document())};
}

void runTextAreaDialog(ActiveDocument &doc)
{
    TextAreaDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        insertPieces(doc, textAreaPieces(dlg.fields(), doc.pageKind()));
}

void TextAreaDialog::setFields(const TextAreaFields &f)
{
    m_name->setText(f.name);
    m_lines->setValue(f.lines);
    m_width->setValue(f.width);
    QString text = f.defaultText;
    // The replace works on a local copy; it turns each CR LF into a single LF before the text goes
    // into the editor.
    m_text->setPlainText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}
