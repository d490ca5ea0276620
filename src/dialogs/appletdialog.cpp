/*
 * Builds and edits Java APPLET elements. appletFragment writes a start tag that always carries
 * CODEBASE, CODE, ALT and NAME, adds HEIGHT and WIDTH only when they are not zero, and then writes
 * the PARAM lines and the end tag through a FragmentBuffer. In the dialog, Add stores each
 * parameter as a finished, escaped PARAM line, so fields(), setFields and the fragment all pass
 * parameters around as text. editAppletTag reads the start tag's attributes and the lines between
 * it and its end tag, then patches only the attributes that changed. It rewrites the content only
 * when the list of parameters differs from what was read.
 */
#include "dialogs/appletdialog.h"

#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/tagatcaret.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QString appletParameter(const QString &name, const QString &value)
{
    return QStringLiteral("<PARAM NAME=\"") + DialogKit::attributeText(name) + QStringLiteral("\" VALUE=\"") +
           DialogKit::attributeText(value) + QStringLiteral("\">");
}

QString appletFragment(const AppletFields &f)
{
    FragmentBuffer buffer;
    buffer.append(QStringLiteral("<APPLET CODEBASE=\"") + DialogKit::attributeText(f.base) +
                  QStringLiteral("\" CODE=\"") + DialogKit::attributeText(f.code) +
                  QStringLiteral("\" ALT=\"") + DialogKit::attributeText(f.alt) +
                  QStringLiteral("\" NAME=\"") + DialogKit::attributeText(f.name) + QLatin1Char('"'));
    // A zero height or width means no attribute at all, so a size of 0 can never be written.
    if (f.height != 0)
        buffer.append(QStringLiteral(" HEIGHT=\"%1\"").arg(f.height));
    if (f.width != 0)
        buffer.append(QStringLiteral(" WIDTH=\"%1\"").arg(f.width));
    buffer.append(QStringLiteral(">"));
    // The parameters go in as one added line: a break after the opening tag, then every
    // parameter line followed by its own break.
    QString parameters;
    for (const QString &p : f.parameters)
        parameters += p + QLatin1String("\r\n");
    buffer.addLine(parameters);
    buffer.append(QStringLiteral("</APPLET>"));
    return buffer.text();
}

// The dialog keeps a reference to the document for browse; both callers create the dialog on the
// stack while the document is in use.
AppletDialog::AppletDialog(ActiveDocument &doc, QWidget *parent)
    : ElementDialog(tr("JAVA applet insertion"), QStringLiteral("java.htm"), parent), m_doc(doc)
{
    setObjectName(QStringLiteral("java2frm"));
    auto *band = new QLabel(tr("Insert a JAVA applet"), this);
    band->setFrameShape(QFrame::Panel);
    band->setFrameShadow(QFrame::Sunken);
    band->setMargin(6);
    paintAsLabel(band);
    form()->addRow(band);

    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    m_code = edit("Edit1");
    m_code->setMinimumWidth(m_code->fontMetrics().averageCharWidth() * 32);
    auto *browse = new QPushButton(tr("B&rowse ..."), this);
    browse->setObjectName(QStringLiteral("Button1"));
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(browse);
    form()->addRow(label(tr("&Code:"), m_code), codeRow);
    m_base = edit("Edit2");
    form()->addRow(label(tr("Base &url:"), m_base), m_base);
    m_name = edit("Edit3");
    form()->addRow(label(tr("&Name:"), m_name), m_name);
    m_alt = edit("Edit4");
    form()->addRow(label(tr("&Alt:"), m_alt), m_alt);

    // Sizes without bounds, as applets may be given any whole number.
    m_height = new SpinEdit(0, 0, 0, this);
    m_height->setObjectName(QStringLiteral("SpinEdit1"));
    m_width = new SpinEdit(0, 0, 0, this);
    m_width->setObjectName(QStringLiteral("SpinEdit2"));
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_height, 1);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(label(tr("&Width:"), m_width));
    sizeRow->addWidget(m_width, 1);
    form()->addRow(label(tr("&Height:"), m_height), sizeRow);

    m_parameterName = edit("Edit5");
    m_parameterValue = edit("Edit6");
    auto *add = new QPushButton(tr("A&dd"), this);
    add->setObjectName(QStringLiteral("Button2"));
    auto *remove = new QPushButton(tr("D&elete"), this);
    remove->setObjectName(QStringLiteral("Button3"));
    m_parameters = new QListWidget(this);
    m_parameters->setObjectName(QStringLiteral("ListBox1"));
    m_parameters->setMinimumHeight(m_parameters->fontMetrics().height() * 5);
    // The caption over the parameter fields leads the keyboard to the list of parameters.
    form()->addRow(label(tr("&Parameters:"), m_parameters));

    auto *parameterFields = new QFormLayout;
    parameterFields->addRow(label(tr("Na&me:"), m_parameterName), m_parameterName);
    parameterFields->addRow(label(tr("&Value:"), m_parameterValue), m_parameterValue);
    auto *parameterButtons = new QHBoxLayout;
    parameterButtons->addStretch(1);
    parameterButtons->addWidget(add);
    parameterButtons->addWidget(remove);
    auto *parameters = new QVBoxLayout;
    parameters->addLayout(parameterFields);
    parameters->addLayout(parameterButtons);
    parameters->addWidget(m_parameters, 1);
    setContent(parameters);

    // With auto-default off, pressing Enter in a field presses the dialog's own default button
    // rather than Browse, Add or Delete.
    for (QPushButton *b : {browse, add, remove})
        b->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &AppletDialog::browse);
    connect(add, &QPushButton::clicked, this, &AppletDialog::addParameter);
    connect(remove, &QPushButton::clicked, this, &AppletDialog::deleteParameter);
}

