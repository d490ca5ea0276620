#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QLineEdit;

// A hidden form field: a name and a value.
class HiddenFieldDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit HiddenFieldDialog(QWidget *parent = nullptr);
    HiddenFieldFields fields() const;
    void setFields(const HiddenFieldFields &fields);

  private:
    QLineEdit *m_name, *m_value;
};

void runHiddenFieldDialog(ActiveDocument &doc);
