#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/formfragments.h"

class ActiveDocument;
class QCheckBox;
class QLineEdit;

// A radio button or a checkbox: the two windows differ only in caption, text and TYPE.
class ChoiceInputDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit ChoiceInputDialog(ChoiceInputFields::Kind kind, QWidget *parent = nullptr);
    ChoiceInputFields fields() const;
    void setFields(const ChoiceInputFields &fields);

  private:
    ChoiceInputFields::Kind m_kind;
    QLineEdit *m_name, *m_value;
    QCheckBox *m_checked;
};

void runRadioButtonDialog(ActiveDocument &doc);
void runCheckboxDialog(ActiveDocument &doc);
