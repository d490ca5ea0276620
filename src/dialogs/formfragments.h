#pragma once

#include "document/pagekind.h"

#include <QList>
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

// Editing form markup already in the page: the fields a tag holds, and the attribute changes
// for the fields that differ. A field the tag leaves out reads as the dialog's default.
struct StartTag;
struct AttributeChange;
FormFields formFieldsFromTag(const StartTag &tag);
QList<AttributeChange> formTagChanges(const StartTag &tag, const FormFields &before, const FormFields &after);
TextBoxFields textBoxFieldsFromTag(const StartTag &tag);
QList<AttributeChange> textBoxTagChanges(const StartTag &tag, const TextBoxFields &before, const TextBoxFields &after);
// The default text is the element's content: read by the caller.
TextAreaFields textAreaFieldsFromTag(const StartTag &tag);
QList<AttributeChange> textAreaTagChanges(const StartTag &tag, const TextAreaFields &before,
                                          const TextAreaFields &after);
FormButtonFields formButtonFieldsFromTag(const StartTag &tag);
QList<AttributeChange> formButtonTagChanges(const StartTag &tag, const FormButtonFields &before,
                                            const FormButtonFields &after);
HiddenFieldFields hiddenFieldFieldsFromTag(const StartTag &tag);
QList<AttributeChange> hiddenFieldTagChanges(const StartTag &tag, const HiddenFieldFields &before,
                                             const HiddenFieldFields &after);
ChoiceInputFields choiceInputFieldsFromTag(const StartTag &tag);
QList<AttributeChange> choiceInputTagChanges(const StartTag &tag, const ChoiceInputFields &before,
                                             const ChoiceInputFields &after);
// The options are the element's content lines: read by the caller.
OptionListFields optionListFieldsFromTag(const StartTag &tag);
QList<AttributeChange> optionListTagChanges(const StartTag &tag, const OptionListFields &before,
                                            const OptionListFields &after);
FileBoxFields fileBoxFieldsFromTag(const StartTag &tag);
QList<AttributeChange> fileBoxTagChanges(const StartTag &tag, const FileBoxFields &before, const FileBoxFields &after);
FormImageFields formImageFieldsFromTag(const StartTag &tag);
QList<AttributeChange> formImageTagChanges(const StartTag &tag, const FormImageFields &before,
                                           const FormImageFields &after);
