/*
 * Writes form markup for the form dialogs and reads their fields back from existing tags. Each
 * writer picks HTML5 or classic output by PageKind. HTML5 output goes through the writers in the
 * second unnamed namespace, with lower-case names and escaped values. Classic output uses
 * upper-case names and DialogKit's attribute text. Writers that return a list give pieces with
 * empty ones dropped, for callers that insert them one by one. Each FieldsFromTag function reads a
 * dialog's fields from a start tag, and the matching TagChanges function turns a before-and-after
 * pair into changes for only the attributes that differ.
 */
#include "dialogs/formfragments.h"

#include "dialogs/dialogkit.h"
#include "document/html5markup.h"
#include "dialogs/tagedits.h"

namespace
{

// A typed value inside a double-quoted attribute.
QString attr(const QString &typed)
{
    return DialogKit::attributeText(typed);
}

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

// The HTML5 writers: lower-case names, every value quoted and escaped for its place.
namespace
{

using Html5Markup::Attributes;

QString quoted(const QString &name, const QString &value)
{
    // Only the form's action is written as an address, through urlValue; every other value goes
    // through attributeValue. The leading space lets each result follow the tag name or another
    // attribute directly.
    const bool address = name == QLatin1String("action");
    return QStringLiteral(" ") + name + QStringLiteral("=\"") +
           (address ? Html5Markup::urlValue(value) : Html5Markup::attributeValue(value)) + QLatin1Char('"');
}

// A control's name: left out when none is given (an empty name is not allowed).
QString nameAttribute(const QString &name)
{
    return name.isEmpty() ? QString() : quoted(QStringLiteral("name"), name);
}

// Text inside an element whose content is text only (textarea, option): written so that it
// shows as typed and cannot end the element.
QString elementText(const QString &typed)
{
    // Only ampersand and less-than are replaced, so quotes and greater-than stay exactly as typed.
    QString text = typed;
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return text;
}

QStringList html5FormPieces(const FormFields &f, const QString &selectedText)
{
    // With encoding None this string stays empty and its piece drops out. For example, no action
    // with GET and None gives the pieces <form, then method="get" with its leading space, then >,
    // the selection and </form>; an empty selection drops out as well.
    QString encoding;
    if (f.encoding == FormFields::Encoding::Mime)
        encoding = QStringLiteral("application/x-www-form-urlencoded");
    else if (f.encoding == FormFields::Encoding::Text)
        encoding = QStringLiteral("text/plain");
    // An empty action is not allowed: without one the form goes to its own page.
    return pieces({QStringLiteral("<form") + (f.action.isEmpty() ? QString() : quoted(QStringLiteral("action"), f.action)),
                   quoted(QStringLiteral("method"),
                          f.method == FormFields::Method::Post ? QStringLiteral("post") : QStringLiteral("get")),
                   encoding.isEmpty() ? QString() : quoted(QStringLiteral("enctype"), encoding),
                   QStringLiteral(">"), selectedText, QStringLiteral("</form>")});
}

QString html5TextBox(const TextBoxFields &f)
{
    // The name is left out when empty, but size, maxlength and value are always written; for
    // example, width 20, maximum 40 and no text give size="20" maxlength="40" value="".
    return QStringLiteral("<input type=\"") +
           (f.password ? QStringLiteral("password") : QStringLiteral("text")) + QLatin1Char('"') +
           nameAttribute(f.name) + quoted(QStringLiteral("size"), number(f.width)) +
           quoted(QStringLiteral("maxlength"), number(f.maxLength)) +
           quoted(QStringLiteral("value"), f.defaultText) + QLatin1Char('>');
}

QStringList html5TextArea(const TextAreaFields &f)
{
    // Line breaks become CRLF in two steps: CRLF to LF first, then every LF to CRLF. Mixed text
    // such as a, CRLF, b, LF, c therefore ends with two CRLFs and none doubled.
    QString text = f.defaultText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // A line break right after the start tag is dropped by the browser: keep a leading one.
    if (text.startsWith(QLatin1String("\r\n")))
        text.prepend(QLatin1String("\r\n"));
    // An empty default text drops its piece, so only the two tags are inserted.
    return pieces({QStringLiteral("<textarea") + nameAttribute(f.name) +
                       quoted(QStringLiteral("cols"), number(f.width)) +
                       quoted(QStringLiteral("rows"), number(f.lines)) + QLatin1Char('>'),
                   elementText(text), QStringLiteral("</textarea>")});
}

QString html5OptionList(const OptionListFields &f)
{
    FragmentBuffer buffer;
    QString tag = QStringLiteral("<select") + nameAttribute(f.name);
    // A scrolling list gets neither size nor multiple, so multiple is only ever written together
    // with a size.
    if (!f.scrolling) {
        tag += quoted(QStringLiteral("size"), number(f.lines));
        if (f.multiple)
            tag += QStringLiteral(" multiple");
    }
    buffer.append(tag + QLatin1Char('>'));
    QString options;
    // Options go in unchanged and unescaped, each followed by CRLF.
    for (const QString &option : f.options)
        options += option + QLatin1String("\r\n");
    // A list without options is dropped by checkers: it gets one with the placeholder text
    // the lists have.
    if (f.options.isEmpty())
        options = QStringLiteral("<option value=\"\">\u00c9l\u00e9ment</option>\r\n");
    buffer.addLine(options);
    buffer.append(QStringLiteral("</select>"));
    return buffer.text();
}

QStringList html5FormImage(const FormImageFields &f)
{
    // Indexed by the Align value. The first entry is null, so that alignment writes no align
    // attribute.
    static const char *const aligns[] = {nullptr,     "middle",    "top",      "left",   "right",
                                         "absmiddle", "absbottom", "baseline", "texttop"};
    // A picture button needs a text for those who cannot see it.
    const QString alt = !f.alt.isEmpty()    ? f.alt
                        : !f.name.isEmpty() ? f.name
                                            : QStringLiteral("Submit");
    Attributes a{{QStringLiteral("type"), QStringLiteral("image")},
                 {QStringLiteral("src"), f.image},
                 {QStringLiteral("alt"), alt}};
    // Inserting at index 1 puts the name right after the type, giving type, name, src, alt, then
    // the optional sizes.
    if (!f.name.isEmpty())
        a.insert(1, {QStringLiteral("name"), f.name});
    // Zero or negative sizes and spacings are left out rather than written.
    if (f.width > 0)
        a.append({QStringLiteral("width"), number(f.width)});
    if (f.height > 0)
        a.append({QStringLiteral("height"), number(f.height)});
    if (f.border > 0)
        a.append({QStringLiteral("border"), number(f.border)});
    if (f.hspace > 0)
        a.append({QStringLiteral("hspace"), number(f.hspace)});
    if (f.vspace > 0)
        a.append({QStringLiteral("vspace"), number(f.vspace)});
    if (const char *align = aligns[int(f.align)])
        a.append({QStringLiteral("align"), QLatin1String(align)});
    return {Html5Markup::startTag(QStringLiteral("input"), a)};
}

} // namespace

QStringList formPieces(const FormFields &f, const QString &selectedText, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5FormPieces(f, selectedText);
    QString encoding;
    if (f.encoding == FormFields::Encoding::Mime)
        encoding = QStringLiteral(" ENCTYPE=\"application/x-www-form-urlencoded\"");
    else if (f.encoding == FormFields::Encoding::Text)
        encoding = QStringLiteral(" ENCTYPE=\"text/plain\"");
    // Classic output always writes ACTION, even when it is empty, and writes METHOD unquoted.
    return pieces({QStringLiteral("<FORM ACTION=\"") + attr(f.action) + QLatin1Char('"'),
                   f.method == FormFields::Method::Post ? QStringLiteral(" METHOD=POST")
                                                        : QStringLiteral(" METHOD=GET"),
                   encoding, QStringLiteral(">"), selectedText, QStringLiteral("</FORM>")});
}

QString textBoxFragment(const TextBoxFields &f, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5TextBox(f);
    // Classic output writes NAME, SIZE, MAXLENGTH and VALUE every time, with the numbers unquoted.
    // For example, a password box named p with width 20 and length 40 gives TYPE="PASSWORD"
    // NAME="p" SIZE=20 MAXLENGTH=40 VALUE="".
    return (f.password ? QStringLiteral("<INPUT TYPE=\"PASSWORD\" NAME=\"")
                       : QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"")) +
           attr(f.name) + QStringLiteral("\" SIZE=") + number(f.width) + QStringLiteral(" MAXLENGTH=") +
           number(f.maxLength) + QStringLiteral(" VALUE=\"") + attr(f.defaultText) + QStringLiteral("\">");
}

