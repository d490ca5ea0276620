#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class IniFile;

// The editor options the Options menu switches; the values are the truth, check marks show them.
struct EditorOptions {
    bool wordWrap = false;
    bool autoIndent = true;
    bool backIndent = true;
    bool completion = true;
};

// How a document's editor looks: font, plain colours and the highlighting mode word
// ("default", "custom", "none"; any other word leaves the highlighting as it is).
struct EditorLook {
    QFont font;
    QColor text = Qt::black;
    QColor background = Qt::white;
    QString highlightMode = QStringLiteral("default");
};

EditorOptions readEditorOptions(const IniFile &ini);
// False at the first key the file refuses; the rest are not attempted.
bool writeEditorOptions(IniFile &ini, const EditorOptions &options);

// A stored size beyond this is no editor font (a single glyph would take gigabytes to draw):
// it reads as missing, like a size of zero or below.
inline constexpr int MaxFontSize = 1000;

// Section "editeur": missing keys keep the fallback's values.
EditorLook readEditorLook(const IniFile &ini, const EditorLook &fallback);
// The look a new editor starts from before the settings file is read: a fixed-pitch font,
// black on white whatever the desktop theme says.
EditorLook defaultEditorLook();
