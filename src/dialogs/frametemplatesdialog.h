#pragma once

#include "dialogs/elementdialog.h"

#include <QString>

class ActiveDocument;
class QButtonGroup;

constexpr int FrameTemplateCount = 8;

// The text of frame template 1 to 8: its lines, each followed by CR LF, ending with the
// no-frames block. Empty for any other number.
QString frameTemplate(int number);

// Eight ready-made frame layouts, each a radio button under a small drawing of its panels.
class FrameTemplatesDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit FrameTemplatesDialog(QWidget *parent = nullptr);

    // 1 to 8.
    int selectedTemplate() const;

  private:
    QButtonGroup *m_choices = nullptr;
};

void runFrameTemplatesDialog(ActiveDocument &document);
