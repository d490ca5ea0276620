#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QString>

class ActiveDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The protocol buttons of the link dialog, in their order on screen.
enum class LinkProtocol { None, Http, Email, Ftp, News, Gopher, Telnet };

struct LinkFields {
    QString address = QStringLiteral("Http://");
    LinkProtocol protocol = LinkProtocol::Http; // only a starting text for the address
    bool frameTarget = false;
    QString target;
    bool mouseOver = false;
    QString message; // the status-bar text
};

// The text a protocol button puts into the address field.
QString linkProtocolPrefix(LinkProtocol protocol);
// The status-bar message as a JavaScript string inside a double-quoted attribute: backslash and
// "'" escaped for the script, '"' written as an entity so the attribute does not end early.
QString statusMessageLiteral(const QString &message);
// <A HREF="address" target="..." OnMouseOver="..." OnMouseOut="...">selected</A>, one line.
QString linkFragment(const LinkFields &fields, const QString &selectedText, PageKind kind = PageKind::Classic);

class LinkDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit LinkDialog(QWidget *parent = nullptr);
    LinkFields fields() const;
    void setFields(const LinkFields &fields);

  private:
    void chooseProtocol(LinkProtocol protocol);
    void updateOptionalFields();

    QLineEdit *m_address;
    QRadioButton *m_protocols[7];
    QCheckBox *m_mouseOver;
    QLineEdit *m_message;
    QCheckBox *m_frameTarget;
    QLineEdit *m_target;
};

void runLinkDialog(ActiveDocument &doc);

// Editing a link already in the page: the fields its tag holds (the protocol from the address's
// start, the status message from the OnMouseOver script this dialog writes), and the attribute
// changes for the fields that differ.
LinkFields linkFieldsFromTag(const StartTag &tag);
QList<AttributeChange> linkTagChanges(const StartTag &tag, const LinkFields &before, const LinkFields &after);
std::optional<TextReplacement> editLinkTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
