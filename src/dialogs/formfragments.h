#pragma once

#include "document/pagekind.h"

#include <QString>
#include <QStringList>

// The markup of the form dialogs, from their fields alone. A QStringList holds the pieces that
// reach the document one after another, each its own editing step. Each writer gives the
// classic markup, or in an HTML5 page lower-case HTML5 with presentation in CSS.

struct FormFields {
    enum class Method { Get, Post };
    enum class Encoding { None, Mime, Text };
    QString action = QStringLiteral("http://www.example.com");
    Method method = Method::Get;
    Encoding encoding = Encoding::None;
};
// The FORM element around the text that was selected when OK was pressed.
QStringList formPieces(const FormFields &fields, const QString &selectedText,
                       PageKind kind = PageKind::Classic);

struct TextBoxFields {
    bool password = false;
    QString name, defaultText;
    int maxLength = 30;
    int width = 30;
};
QString textBoxFragment(const TextBoxFields &fields, PageKind kind = PageKind::Classic);

struct TextAreaFields {
    QString name;
    int lines = 5;
    int width = 30;
    QString defaultText; // line breaks written as CR LF
};
QStringList textAreaPieces(const TextAreaFields &fields, PageKind kind = PageKind::Classic);

struct FormButtonFields {
    bool reset = false;
    QString caption;
};
QString formButtonFragment(const FormButtonFields &fields, PageKind kind = PageKind::Classic);

struct HiddenFieldFields {
    QString name, value;
};
QString hiddenFieldFragment(const HiddenFieldFields &fields, PageKind kind = PageKind::Classic);

// Radio buttons and checkboxes differ only in their TYPE.
struct ChoiceInputFields {
    enum class Kind { Radio, Checkbox };
    Kind kind = Kind::Radio;
    QString name, value;
    bool checked = false;
};
QStringList choiceInputPieces(const ChoiceInputFields &fields, PageKind kind = PageKind::Classic);

// One OPTION line of a list box: the item name is its VALUE, the item value its text.
QString optionLine(const QString &itemName, const QString &itemValue, PageKind kind = PageKind::Classic);

// The list box and, with scrolling set, the scrolling list box (no SIZE, no MULTIPLE).
struct OptionListFields {
    bool scrolling = false;
    QString name;
    int lines = 5;
    bool multiple = false;
    QStringList options; // option lines, in the order they were added
};
QString optionListFragment(const OptionListFields &fields, PageKind kind = PageKind::Classic);

struct FileBoxFields {
    QString name, defaultText;
    int maxLength = 30;
    int width = 30;
};
QString fileBoxFragment(const FileBoxFields &fields, PageKind kind = PageKind::Classic);

struct FormImageFields {
    enum class Align { Bottom, Middle, Top, Left, Right, AbsMiddle, AbsBottom, Baseline, TextTop };
    QString image, alt, name;
    int border = 0, hspace = 0, vspace = 0, height = 0, width = 0;
    Align align = Align::Bottom;
};
QStringList formImagePieces(const FormImageFields &fields, PageKind kind = PageKind::Classic);
