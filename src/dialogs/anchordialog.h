#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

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
    void setFields(const AnchorFields &fields);

  private:
    QLineEdit *m_name;
};

// Inserts the anchor around the selection and leaves the caret right before "</A>", where the
// anchored text is typed when nothing was selected.
void runAnchorDialog(ActiveDocument &doc);

// Editing an anchor already in the page: its NAME, or the id of a modern page's anchor.
AnchorFields anchorFieldsFromTag(const StartTag &tag);
QList<AttributeChange> anchorTagChanges(const StartTag &tag, const AnchorFields &before, const AnchorFields &after);
std::optional<TextReplacement> editAnchorTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
