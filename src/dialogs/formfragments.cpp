#include "dialogs/formfragments.h"

#include "dialogs/dialogkit.h"
#include "dialogs/tagedits.h"

namespace
{

QString number(int value)
{
    return QString::number(value);
}

// Empty pieces are dropped: inserting nothing would only add an empty undo step.
QStringList pieces(std::initializer_list<QString> list)
{
    QStringList result;
    for (const QString &piece : list)
        if (!piece.isEmpty())
            result << piece;
    return result;
}

} // namespace

QStringList formPieces(const FormFields &f, const QString &selectedText)
{
    QString encoding;
    if (f.encoding == FormFields::Encoding::Mime)
        encoding = QStringLiteral(" ENCTYPE=\"application/x-www-form-urlencoded\"");
    else if (f.encoding == FormFields::Encoding::Text)
        encoding = QStringLiteral(" ENCTYPE=\"text/plain\"");
    return pieces({QStringLiteral("<FORM ACTION=\"") + f.action + QLatin1Char('"'),
                   f.method == FormFields::Method::Post ? QStringLiteral(" METHOD=POST")
                                                        : QStringLiteral(" METHOD=GET"),
                   encoding, QStringLiteral(">"), selectedText, QStringLiteral("</FORM>")});
}

QString textBoxFragment(const TextBoxFields &f)
{
    return (f.password ? QStringLiteral("<INPUT TYPE=\"PASSWORD\" NAME=\"")
                       : QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"")) +
           f.name + QStringLiteral("\" SIZE=") + number(f.width) + QStringLiteral(" MAXLENGTH=") +
           number(f.maxLength) + QStringLiteral(" VALUE=\"") + f.defaultText + QStringLiteral("\">");
}

QStringList textAreaPieces(const TextAreaFields &f)
{
    QString text = f.defaultText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return pieces({QStringLiteral("<TEXTAREA NAME=\"") + f.name + QStringLiteral("\" COLS=") +
                       number(f.width) + QStringLiteral(" ROWS=") + number(f.lines) + QStringLiteral(">"),
                   text, QStringLiteral("</TEXTAREA>")});
}

QString formButtonFragment(const FormButtonFields &f)
{
    return (f.reset ? QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"")
                    : QStringLiteral("<INPUT TYPE=\"SUBMIT\" VALUE=\"")) +
           f.caption + QStringLiteral("\">");
}

QString hiddenFieldFragment(const HiddenFieldFields &f)
{
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + f.name + QStringLiteral("\" VALUE=\"") +
           f.value + QStringLiteral("\">");
}

QStringList choiceInputPieces(const ChoiceInputFields &f)
{
    const QString type =
        f.kind == ChoiceInputFields::Kind::Radio ? QStringLiteral("radio") : QStringLiteral("checkbox");
    return pieces({QStringLiteral("<INPUT TYPE=\"") + type + QStringLiteral("\" NAME=\"") + f.name +
                       QStringLiteral("\" VALUE=\"") + f.value + QLatin1Char('"'),
                   f.checked ? QStringLiteral(" CHECKED") : QString(), QStringLiteral(">")});
}

QString optionLine(const QString &itemName, const QString &itemValue)
{
    return QStringLiteral("<OPTION VALUE=\"") + itemName + QStringLiteral("\">") + itemValue;
}

QString optionListFragment(const OptionListFields &f)
{
    FragmentBuffer buffer;
    if (f.scrolling) {
        buffer.append(QStringLiteral("<SELECT NAME=\"") + f.name + QStringLiteral("\">"));
    } else {
        buffer.append(QStringLiteral("<SELECT NAME=\"") + f.name + QStringLiteral("\" SIZE=") +
                      number(f.lines));
        if (f.multiple)
            buffer.append(QStringLiteral(" MULTIPLE"));
        buffer.append(QStringLiteral(">"));
    }
    // All options go in as one added line, each followed by its own line break, so the
    // closing tag lands on a line of its own.
    QString options;
    for (const QString &option : f.options)
        options += option + QLatin1String("\r\n");
    buffer.addLine(options);
    buffer.append(QStringLiteral("</SELECT>"));
    return buffer.text();
}

QString fileBoxFragment(const FileBoxFields &f)
{
    return QStringLiteral("<INPUT TYPE=\"FILE\" NAME=\"") + f.name + QStringLiteral("\" SIZE=") +
           number(f.width) + QStringLiteral(" MAXLENGTH=") + number(f.maxLength) +
           QStringLiteral(" VALUE=\"") + f.defaultText +
           QStringLiteral("\" ENCTYPE=\"multipart/form-data\">");
}