QStringList textAreaPieces(const TextAreaFields &f, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5TextArea(f);
    // Uses the same two-step CRLF change as the HTML5 writer, but the text is neither escaped nor
    // given an extra leading break.
    QString text = f.defaultText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return pieces({QStringLiteral("<TEXTAREA NAME=\"") + attr(f.name) + QStringLiteral("\" COLS=") +
                       number(f.width) + QStringLiteral(" ROWS=") + number(f.lines) + QStringLiteral(">"),
                   text, QStringLiteral("</TEXTAREA>")});
}

QString formButtonFragment(const FormButtonFields &f, PageKind kind)
{
    // The caption is always written as the value, even when empty; for example, a reset button
    // with caption Clear gives <input type="reset" value="Clear">.
    if (kind == PageKind::Html5)
        return QStringLiteral("<input type=\"") + (f.reset ? QStringLiteral("reset") : QStringLiteral("submit")) +
               QLatin1Char('"') + quoted(QStringLiteral("value"), f.caption) + QLatin1Char('>');
    return (f.reset ? QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"")
                    : QStringLiteral("<INPUT TYPE=\"SUBMIT\" VALUE=\"")) +
           attr(f.caption) + QStringLiteral("\">");
}

QString hiddenFieldFragment(const HiddenFieldFields &f, PageKind kind)
{
    // The name is left out when empty, while the value is always written.
    if (kind == PageKind::Html5)
        return QStringLiteral("<input type=\"hidden\"") + nameAttribute(f.name) +
               quoted(QStringLiteral("value"), f.value) + QLatin1Char('>');
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + attr(f.name) + QStringLiteral("\" VALUE=\"") +
           attr(f.value) + QStringLiteral("\">");
}

