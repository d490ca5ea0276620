#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QColor>
#include <QStringList>

class ActiveDocument;
class ColorSwatch;
class QCheckBox;
class SpinEdit;

struct RuleFields {
    int thickness = 1; // 1 to 10
    int width = 100;   // percent, 0 to 100
    QColor color = QColor(0x00, 0x00, 0x00);
    bool shaded = true; // the "3D effect": NOSHADE is written when it is off
};

// The HR element in its insertion pieces: the attributes, NOSHADE when flat, then ">".
// In an HTML5 page the width, thickness, colour and shading as style.
QStringList rulePieces(const RuleFields &fields, PageKind kind = PageKind::Classic);

class RuleDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit RuleDialog(QWidget *parent = nullptr);

    RuleFields fields() const;
    void setFields(const RuleFields &fields);

  private:
    SpinEdit *m_thickness = nullptr;
    SpinEdit *m_width = nullptr;
    ColorSwatch *m_color = nullptr;
    QCheckBox *m_shaded = nullptr;
};

void runRuleDialog(ActiveDocument &document);

// Editing a rule already in the page.
RuleFields ruleFieldsFromTag(const StartTag &tag);
QList<AttributeChange> ruleTagChanges(const StartTag &tag, const RuleFields &before, const RuleFields &after);
std::optional<TextReplacement> editRuleTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
