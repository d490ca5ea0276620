#pragma once

#include "dialogs/elementdialog.h"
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

  private:
    void showTypeBox();
    void showPicture();

    QList<QRadioButton *> m_types;  // Menu, Ordered list, Tree
    QList<QRadioButton *> m_styles; // Bullet, Numbers, Letters, Roman, Tree: in ListFields::Kind order
    QStackedWidget *m_typeBoxes, *m_pictures;
    SpinEdit *m_items;
};

void runListDialog(ActiveDocument &doc);