QStringList choiceInputPieces(const ChoiceInputFields &f, PageKind kind)
{
    // Any kind other than Radio writes a checkbox.
    const QString type =
        f.kind == ChoiceInputFields::Kind::Radio ? QStringLiteral("radio") : QStringLiteral("checkbox");
    // The checked flag is its own piece, dropped when unchecked, so the tag is split just before
    // its closing bracket.
    if (kind == PageKind::Html5)
        return pieces({QStringLiteral("<input type=\"") + type + QLatin1Char('"') +
                           nameAttribute(f.name) + quoted(QStringLiteral("value"), f.value),
                       f.checked ? QStringLiteral(" checked") : QString(), QStringLiteral(">")});
    return pieces({QStringLiteral("<INPUT TYPE=\"") + type + QStringLiteral("\" NAME=\"") + attr(f.name) +
                       QStringLiteral("\" VALUE=\"") + attr(f.value) + QLatin1Char('"'),
                   f.checked ? QStringLiteral(" CHECKED") : QString(), QStringLiteral(">")});
}

QString optionLine(const QString &itemName, const QString &itemValue, PageKind kind)
{
    // Both writers put itemName in the value attribute and itemValue as the shown text; only HTML5
    // escapes that text and closes the option.
    if (kind == PageKind::Html5)
        return QStringLiteral("<option") + quoted(QStringLiteral("value"), itemName) + QLatin1Char('>') +
               elementText(itemValue) + QStringLiteral("</option>");
    return QStringLiteral("<OPTION VALUE=\"") + attr(itemName) + QStringLiteral("\">") + itemValue;
}

