#include "dialogs/formfragments.h"

#include "dialogs/dialogkit.h"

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

QStringList formPieces(const FormFields &f, const QString &selectedText)
{
    QString encoding;
    if (f.encoding == FormFields::Encoding::Mime)
        encoding = QStringLiteral(" ENCTYPE=\"application/x-www-form-urlencoded\"");
    else if (f.encoding == FormFields::Encoding::Text)
        encoding = QStringLiteral(" ENCTYPE=\"text/plain\"");
    return pieces({QStringLiteral("<FORM ACTION=\"") + attr(f.action) + QLatin1Char('"'),
                   f.method == FormFields::Method::Post ? QStringLiteral(" METHOD=POST")
                                                        : QStringLiteral(" METHOD=GET"),
                   encoding, QStringLiteral(">"), selectedText, QStringLiteral("</FORM>")});
}

QString textBoxFragment(const TextBoxFields &f)
{
    return (f.password ? QStringLiteral("<INPUT TYPE=\"PASSWORD\" NAME=\"")
                       : QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"")) +
           attr(f.name) + QStringLiteral("\" SIZE=") + number(f.width) + QStringLiteral(" MAXLENGTH=") +
           number(f.maxLength) + QStringLiteral(" VALUE=\"") + attr(f.defaultText) + QStringLiteral("\">");
}

QStringList textAreaPieces(const TextAreaFields &f)
{
    QString text = f.defaultText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return pieces({QStringLiteral("<TEXTAREA NAME=\"") + attr(f.name) + QStringLiteral("\" COLS=") +
                       number(f.width) + QStringLiteral(" ROWS=") + number(f.lines) + QStringLiteral(">"),
                   text, QStringLiteral("</TEXTAREA>")});
}

QString formButtonFragment(const FormButtonFields &f)
{
    return (f.reset ? QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"")
                    : QStringLiteral("<INPUT TYPE=\"SUBMIT\" VALUE=\"")) +
           attr(f.caption) + QStringLiteral("\">");
}

QString hiddenFieldFragment(const HiddenFieldFields &f)
{
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + attr(f.name) + QStringLiteral("\" VALUE=\"") +
           attr(f.value) + QStringLiteral("\">");
}

QStringList choiceInputPieces(const ChoiceInputFields &f)
{
    const QString type =
        f.kind == ChoiceInputFields::Kind::Radio ? QStringLiteral("radio") : QStringLiteral("checkbox");
    return pieces({QStringLiteral("<INPUT TYPE=\"") + type + QStringLiteral("\" NAME=\"") + attr(f.name) +
                       QStringLiteral("\" VALUE=\"") + attr(f.value) + QLatin1Char('"'),
                   f.checked ? QStringLiteral(" CHECKED") : QString(), QStringLiteral(">")});
}

QString optionLine(const QString &itemName, const QString &itemValue)
{
    return QStringLiteral("<OPTION VALUE=\"") + attr(itemName) + QStringLiteral("\">") + itemValue;
}

QString optionListFragment(const OptionListFields &f)
{
    FragmentBuffer buffer;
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

QString fileBoxFragment(const FileBoxFields &f)
{
    return QStringLiteral("<INPUT TYPE=\"FILE\" NAME=\"") + attr(f.name) + QStringLiteral("\" SIZE=") +
           number(f.width) + QStringLiteral(" MAXLENGTH=") + number(f.maxLength) +
           QStringLiteral(" VALUE=\"") + attr(f.defaultText) +
           QStringLiteral("\" ENCTYPE=\"multipart/form-data\">");
}

QStringList formImagePieces(const FormImageFields &f)
{
    static const char *const aligns[] = {nullptr,     "middle",    "top",      "left",   "right",
                                         "absmiddle", "absbottom", "baseline", "texttop"};
    const char *align = aligns[int(f.align)];
    return pieces({QStringLiteral("<INPUT TYPE=\"image\" NAME=\"") + attr(f.name) +
                       QStringLiteral("\" SRC=\"") + attr(f.image) + QStringLiteral("\" BORDER=\"") +
                       number(f.border) + QStringLiteral("\" HEIGHT=\"") + number(f.height) +
                       QStringLiteral("\" WIDTH=\"") + number(f.width) + QStringLiteral("\" ALT=\"") +
                       attr(f.alt) + QStringLiteral("\" HSPACE=\"") + number(f.hspace) +
                       QStringLiteral("\" VSPACE=\"") + number(f.vspace) + QLatin1Char('"'),
                   align ? QStringLiteral(" ALIGN=\"") + QLatin1String(align) + QLatin1Char('"') : QString(),
                   QStringLiteral(">")});
}