void AppletDialog::browse()
{
    UserPrompts::FileRequest request;
    request.caption = tr("Open");
    QString relative;
    // The code field changes only when the picker reports success; a cancelled browse leaves the
    // typed text as it was.
    if (DialogKit::browseLinkedFile(m_doc, this, DialogKit::SaveFirstPrompt::A, request, &relative))
        m_code->setText(relative);
}

void AppletDialog::addParameter()
{
    // The list shows the final markup, so what the user sees is exactly what fields() copies out.
    // Both fields are cleared so the next parameter can be typed.
    m_parameters->addItem(appletParameter(m_parameterName->text(), m_parameterValue->text()));
    m_parameterName->clear();
    m_parameterValue->clear();
}

void AppletDialog::deleteParameter()
{
    const QList<QListWidgetItem *> chosen = m_parameters->selectedItems();
    // Deleting the item also removes it from the list widget. Only the first selected item is
    // removed, and nothing happens when no item is selected.
    if (!chosen.isEmpty())
        delete chosen.constFirst();
}

AppletFields AppletDialog::fields() const
{
    AppletFields f;
    f.code = m_code->text();
    f.base = m_base->text();
    f.name = m_name->text();
    f.alt = m_alt->text();
    f.height = m_height->textValue();
    f.width = m_width->textValue();
    for (int i = 0; i < m_parameters->count(); ++i)
        f.parameters << m_parameters->item(i)->text();
    return f;
}

// The fragment replaces the selection, so any selected text is dropped rather than wrapped.
void runAppletDialog(ActiveDocument &doc)
{
    if (!doc.isOpen())
        return;
    AppletDialog dlg(doc, doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    doc.replaceSelection(appletFragment(dlg.fields()));
}

void AppletDialog::setFields(const AppletFields &f)
{
    m_code->setText(f.code);
    m_base->setText(f.base);
    m_name->setText(f.name);
    m_alt->setText(f.alt);
    m_height->setValue(f.height);
    m_width->setValue(f.width);
    m_parameters->clear();
    m_parameters->addItems(f.parameters);
}

AppletFields appletFieldsFromTag(const StartTag &tag)
{
    AppletFields f;
    f.code = tag.value(u"code");
    f.base = tag.value(u"codebase");
    f.name = tag.value(u"name");
    f.alt = tag.value(u"alt");
    // A missing or unreadable size falls back to 0, which the fragment and the tag changes treat
    // as having no attribute.
    f.height = TagValues::number(tag, u"height", 0);
    f.width = TagValues::number(tag, u"width", 0);
    return f;
}

// The start tag is not consulted here: the attribute names are always written in upper case.
QList<AttributeChange> appletTagChanges(const StartTag &, const AppletFields &before, const AppletFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("CODEBASE"), before.base, after.base);
    edits.text(QStringLiteral("CODE"), before.code, after.code);
    edits.text(QStringLiteral("ALT"), before.alt, after.alt);
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.number(QStringLiteral("HEIGHT"), before.height, after.height, true);
    edits.number(QStringLiteral("WIDTH"), before.width, after.width, true);
    return edits.changes();
}

std::optional<TextReplacement> editAppletTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    // Content runs from the end of the start tag to the end tag. When no end tag is found,
    // contentEnd equals tag.end(), which gives empty content and no parameters.
    const int end = findEndTag(text, tag.end(), tag.name);
    const int contentEnd = end < 0 ? tag.end() : end;
    const QString content = text.mid(tag.end(), contentEnd - tag.end());
    AppletFields fields = appletFieldsFromTag(tag);
    fields.parameters = contentLines(content);
    AppletDialog dlg(doc, doc.dialogParent());
    dlg.setFields(fields);
    // The before value is taken from the dialog instead of from fields, so that both sides pass
    // through the same widgets and an untouched dialog compares equal.
    const AppletFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const AppletFields after = dlg.fields();
    TextReplacement r = patchedTag(text, tag, appletTagChanges(tag, before, after));
    // Unchanged parameters keep the original content exactly, including spacing and any other
    // markup in it; otherwise the content is rebuilt from the lines.
    r.text += after.parameters == before.parameters ? content : contentFromLines(after.parameters, true);
    // The replacement spans the start tag and its content but stops before the end tag, which
    // stays in place.
    r.length = contentEnd - tag.offset;
    return r;
}