QString optionListFragment(const OptionListFields &f, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5OptionList(f);
    FragmentBuffer buffer;
    // A scrolling list gets only a name; SIZE and MULTIPLE are written only for a list with a
    // fixed number of lines.
    if (f.scrolling) {
        buffer.append(QStringLiteral("<SELECT NAME=\"") + attr(f.name) + QStringLiteral("\">"));
    } else {
        buffer.append(QStringLiteral("<SELECT NAME=\"") + attr(f.name) + QStringLiteral("\" SIZE=") +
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

QString fileBoxFragment(const FileBoxFields &f, PageKind kind)
{
    // A file box takes no size, length limit or starting text in HTML5: only its name.
    if (kind == PageKind::Html5)
        return QStringLiteral("<input type=\"file\"") + nameAttribute(f.name) + QLatin1Char('>');
    // Classic file boxes carry a size, a length limit, a starting text and an ENCTYPE on the input
    // itself.
    return QStringLiteral("<INPUT TYPE=\"FILE\" NAME=\"") + attr(f.name) + QStringLiteral("\" SIZE=") +
           number(f.width) + QStringLiteral(" MAXLENGTH=") + number(f.maxLength) +
           QStringLiteral(" VALUE=\"") + attr(f.defaultText) +
           QStringLiteral("\" ENCTYPE=\"multipart/form-data\">");
}

QStringList formImagePieces(const FormImageFields &f, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5FormImage(f);
    static const char *const aligns[] = {nullptr,     "middle",    "top",      "left",   "right",
                                         "absmiddle", "absbottom", "baseline", "texttop"};
    // The first entry is null here too, so that alignment writes no ALIGN attribute.
    const char *align = aligns[int(f.align)];
    // Every numeric attribute is written, zeros included, whereas the HTML5 writer leaves zeros
    // out.
    return pieces({QStringLiteral("<INPUT TYPE=\"image\" NAME=\"") + attr(f.name) +
                       QStringLiteral("\" SRC=\"") + attr(f.image) + QStringLiteral("\" BORDER=\"") +
                       number(f.border) + QStringLiteral("\" HEIGHT=\"") + number(f.height) +
                       QStringLiteral("\" WIDTH=\"") + number(f.width) + QStringLiteral("\" ALT=\"") +
                       attr(f.alt) + QStringLiteral("\" HSPACE=\"") + number(f.hspace) +
                       QStringLiteral("\" VSPACE=\"") + number(f.vspace) + QLatin1Char('"'),
                   align ? QStringLiteral(" ALIGN=\"") + QLatin1String(align) + QLatin1Char('"') : QString(),
                   QStringLiteral(">")});
}

using namespace TagValues;

FormFields formFieldsFromTag(const StartTag &tag)
{
    FormFields f;
    f.action = tag.value(u"action");
    // Only post, in any case and with spaces trimmed, reads as POST; a missing or unknown method
    // reads as GET.
    f.method = tag.value(u"method").trimmed().compare(QLatin1String("post"), Qt::CaseInsensitive) == 0
                   ? FormFields::Method::Post
                   : FormFields::Method::Get;
    // Any enctype other than the two known ones, including multipart/form-data, reads as None.
    const QString enctype = tag.value(u"enctype").trimmed();
    f.encoding = enctype.compare(QLatin1String("application/x-www-form-urlencoded"), Qt::CaseInsensitive) == 0
                     ? FormFields::Encoding::Mime
                 : enctype.compare(QLatin1String("text/plain"), Qt::CaseInsensitive) == 0 ? FormFields::Encoding::Text
                                                                                            : FormFields::Encoding::None;
    return f;
}

// The tag itself is unused: the changes come from the two field sets alone, as in every TagChanges
// function here.
QList<AttributeChange> formTagChanges(const StartTag &, const FormFields &before, const FormFields &after)
{
    TagEdits edits;
    edits.text(QStringLiteral("ACTION"), before.action, after.action);
    // METHOD is set only when the choice changed, so an unchanged value keeps its existing
    // spelling and case.
    if (before.method != after.method)
        edits.set(QStringLiteral("METHOD"), after.method == FormFields::Method::Post ? QStringLiteral("POST")
                                                                                     : QStringLiteral("GET"));
    if (before.encoding != after.encoding) {
        // Switching to None removes ENCTYPE rather than writing an empty one.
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
    // Only type password reads as a password box; text, a missing type or anything else reads as a
    // plain text box.
    f.password = tag.value(u"type").trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
    f.name = tag.value(u"name");
    f.defaultText = tag.value(u"value");
    // Each number passes the struct's own default as its fallback, so a tag without maxlength
    // keeps the TextBoxFields default.
    f.maxLength = number(tag, u"maxlength", f.maxLength);
    f.width = number(tag, u"size", f.width);
    return f;
}

// Each field is compared on its own, so only the attributes whose values differ get a change.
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

// The default text is not an attribute here: editTextAreaTag writes it into the content itself.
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
    // Only reset reads as a reset button; submit or anything else reads as a send button.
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
    // Only checkbox reads as a checkbox; radio or any other type reads as a radio button.
    f.kind = tag.value(u"type").trimmed().compare(QLatin1String("checkbox"), Qt::CaseInsensitive) == 0
                 ? ChoiceInputFields::Kind::Checkbox
                 : ChoiceInputFields::Kind::Radio;
    f.name = tag.value(u"name");
    f.value = tag.value(u"value");
    // Checked comes from the attribute's presence alone, so CHECKED counts with any value or with
    // none.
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
    // A SELECT without a size attribute reads as scrolling, and lines then keeps its default
    // because there is no size to read.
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
    // For a scrolling result, SIZE and MULTIPLE are not touched, so any already in the tag stay as
    // found.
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
// Align names in Align order, used to read ALIGN values and to write changed ones. Unlike the
// writers' tables, the first entry, bottom, has a name so that it can be read.
const char *const formImageAligns[] = {"bottom",    "middle",    "top",      "left",   "right",
                                       "absmiddle", "absbottom", "baseline", "texttop"};
}

FormImageFields formImageFieldsFromTag(const StartTag &tag)
{
    FormImageFields f;
    f.image = tag.value(u"src");
    f.alt = tag.value(u"alt");
    f.name = tag.value(u"name");
    // Missing sizes and spacings fall back to 0, a value the HTML5 writer leaves out.
    f.border = number(tag, u"border", 0);
    f.hspace = number(tag, u"hspace", 0);
    f.vspace = number(tag, u"vspace", 0);
    f.height = number(tag, u"height", 0);
    f.width = number(tag, u"width", 0);
    const QString align = tag.value(u"align").trimmed();
    // Compared case-insensitively against all nine names; an unknown or missing align leaves
    // f.align at its default.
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
    // The first alignment, bottom, is written by removing ALIGN, in line with the writers, which
    // emit nothing for it.
    if (before.align != after.align) {
        if (after.align == FormImageFields::Align::Bottom)
            edits.remove(QStringLiteral("ALIGN"));
        else
            edits.set(QStringLiteral("ALIGN"), QLatin1String(formImageAligns[int(after.align)]));
    }
    return edits.changes();
}
