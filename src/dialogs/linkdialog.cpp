/*
 * Builds a link tag around the selected text and edits links already in a page. LinkDialog
 * collects an address, a protocol choice that only resets the address to that protocol's prefix,
 * an optional frame target and an optional status-bar message. linkFragment turns these fields
 * into one line of HTML5 or classic markup. For editing, linkFieldsFromTag reads the fields back
 * from a start tag, editTagInDialog shows the dialog, and linkTagChanges lists changes only for
 * the fields that differ. statusMessageLiteral and readStatusScript convert the status message in
 * opposite directions, so a change to one must be matched in the other.
 */
#include "dialogs/linkdialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "dialogs/fragmentbuffer.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

QString linkProtocolPrefix(LinkProtocol protocol)
{
    switch (protocol) {
    case LinkProtocol::None:
        return QString();
    case LinkProtocol::Http:
        return QStringLiteral("Http://");
    case LinkProtocol::Email:
        return QStringLiteral("mailto:");
    case LinkProtocol::Ftp:
        return QStringLiteral("Ftp://");
    case LinkProtocol::News:
        return QStringLiteral("News:");
    case LinkProtocol::Gopher:
        return QStringLiteral("Gopher://");
    case LinkProtocol::Telnet:
        return QStringLiteral("Telnet://");
    }
    // Reached only for a value outside the enumerators, such as an integer cast past Telnet.
    return QString();
}

QString statusMessageLiteral(const QString &message)
{
    QString s;
    s.reserve(message.size());
    // Example: It's "a\b" becomes It\'s &quot;a\\b&quot;, which fits inside a single-quoted script
    // string inside a double-quoted attribute.
    for (QChar c : message) {
        if (c == QLatin1Char('\\'))
            s += QLatin1String("\\\\");
        else if (c == QLatin1Char('\''))
            s += QLatin1String("\\'");
        else if (c == QLatin1Char('"'))
            s += QLatin1String("&quot;");
        else if (c == QLatin1Char('&'))
            s += QLatin1String("&amp;");
        else
            s += c;
    }
    return s;
}

QString linkFragment(const LinkFields &f, const QString &selectedText, PageKind kind)
{
    if (kind == PageKind::Html5) {
        QString tag = QStringLiteral("<a href=\"") + Html5Markup::urlValue(f.address) + QLatin1Char('"');
        // HTML5 writes target only when the box is on and the name is non-empty. The classic
        // branch below writes it whenever the box is on, even as target="".
        if (f.frameTarget && !f.target.isEmpty())
            tag += QStringLiteral(" target=\"") + Html5Markup::attributeValue(f.target) + QLatin1Char('"');
        if (f.mouseOver)
            tag += QStringLiteral(" onmouseover=\"window.status='") + statusMessageLiteral(f.message) +
                   QStringLiteral("'; return true;\" onmouseout=\"window.status=''\"");
        return tag + QLatin1Char('>') + selectedText + QStringLiteral("</a>");
    }
    // The optional attributes continue one line, target first.
    FragmentBuffer attributes;
    if (f.frameTarget)
        attributes.append(QStringLiteral(" target=\"") + DialogKit::attributeText(f.target) +
                          QLatin1Char('"'));
    if (f.mouseOver)
        attributes.append(QStringLiteral(" OnMouseOver=\"window.status='") + statusMessageLiteral(f.message) +
                          QStringLiteral("'; return true;\" OnMouseOut=\"window.status=''\""));
    return QStringLiteral("<A HREF=\"") + DialogKit::attributeText(f.address) + QLatin1Char('"') +
           attributes.text() + QLatin1Char('>') + selectedText + QStringLiteral("</A>");
}

