#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"
#include "dialogs/listfragment.h"

class ActiveDocument;
class QRadioButton;
class QStackedWidget;
class SpinEdit;

// The skeleton of a bulleted, ordered or definition list, with a picture of the chosen kind.
class ListDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit ListDialog(QWidget *parent = nullptr);
    ListFields fields() const;
    void setFields(const ListFields &fields);
    // Editing a list already in the page: its items and the definition-list kind are its
    // content, so they are greyed.
    void setEditingTag();

  private:
    void showTypeBox();
    void showPicture();

    QList<QRadioButton *> m_types;  // Menu, Ordered list, Tree
    QList<QRadioButton *> m_styles; // Bullet, Numbers, Letters, Roman, Tree: in ListFields::Kind order
    QStackedWidget *m_typeBoxes, *m_pictures;
    SpinEdit *m_items;
};

void runListDialog(ActiveDocument &doc);

// Editing a UL or OL start tag: the list's kind (UL or OL, renamed with its end tag) and type.
ListFields listFieldsFromTag(const StartTag &tag);
QList<AttributeChange> listTagChanges(const StartTag &tag, const ListFields &before, const ListFields &after);
std::optional<TextReplacement> editListTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
