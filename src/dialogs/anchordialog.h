#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"

class ActiveDocument;
class QLineEdit;

struct AnchorFields {
    QString name;
};

// <A NAME="name">selected</A>
// In an HTML5 page the anchor is named by its id.
QString anchorFragment(const AnchorFields &fields, const QString &selectedText, PageKind kind = PageKind::Classic);
// The end tag the fragment closes with.
QString anchorEnd(PageKind kind);

class AnchorDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit AnchorDialog(QWidget *parent = nullptr);
    AnchorFields fields() const;

  private:
    QLineEdit *m_name;
};

// Inserts the anchor around the selection and leaves the caret right before "</A>", where the
// anchored text is typed when nothing was selected.
void runAnchorDialog(ActiveDocument &doc);
