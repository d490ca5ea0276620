#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QString>

class ActiveDocument;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

// SCROLLING of a frame; Automatic writes nothing.
enum class FrameScrolling { Automatic, Yes, No };
// " SCROLLING=\"YES\"", " SCROLLING=\"NO\"" or nothing.
QString frameScrollingAttribute(FrameScrolling scrolling);
// The "Scrolling" group shared by the frame and frameset dialogs: Automatic, Yes and No.
QGroupBox *createScrollingGroup(QWidget *parent, QButtonGroup **buttons);

struct FrameFields {
    QString source;
    QString name;
    FrameScrolling scrolling = FrameScrolling::Automatic;
    bool border = true;
    bool noResize = false;
};

// One FRAME element on one line, with no line break.
QString frameFragment(const FrameFields &fields);

class FrameDialog : public ElementDialog
{
    Q_OBJECT

  public:
    FrameDialog(ActiveDocument &document, QWidget *parent = nullptr);

    FrameFields fields() const;
    void setFields(const FrameFields &fields);

  private:
    void browse();

    ActiveDocument &m_document;
    QLineEdit *m_source = nullptr;
    QLineEdit *m_name = nullptr;
    QButtonGroup *m_scrolling = nullptr;
    QCheckBox *m_border = nullptr;
    QCheckBox *m_noResize = nullptr;
};

void runFrameDialog(ActiveDocument &document);

// Reading and rewriting what frames and framesets share: SCROLLING, FRAMEBORDER and BORDER
// ("0" turns the border off), NORESIZE.
FrameScrolling frameScrollingFromTag(const StartTag &tag);
bool frameBorderFromTag(const StartTag &tag);
void frameOptionChanges(TagEdits &edits, FrameScrolling scrollingBefore, FrameScrolling scrollingAfter,
                        bool borderBefore, bool borderAfter, bool noResizeBefore, bool noResizeAfter);
// Editing a FRAME already in the page.
FrameFields frameFieldsFromTag(const StartTag &tag);
QList<AttributeChange> frameTagChanges(const StartTag &tag, const FrameFields &before, const FrameFields &after);
std::optional<TextReplacement> editFrameTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