QStringList formImagePieces(const FormImageFields &f)
{
    static const char *const aligns[] = {nullptr,     "middle",    "top",      "left",   "right",
                                         "absmiddle", "absbottom", "baseline", "texttop"};
    const char *align = aligns[int(f.align)];
    return pieces({QStringLiteral("<INPUT TYPE=\"image\" NAME=\"") + f.name + QStringLiteral("\" SRC=\"") +
                       f.image + QStringLiteral("\" BORDER=\"") + number(f.border) +
                       QStringLiteral("\" HEIGHT=\"") + number(f.height) + QStringLiteral("\" WIDTH=\"") +
                       number(f.width) + QStringLiteral("\" ALT=\"") + f.alt +
                       QStringLiteral("\" HSPACE=\"") + number(f.hspace) + QStringLiteral("\" VSPACE=\"") +
                       number(f.vspace) + QLatin1Char('"'),
                   align ? QStringLiteral(" ALIGN=\"") + QLatin1String(align) + QLatin1Char('"') : QString(),
                   QStringLiteral(">")});
}

using namespace TagValues;

FormFields formFieldsFromTag(const StartTag &tag)
{
    FormFields f;
    f.action = tag.value(u"action");
    f.method = tag.value(u"method").trimmed().compare(QLatin1String("post"), Qt::CaseInsensitive) == 0
                   ? FormFields::Method::Post
                   : FormFields::Method::Get;
    const QString enctype = tag.value(u"enctype").trimmed();
    f.encoding = enctype.compare(QLatin1String("application/x-www-form-urlencoded"), Qt::CaseInsensitive) == 0
                     ? FormFields::Encoding::Mime
                 : enctype.compare(QLatin1String("text/plain"), Qt::CaseInsensitive) == 0 ? FormFields::Encoding::Text
                                                                                            : FormFields::Encoding::None;
    return f;
}

QList<AttributeChange> formTagChanges(const StartTag &, const FormFields &before, const FormFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("ACTION"), before.action, after.action);
    if (before.method != after.method)
        edits.set(QStringLiteral("METHOD"), after.method == FormFields::Method::Post ? QStringLiteral("POST")
                                                                                     : QStringLiteral("GET"));
    if (before.encoding != after.encoding) {
        if (after.encoding == FormFields::Encoding::None)
            edits.remove(QStringLiteral("ENCTYPE"));
        else
            edits.set(QStringLiteral("ENCTYPE"), after.encoding == FormFields::Encoding::Mime
                                                     ? QStringLiteral("application/x-www-form-urlencoded")
                                                     : QStringLiteral("text/plain"));
    }
    return edits.changes();
}

TextBoxFields textBoxFieldsFromTag(const StartTag &tag)
{
    TextBoxFields f;
    f.password = tag.value(u"type").trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
    f.name = tag.value(u"name");
    f.defaultText = tag.value(u"value");
    f.maxLength = number(tag, u"maxlength", f.maxLength);
    f.width = number(tag, u"size", f.width);
    return f;
}

QList<AttributeChange> textBoxTagChanges(const StartTag &, const TextBoxFields &before, const TextBoxFields &after)
{
    TagEdits edits;
    if (before.password != after.password)
        edits.set(QStringLiteral("TYPE"), after.password ? QStringLiteral("PASSWORD") : QStringLiteral("TEXT"));
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.number(QStringLiteral("SIZE"), before.width, after.width);
    edits.number(QStringLiteral("MAXLENGTH"), before.maxLength, after.maxLength);
    edits.text(QStringLiteral("VALUE"), before.defaultText, after.defaultText);
    return edits.changes();
}

TextAreaFields textAreaFieldsFromTag(const StartTag &tag)
{
    TextAreaFields f;
    f.name = tag.value(u"name");
    f.lines = number(tag, u"rows", f.lines);
    f.width = number(tag, u"cols", f.width);
    return f;
}

QList<AttributeChange> textAreaTagChanges(const StartTag &, const TextAreaFields &before, const TextAreaFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.number(QStringLiteral("COLS"), before.width, after.width);
    edits.number(QStringLiteral("ROWS"), before.lines, after.lines);
    return edits.changes();
}

FormButtonFields formButtonFieldsFromTag(const StartTag &tag)
{
    FormButtonFields f;
    f.reset = tag.value(u"type").trimmed().compare(QLatin1String("reset"), Qt::CaseInsensitive) == 0;
    f.caption = tag.value(u"value");
    return f;
}

QList<AttributeChange> formButtonTagChanges(const StartTag &, const FormButtonFields &before,
                                            const FormButtonFields &after)
{
    TagEdits edits;
    if (before.reset != after.reset)
        edits.set(QStringLiteral("TYPE"), after.reset ? QStringLiteral("RESET") : QStringLiteral("SUBMIT"));
    edits.text(QStringLiteral("VALUE"), before.caption, after.caption);
    return edits.changes();
}

