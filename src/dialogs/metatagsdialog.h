#pragma once

#include "dialogs/elementdialog.h"

#include <QString>

class ActiveDocument;
class QLineEdit;

struct MetatagsFields {
    QString description;
    QString keywords;
    QString author;
};

// The three META lines, always all three and in this order, each followed by CR LF.
QString metatagsFragment(const MetatagsFields &fields);

class MetatagsDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit MetatagsDialog(QWidget *parent = nullptr);

    MetatagsFields fields() const;

  private:
    QLineEdit *m_description = nullptr;
    QLineEdit *m_keywords = nullptr;
    QLineEdit *m_author = nullptr;
};

void runMetatagsDialog(ActiveDocument &document);
