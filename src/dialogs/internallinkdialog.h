#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

class ActiveDocument;
class QLineEdit;

struct InternalLinkFields {
    QString page; // empty: the anchor is in the same page
    QString anchor;
};

// <A HREF="page#anchor">selected</A>; the "#" is always written.
QString internalLinkFragment(const InternalLinkFields &fields, const QString &selectedText, PageKind kind = PageKind::Classic);

class InternalLinkDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit InternalLinkDialog(QWidget *parent = nullptr);
    InternalLinkFields fields() const;
    void setFields(const InternalLinkFields &fields);

  private:
    QLineEdit *m_page;
    QLineEdit *m_anchor;
};

void runInternalLinkDialog(ActiveDocument &doc);

// Editing an internal link already in the page. An address is an internal link when it holds a
// "#" and names no protocol before it ("#top", "page.html#part").
bool isInternalLink(const QString &address);
InternalLinkFields internalLinkFieldsFromTag(const StartTag &tag);
QList<AttributeChange> internalLinkTagChanges(const StartTag &tag, const InternalLinkFields &before,
                                              const InternalLinkFields &after);
std::optional<TextReplacement> editInternalLinkTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
