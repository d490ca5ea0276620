#pragma once

#include "dialogs/elementdialog.h"

class ActiveDocument;
class QRadioButton;

// Ten fixed table layouts with merged cells, each chosen by the picture of its layout.
class TableTemplatesDialog : public ElementDialog
{
    Q_OBJECT
  public:
    explicit TableTemplatesDialog(QWidget *parent = nullptr);
    int selectedTemplate() const; // 1 to 10

  private:
    QList<QRadioButton *> m_choices;
};

void runTableTemplatesDialog(ActiveDocument &doc);
