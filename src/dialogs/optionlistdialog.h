#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QCheckBox;
class QLineEdit;
class QListWidget;
class SpinEdit;

// The list box and the scrolling list box: a SELECT whose OPTION lines are built in the window.
class OptionListDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit OptionListDialog(bool scrolling, QWidget *parent = nullptr);
    OptionListFields fields() const;
    // The kind of page the option lines are written for (Classic unless set).
    void setPageKind(PageKind kind) { m_kind = kind; }
    void setFields(const OptionListFields &fields);

    void addItem();    // the item fields become an option line; both are emptied
    void deleteItem(); // the selected option line, if any

  private:
    bool m_scrolling;
    PageKind m_kind = PageKind::Classic;
    QLineEdit *m_name, *m_itemName, *m_itemValue;
    SpinEdit *m_lines = nullptr;
    QCheckBox *m_multiple = nullptr;
    QListWidget *m_options;
};

void runListBoxDialog(ActiveDocument &doc);
void runScrollingListBoxDialog(ActiveDocument &doc);
