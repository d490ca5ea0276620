#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"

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

  private:
    QLineEdit *m_page;
    QLineEdit *m_anchor;
};

void runInternalLinkDialog(ActiveDocument &doc);