HiddenFieldFields hiddenFieldFieldsFromTag(const StartTag &tag)
{
    return {tag.value(u"name"), tag.value(u"value")};
}

QList<AttributeChange> hiddenFieldTagChanges(const StartTag &, const HiddenFieldFields &before,
                                             const HiddenFieldFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.text(QStringLiteral("VALUE"), before.value, after.value);
    return edits.changes();
}

ChoiceInputFields choiceInputFieldsFromTag(const StartTag &tag)
{
    ChoiceInputFields f;
    f.kind = tag.value(u"type").trimmed().compare(QLatin1String("checkbox"), Qt::CaseInsensitive) == 0
                 ? ChoiceInputFields::Kind::Checkbox
                 : ChoiceInputFields::Kind::Radio;
    f.name = tag.value(u"name");
    f.value = tag.value(u"value");
    f.checked = tag.has(u"checked");
    return f;
}

QList<AttributeChange> choiceInputTagChanges(const StartTag &, const ChoiceInputFields &before,
                                             const ChoiceInputFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.text(QStringLiteral("VALUE"), before.value, after.value);
    edits.flag(QStringLiteral("CHECKED"), before.checked, after.checked);
    return edits.changes();
}

OptionListFields optionListFieldsFromTag(const StartTag &tag)
{
    OptionListFields f;
    f.scrolling = !tag.has(u"size");
    f.name = tag.value(u"name");
    f.lines = number(tag, u"size", f.lines);
    f.multiple = tag.has(u"multiple");
    return f;
}

QList<AttributeChange> optionListTagChanges(const StartTag &, const OptionListFields &before,
                                            const OptionListFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    if (!after.scrolling) {
        edits.number(QStringLiteral("SIZE"), before.lines, after.lines);
        edits.flag(QStringLiteral("MULTIPLE"), before.multiple, after.multiple);
    }
    return edits.changes();
}

FileBoxFields fileBoxFieldsFromTag(const StartTag &tag)
{
    FileBoxFields f;
    f.name = tag.value(u"name");
    f.defaultText = tag.value(u"value");
    f.maxLength = number(tag, u"maxlength", f.maxLength);
    f.width = number(tag, u"size", f.width);
    return f;
}

QList<AttributeChange> fileBoxTagChanges(const StartTag &, const FileBoxFields &before, const FileBoxFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.number(QStringLiteral("SIZE"), before.width, after.width);
    edits.number(QStringLiteral("MAXLENGTH"), before.maxLength, after.maxLength);
    edits.text(QStringLiteral("VALUE"), before.defaultText, after.defaultText);
    return edits.changes();
}

namespace
{
const char *const formImageAligns[] = {"bottom",    "middle",    "top",      "left",   "right",
                                       "absmiddle", "absbottom", "baseline", "texttop"};
}

FormImageFields formImageFieldsFromTag(const StartTag &tag)
{
    FormImageFields f;
    f.image = tag.value(u"src");
    f.alt = tag.value(u"alt");
    f.name = tag.value(u"name");
    f.border = number(tag, u"border", 0);
    f.hspace = number(tag, u"hspace", 0);
    f.vspace = number(tag, u"vspace", 0);
    f.height = number(tag, u"height", 0);
    f.width = number(tag, u"width", 0);
    const QString align = tag.value(u"align").trimmed();
    for (int i = 0; i < 9; ++i)
        if (align.compare(QLatin1String(formImageAligns[i]), Qt::CaseInsensitive) == 0)
            f.align = FormImageFields::Align(i);
    return f;
}

QList<AttributeChange> formImageTagChanges(const StartTag &, const FormImageFields &before,
                                           const FormImageFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("NAME"), before.name, after.name);
    edits.text(QStringLiteral("SRC"), before.image, after.image);
    edits.number(QStringLiteral("BORDER"), before.border, after.border);
    edits.number(QStringLiteral("HEIGHT"), before.height, after.height);
    edits.number(QStringLiteral("WIDTH"), before.width, after.width);
    edits.text(QStringLiteral("ALT"), before.alt, after.alt);
    edits.number(QStringLiteral("HSPACE"), before.hspace, after.hspace);
    edits.number(QStringLiteral("VSPACE"), before.vspace, after.vspace);
    if (before.align != after.align) {
        if (after.align == FormImageFields::Align::Bottom)
            edits.remove(QStringLiteral("ALIGN"));
        else
            edits.set(QStringLiteral("ALIGN"), QLatin1String(formImageAligns[int(after.align)]));
    }
    return edits.changes();
}