LinkDialog::LinkDialog(QWidget *parent) : ElementDialog(tr("Link"), QStringLiteral("link.htm"), parent)
{
    setObjectName(QStringLiteral("linkfrm"));
    const LinkFields defaults;

    m_address = new QLineEdit(defaults.address, this);
    m_address->setObjectName(QStringLiteral("Edit1"));
    m_address->setMinimumWidth(m_address->fontMetrics().averageCharWidth() * 40);
    form()->addRow(label(tr("&Link:"), m_address), m_address);

    auto *type = new QGroupBox(tr("Type"), this);
    type->setObjectName(QStringLiteral("GroupBox1"));
    auto *typeGrid = new QGridLayout(type);
    const char *captions[] = {QT_TR_NOOP("N&one"),  QT_TR_NOOP("&HTTP"), QT_TR_NOOP("&E-mail"),
                              QT_TR_NOOP("&FTP"),   QT_TR_NOOP("Ne&ws"), QT_TR_NOOP("&Gopher"),
                              QT_TR_NOOP("Tel&net")};
    // Seven buttons in four columns: None, HTTP, E-mail and FTP on the first row; News, Gopher and
    // Telnet on the second. Index i doubles as the LinkProtocol value, so m_protocols follows the
    // enum order.
    for (int i = 0; i < 7; ++i) {
        auto *b = new QRadioButton(tr(captions[i]), type);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        typeGrid->addWidget(b, i / 4, i % 4);
        m_protocols[i] = b;
        // A click that makes the button the chosen one rewrites the address; re-clicking the
        // chosen one does not.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                chooseProtocol(LinkProtocol(i));
        });
    }
    {
        // Blocking the signal keeps chooseProtocol from running while the dialog is built, so the
        // address keeps defaults.address.
        const QSignalBlocker block(m_protocols[int(defaults.protocol)]);
        m_protocols[int(defaults.protocol)]->setChecked(true);
    }
    form()->addRow(type);

    m_mouseOver = new QCheckBox(tr("On&MouseOver"), this);
    m_mouseOver->setObjectName(QStringLiteral("CheckBox1"));
    auto *explanation =
        new QLabel(tr("(Message appearing on status bar when cursor passes over the link"), this);
    paintAsLabel(explanation);
    auto *mouseRow = new QHBoxLayout;
    mouseRow->addWidget(m_mouseOver);
    mouseRow->addWidget(explanation, 1);
    form()->addRow(mouseRow);
    m_message = new QLineEdit(this);
    m_message->setObjectName(QStringLiteral("Edit2"));
    form()->addRow(label(tr("Me&ssage:"), m_message), m_message);

    m_frameTarget = new QCheckBox(tr("Frame ta&rget"), this);
    m_frameTarget->setObjectName(QStringLiteral("CheckBox2"));
    form()->addRow(m_frameTarget);
    m_target = new QLineEdit(this);
    m_target->setObjectName(QStringLiteral("edit3"));
    form()->addRow(label(tr("&Target:"), m_target), m_target);

    connect(m_mouseOver, &QCheckBox::toggled, this, &LinkDialog::updateOptionalFields);
    connect(m_frameTarget, &QCheckBox::toggled, this, &LinkDialog::updateOptionalFields);
    // Called once so the message and target rows start in step with their boxes.
    updateOptionalFields();
}

void LinkDialog::chooseProtocol(LinkProtocol protocol)
{
    m_address->setText(linkProtocolPrefix(protocol));
}

void LinkDialog::updateOptionalFields()
{
    // Hidden fields keep their text; they are not written while their box is off.
    form()->setRowVisible(m_message, m_mouseOver->isChecked());
    form()->setRowVisible(m_target, m_frameTarget->isChecked());
}

LinkFields LinkDialog::fields() const
{
    LinkFields f;
    f.address = m_address->text();
    // If no button were checked, protocol would keep the LinkFields default of Http.
    for (int i = 0; i < 7; ++i)
        if (m_protocols[i]->isChecked())
            f.protocol = LinkProtocol(i);
    f.frameTarget = m_frameTarget->isChecked();
    f.target = m_target->text();
    f.mouseOver = m_mouseOver->isChecked();
    f.message = m_message->text();
    return f;
}

void runLinkDialog(ActiveDocument &doc)
{
    if (!doc.isOpen())
        return;
    LinkDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    doc.replaceSelection(linkFragment(dlg.fields(), doc.selectedText(), doc.pageKind()));
}

