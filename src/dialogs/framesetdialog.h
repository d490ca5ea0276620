#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/framedialog.h"
#include "dialogs/tagedits.h"

#include <QString>

class ActiveDocument;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class SpinEdit;

struct FramesetFields {
    enum class Division { Columns, Rows };

    int frames = 1; // placeholder FRAME lines, 1 to 100000
    Division division = Division::Columns;
    FrameScrolling scrolling = FrameScrolling::Automatic;
    bool border = true;
    bool noResize = false;
    int spacing = 2;          // FRAMESPACING, written with rows only
    bool subFrameset = false; // nested in another frameset: no NOFRAMES block
    QString noFramesText;
};

// The FRAMESET element: its first line, the placeholder frames, the NOFRAMES block unless
// nested, and "</FRAMESET>", assembled by the fragment buffer's line rule.
QString framesetFragment(const FramesetFields &fields);

// The only element dialog the user may resize.
class FramesetDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit FramesetDialog(QWidget *parent = nullptr);

    FramesetFields fields() const;
    void setFields(const FramesetFields &fields);
    // Editing a frameset already in the page: its frames and NOFRAMES text are its content,
    // so they are greyed.
    void setEditingTag();

  private:
    SpinEdit *m_frames = nullptr;
    QButtonGroup *m_division = nullptr;
    QButtonGroup *m_scrolling = nullptr;
    QCheckBox *m_border = nullptr;
    QCheckBox *m_noResize = nullptr;
    SpinEdit *m_spacing = nullptr;
    QCheckBox *m_subFrameset = nullptr;
    QWidget *m_noFramesPanel = nullptr;
    QLineEdit *m_noFramesText = nullptr;
};

void runFramesetDialog(ActiveDocument &document);

// Editing a FRAMESET start tag; a change of division moves the sizes from COLS to ROWS or back.
FramesetFields framesetFieldsFromTag(const StartTag &tag);
QList<AttributeChange> framesetTagChanges(const StartTag &tag, const FramesetFields &before,
                                          const FramesetFields &after);
std::optional<TextReplacement> editFramesetTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
