#pragma once

#include "document/activedocument.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class Workspace;

// What the window shows: the character field and the tag that Insert writes.
struct SpecialCharsFields {
    QString character = QStringLiteral("<");
    QString tag = QStringLiteral("&lt;");
};

// The special characters window: pick or type a character, see it large, and insert its
// entity (or the tag as edited) into whichever document is active, as often as needed. It is
// modeless, stays above the frame and outlives documents; Insert is off while none is open.
class SpecialCharsWindow : public QDialog
{
    Q_OBJECT

  public:
    explicit SpecialCharsWindow(Workspace &workspace, QWidget *parent = nullptr);

    SpecialCharsFields fields() const;
    QString preview() const;

    // Writes the tag into the active document at its caret (an empty tag writes nothing).
    void insert();
    void openHelp();

  protected:
    void changeEvent(QEvent *event) override;

  private:
    // The character field's text changed or an entry was picked.
    void characterChosen();
    void updateInsertEnabled();

    ActiveDocument m_document;
    QComboBox *m_character = nullptr;
    QLineEdit *m_preview = nullptr;
    QLineEdit *m_tag = nullptr;
    QPushButton *m_insertButton = nullptr;
};

// The frame's special character command: opens the window, or brings the open one to the front.
void runSpecialCharsWindow(ActiveDocument &document);