void LinkDialog::setFields(const LinkFields &f)
{
    {
        // Choosing the protocol here must not rewrite the address.
        const QSignalBlocker block(m_protocols[int(f.protocol)]);
        m_protocols[int(f.protocol)]->setChecked(true);
    }
    // Only the newly checked button is blocked. The button it unchecks still emits toggled(false),
    // which the handler ignores, so the address set here stays.
    m_address->setText(f.address);
    m_frameTarget->setChecked(f.frameTarget);
    m_target->setText(f.target);
    m_mouseOver->setChecked(f.mouseOver);
    m_message->setText(f.message);
    // setChecked calls updateOptionalFields only when a box's state actually changes, so this call
    // covers the case where both boxes keep their state.
    updateOptionalFields();
}

namespace
{

QString statusScript(const QString &message)
{
    // The same script linkFragment writes inline, so a message saved through linkTagChanges reads
    // back through readStatusScript.
    return QStringLiteral("window.status='") + statusMessageLiteral(message) + QStringLiteral("'; return true;");
}

// The message of a script written as statusScript() writes it; false for any other script.
bool readStatusScript(const QString &script, QString *message)
{
    // Allows free spacing and an optional final semicolon around window.status='...'; return true.
    // Captures the quoted text, in which a backslash may escape any character.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*window\\.status\\s*=\\s*'((?:[^'\\\\]|\\\\.)*)'\\s*;\\s*return\\s+true\\s*;?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(script);
    if (!m.hasMatch())
        return false;
    const QString literal = m.captured(1);
    QString text;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal[i] == QLatin1Char('\\') && i + 1 < literal.size())
            ++i;
        text += literal[i];
    }
    *message = text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return true;
}

} // namespace

LinkFields linkFieldsFromTag(const StartTag &tag)
{
    LinkFields f;
    f.address = tag.value(u"href");
    // None of the six prefixes begins another, so at most one matches; an address with no known
    // prefix resets the Http default to None.
    f.protocol = LinkProtocol::None;
    for (LinkProtocol p : {LinkProtocol::Http, LinkProtocol::Email, LinkProtocol::Ftp, LinkProtocol::News,
                           LinkProtocol::Gopher, LinkProtocol::Telnet})
        if (f.address.startsWith(linkProtocolPrefix(p), Qt::CaseInsensitive))
            f.protocol = p;
    // A target attribute, even an empty one, turns the frame-target box on.
    f.frameTarget = tag.has(u"target");
    f.target = tag.value(u"target");
    // A script this dialog did not write leaves the box off. Saving then keeps that script,
    // because linkTagChanges acts only when the box or the message differs.
    f.mouseOver = tag.has(u"onmouseover") && readStatusScript(tag.value(u"onmouseover"), &f.message);
    return f;
}

QList<AttributeChange> linkTagChanges(const StartTag &, const LinkFields &before, const LinkFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("HREF"), before.address, after.address);
    // Target changes only when the box flips, or when the box is on and the name changed. Turning
    // it off removes the attribute; a name edited while the box is off is not written.
    if (before.frameTarget != after.frameTarget || (after.frameTarget && before.target != after.target)) {
        if (after.frameTarget)
            edits.set(QStringLiteral("target"), after.target);
        else
            edits.remove(QStringLiteral("target"));
    }
    // Both handlers are written or removed together. A changed message rewrites OnMouseOut as
    // well, although only OnMouseOver is read back.
    if (before.mouseOver != after.mouseOver || (after.mouseOver && before.message != after.message)) {
        if (after.mouseOver) {
            edits.set(QStringLiteral("OnMouseOver"), statusScript(after.message));
            edits.set(QStringLiteral("OnMouseOut"), QStringLiteral("window.status=''"));
        } else {
            edits.remove(QStringLiteral("OnMouseOver"));
            edits.remove(QStringLiteral("OnMouseOut"));
        }
    }
    return edits.changes();
}

std::optional<TextReplacement> editLinkTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    LinkDialog dlg(doc.dialogParent());
    return editTagInDialog(dlg, text, tag, linkFieldsFromTag(tag), &linkTagChanges);
}
