#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QStringList>

class ActiveDocument;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

struct EmbedFields {
    QString file;
    bool loop = true;
    bool autostart = false;
    bool bigPanel = true;   // "Big and advanced", else "Small and simple"
    bool hidePanel = false; // "Do not show control panel"
};

// The pieces inserted one after the other: "<EMBED SRC=...", the options that apply, ">".
// In an HTML5 page an audio element: controls unless the panel is hidden.
QStringList embedPieces(const EmbedFields &fields, PageKind kind = PageKind::Classic);

class EmbedDialog : public ElementDialog
{
    Q_OBJECT
  public:
    EmbedDialog(ActiveDocument &doc, QWidget *parent = nullptr);
    EmbedFields fields() const;
    void setFields(const EmbedFields &fields);

  private:
    void browse();

    ActiveDocument &m_doc;
    QLineEdit *m_file;
    QToolButton *m_browse;
    QRadioButton *m_once;
    QRadioButton *m_loop;
    QCheckBox *m_autostart;
    QGroupBox *m_panel;
    QRadioButton *m_small;
    QRadioButton *m_big;
    QCheckBox *m_hidePanel;
};

void runEmbedDialog(ActiveDocument &doc);

// Editing an EMBED, or the audio element of a modern page (loop, autoplay, controls).
EmbedFields embedFieldsFromTag(const StartTag &tag);
QList<AttributeChange> embedTagChanges(const StartTag &tag, const EmbedFields &before, const EmbedFields &after);
std::optional<TextReplacement> editEmbedTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
