/*
 * Generates table markup to insert and reads existing tables back. tableFragment writes a table of
 * rows by columns of numbered placeholder cells. It uses upper-case classic attributes, or for
 * HTML5 pages Html5Markup, with the cell border and padding moved into each cell's style.
 * tableTemplate renders one of ten fixed layouts, held as data rows of cell attribute strings, in
 * either form with CR LF breaks. forOwnTags walks a table's own row and cell tags, skipping nested
 * tables and comments. tableFieldsFromTag, html5CellPadding and withHtml5CellPadding use it to
 * count rows and columns, and to read and rewrite the cells' padding.
 */
#include "dialogs/tablefragments.h"

#include "dialogs/dialogkit.h"
#include "dialogs/tagedits.h"
#include "document/html5markup.h"
#include "document/html5tagedit.h"

#include <QStringList>

#include <vector>

namespace
{

using Html5Markup::Attributes;

QString html5TableFragment(const TableFields &f)
{
    const auto percentOrPixels = [](int value, bool percent) {
        return QString::number(value) + (percent ? QStringLiteral("%") : QString());
    };
    // Width is always written, while height is written only when it is nonzero, in pixels or with
    // a % suffix.
    Attributes table{{QStringLiteral("width"), percentOrPixels(f.width, f.widthPercent)}};
    if (f.height != 0)
        table.append({QStringLiteral("height"), percentOrPixels(f.height, f.heightPercent)});
    // Border is written even when it is 0, but bordercolor only when the border is visible; a
    // spacing of 2 is left out, as in the classic writer.
    table.append({QStringLiteral("border"), QString::number(f.border)});
    if (f.border > 0)
        table.append({QStringLiteral("bordercolor"), DialogKit::htmlColor(f.borderColor)});
    if (f.spacing != 2)
        table.append({QStringLiteral("cellspacing"), QString::number(f.spacing)});
    table.append({QStringLiteral("bgcolor"), DialogKit::htmlColor(f.background)});
    if (!f.backgroundImage.isEmpty())
        table.append({QStringLiteral("background"), f.backgroundImage});

    // The cells carry the border and padding that the table's attributes gave them.
    QStringList cellStyle;
    // Any border above 0 gives each cell a 1px solid border in the border colour, whatever the
    // table's border width. A padding of 1 writes nothing, 0 writes a unitless "0", and 4 writes
    // "padding: 4px".
    if (f.border > 0)
        cellStyle << QStringLiteral("border: 1px solid ") + DialogKit::htmlColor(f.borderColor);
    if (f.padding != 1)
        cellStyle << QStringLiteral("padding: %1").arg(f.padding == 0 ? QStringLiteral("0")
                                                                      : QString::number(f.padding) + QStringLiteral("px"));
    // The style is built once and pasted into every th and td, so all cells carry the same style
    // attribute.
    const QString cellAttributes =
        cellStyle.isEmpty() ? QString()
                            : QStringLiteral(" style=\"") + Html5Markup::joinDeclarations(cellStyle) + QLatin1Char('"');

    FragmentBuffer buffer;
    buffer.append(Html5Markup::startTag(QStringLiteral("table"), table));
    if (!f.title.isEmpty())
        buffer.addLine(QStringLiteral("  <caption>") + f.title + QStringLiteral("</caption>"));
    const QString rowOpen = QStringLiteral("    <tr>");
    const QString rowClose = QStringLiteral("    </tr>");
    if (f.headingRow) {
        buffer.addLine(rowOpen);
        for (int c = 1; c <= f.columns; ++c)
            buffer.addLine(QStringLiteral("        <th") + cellAttributes +
                           QStringLiteral("><!-- En-t\u00eate --></th>"));
        buffer.addLine(rowClose);
    }
    // The invariant prefix is built once per row, and cell is reused, because rows and columns of
    // up to 1000 each make up to a million cells. Row 3, column 7 gives "<td...><!-- Ran:3, Col:7
    // --></td>".
    const QString cellStart = QStringLiteral("        <td") + cellAttributes + QStringLiteral("><!-- Ran:");
    QString cell;
    for (int r = 1; r <= f.rows; ++r) {
        buffer.addLine(rowOpen);
        const QString rowPart = cellStart + QString::number(r) + QStringLiteral(", Col:");
        for (int c = 1; c <= f.columns; ++c) {
            cell = rowPart;
            cell += QString::number(c);
            cell += QStringLiteral(" --></td>");
            buffer.addLine(cell);
        }
        buffer.addLine(rowClose);
    }
    buffer.addLine(QStringLiteral("</table>"));
    return buffer.text();
}

} // namespace

QString tableFragment(const TableFields &f, PageKind kind)
{
    if (kind == PageKind::Html5)
        return html5TableFragment(f);
    FragmentBuffer buffer;
    // Each attribute starts by closing the previous value's quote, as in WIDTH="600" HEIGHT="50";
    // the final "\">" closes the last one.
    QString tag = QStringLiteral("<TABLE WIDTH=\"") + QString::number(f.width);
    if (f.widthPercent)
        tag += QLatin1Char('%');
    if (f.height != 0) {
        tag += QStringLiteral("\" HEIGHT=\"") + QString::number(f.height);
        if (f.heightPercent)
            tag += QLatin1Char('%');
    }
    // Border 1, padding 1 and spacing 2 are left out, while all four colours are always written.
    if (f.border != 1)
        tag += QStringLiteral("\" BORDER=\"") + QString::number(f.border);
    if (f.padding != 1)
        tag += QStringLiteral("\" CELLPADDING=\"") + QString::number(f.padding);
    if (f.spacing != 2)
        tag += QStringLiteral("\" CELLSPACING=\"") + QString::number(f.spacing);
    tag += QStringLiteral("\" BGCOLOR=\"") + DialogKit::htmlColor(f.background) +
           QStringLiteral("\" BORDERCOLOR=\"") + DialogKit::htmlColor(f.borderColor) +
           QStringLiteral("\" BORDERCOLORDARK=\"") + DialogKit::htmlColor(f.darkColor) +
           QStringLiteral("\" BORDERCOLORLIGHT=\"") + DialogKit::htmlColor(f.lightColor);
    if (!f.backgroundImage.isEmpty())
        tag += QStringLiteral("\" BACKGROUND=\"") + DialogKit::attributeText(f.backgroundImage);
    tag += QStringLiteral("\">");
    buffer.append(tag);

    if (!f.title.isEmpty())
        buffer.addLine(QStringLiteral("  <CAPTION>") + f.title + QStringLiteral("</CAPTION>"));
    const QString rowOpen = QStringLiteral("    <TR>");
    const QString rowClose = QStringLiteral("    </TR>");
    if (f.headingRow) {
        buffer.addLine(rowOpen);
        // The heading row holds one TH per column and is written in addition to the requested
        // number of rows.
        for (int c = 1; c <= f.columns; ++c)
            buffer.addLine(QStringLiteral("        <TH><!-- En-t\u00eate --></TH>"));
        buffer.addLine(rowClose);
    }
    // The row prefix is hoisted and cell is reused here for the same reason as in the HTML5
    // writer.
    const QString cellStart = QStringLiteral("        <TD><!-- Ran:");
    const QString cellMiddle = QStringLiteral(", Col:");
    const QString cellEnd = QStringLiteral(" --></TD>");
    QString cell;
    for (int r = 1; r <= f.rows; ++r) {
        buffer.addLine(rowOpen);
        const QString rowPart = cellStart + QString::number(r) + cellMiddle;
        for (int c = 1; c <= f.columns; ++c) {
            cell = rowPart;
            cell += QString::number(c);
            cell += cellEnd;
            buffer.addLine(cell);
        }
        buffer.addLine(rowClose);
    }
    buffer.addLine(QStringLiteral("</TABLE>"));
    return buffer.text();
}

namespace
{

// A paragraph cell (four lines) rather than a short one.
const char Paragraph[] = "\x01";

// A cell is Paragraph, matched by address so that only that array counts and not an equal string;
// "" for a plain cell; or attribute text. spaceAfterOpening keeps a space after the row's start
// tag, and the seventh template's middle row turns it off.
struct TemplateRow {
    const char *attributes;          // nullptr: a plain "<TR> "
    std::vector<const char *> cells; // attribute lists; "" plain; Paragraph
    bool spaceAfterOpening = true;
};

// width is a percentage of the page. Rows with spanning cells list fewer cells than their
// neighbours.
struct TableTemplate {
    int width;
    const char *extra; // attributes after align, or nullptr
    std::vector<TemplateRow> rows;
};

// Returns count copies of row, which the loops below append to a template.
std::vector<TemplateRow> repeat(int count, const TemplateRow &row)
{
    return std::vector<TemplateRow>(count, row);
}

// The templates are numbered from 1 in push order, and tableTemplate indexes number - 1 into this
// list of ten.
std::vector<TableTemplate> templates()
{
    const char *plain = "";
    std::vector<TableTemplate> t;
    // 1: five striped rows of three paragraph cells
    {
        // Every one of the five rows holds three Paragraph cells, with background colours
        // alternating.
        TableTemplate one{75, nullptr, {}};
        const char *stripes[] = {"bgcolor=\"lightgrey\"", "bgcolor=\"white\"", "bgcolor=\"lightgrey\"",
                                 "bgcolor=\"white\"", "bgcolor=\"lightgrey\""};
        for (const char *stripe : stripes)
            one.rows.push_back({stripe, {Paragraph, Paragraph, Paragraph}});
        t.push_back(one);
    }
    t.push_back({58,
                 nullptr,
                 {{nullptr, {"rowspan=\"3\" width=\"36%\"", Paragraph}},
                  {nullptr, {Paragraph}},
                  {nullptr, {Paragraph}}}});
    t.push_back({60,
                 nullptr,
                 {{nullptr, {plain, "rowspan=\"3\" width=\"35%\"", plain}},
                  {nullptr, {plain, "rowspan=\"2\""}},
                  {nullptr, {plain}}}});
    t.push_back({61,
                 "height=\"150\"",
                 {{nullptr, {"rowspan=\"2\"", "colspan=\"2\""}},
                  {nullptr, {"rowspan=\"2\"", plain}},
                  {nullptr, {plain, "rowspan=\"2\""}},
                  {nullptr, {"colspan=\"2\""}}}});
    t.push_back({59,
                 nullptr,
                 {{nullptr, {"rowspan=\"2\"", plain, plain, plain}},
                  {nullptr, {"colspan=\"2\" rowspan=\"3\"", plain}},
                  {nullptr, {plain, plain}},
                  {nullptr, {"rowspan=\"2\"", plain}},
                  {nullptr, {"height=\"26\"", "height=\"26\"", "height=\"26\""}}}});
    {
        // A header row with one cell spanning two columns, followed by four identical rows of two
        // cells.
        TableTemplate six{
            57, nullptr, {{"bgcolor=\"#DFDFFF\" align=\"none\"", {"colspan=\"2\" align=\"none\""}}}};
        for (const TemplateRow &row : repeat(4, {"bgcolor=\"#FFFFCA\"", {"align=\"none\"", plain}}))
            six.rows.push_back(row);
        t.push_back(six);
    }
    t.push_back({55,
                 nullptr,
                 {{nullptr, {"rowspan=\"3\"", plain, "rowspan=\"3\"", plain}},
                  {nullptr, {plain, plain}, false},
                  {nullptr, {plain, plain}}}});
    t.push_back({49,
                 nullptr,
                 {{nullptr, {"colspan=\"2\" rowspan=\"2\"", plain}},
                  {nullptr, {plain}},
                  {nullptr, {plain, plain, plain}}}});
    {
        // A header row of five plain cells, followed by seven rows of five; even i (starting at 0)
        // takes the first colour.
        const std::vector<const char *> five(5, plain);
        TableTemplate nine{60, nullptr, {{"bgcolor=\"#0099CC\" align=\"center\"", five}}};
        for (int i = 0; i < 7; ++i)
            nine.rows.push_back({i % 2 == 0 ? "bgcolor=\"#FF6666\"" : "bgcolor=\"#FFFFCC\"", five});
        t.push_back(nine);
    }
    {
        // Eight rows: the first row's cell spans rows 1 to 4, the fifth row's second cell spans
        // rows 5 to 8, and the rows between hold one cell each.
        TableTemplate ten{64, nullptr, {{nullptr, {"rowspan=\"4\"", plain}}}};
        for (const TemplateRow &row : repeat(3, {nullptr, {plain}}))
            ten.rows.push_back(row);
        ten.rows.push_back({nullptr, {plain, "rowspan=\"4\""}});
        for (const TemplateRow &row : repeat(3, {nullptr, {plain}}))
            ten.rows.push_back(row);
        t.push_back(ten);
    }
    return t;
}

} // namespace

namespace
{

// A template in an HTML5 page: the same rows and cells, their presentation in CSS.
QString html5TableTemplate(const TableTemplate &t)
{
    using Html5Markup::startTag;
    // Width in percent, border 1 and centring are always written; extra is parsed and appended
    // after them.
    Html5Markup::Attributes table{{QStringLiteral("width"), QString::number(t.width) + QLatin1Char('%')},
                                  {QStringLiteral("border"), QStringLiteral("1")},
                                  {QStringLiteral("align"), QStringLiteral("center")}};
    if (t.extra)
        table += Html5Markup::parseAttributes(QString::fromLatin1(t.extra));
    QStringList lines{startTag(QStringLiteral("table"), table)};
    const QString cellBorder = QStringLiteral("border: 1px solid");
    for (const TemplateRow &row : t.rows) {
        QString open = QStringLiteral("  ") +
                       startTag(QStringLiteral("tr"),
                                row.attributes ? Html5Markup::parseAttributes(QString::fromLatin1(row.attributes))
                                               : Html5Markup::Attributes());
        if (row.spaceAfterOpening)
            open += QLatin1Char(' ');
        lines << open;
        for (const char *cell : row.cells) {
            // This is a pointer comparison, matching only the Paragraph array itself.
            if (cell == Paragraph) {
                lines << QStringLiteral("    ") + startTag(QStringLiteral("td"), {}, cellBorder)
                      << QStringLiteral("      <p>&nbsp;</p>") << QStringLiteral("      <p>&nbsp;</p>")
                      << QStringLiteral("    </td>");
            } else {
                lines << QStringLiteral("    ") +
                             startTag(QStringLiteral("td"), Html5Markup::parseAttributes(QString::fromLatin1(cell)),
                                      cellBorder) +
                             QStringLiteral("&nbsp;</td>");
            }
        }
        lines << QStringLiteral("  </tr>");
    }
    lines << QStringLiteral("</table>");
    // Lines are joined with CR LF, and one more CR LF ends the last line.
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

} // namespace

QString tableTemplate(int number, PageKind kind)
{
    // The list is built on the first call only. A number outside 1 to the list size gives an empty
    // string.
    static const std::vector<TableTemplate> all = templates();
    if (number < 1 || number > int(all.size()))
        return QString();
    const TableTemplate &t = all[number - 1];
    if (kind == PageKind::Html5)
        return html5TableTemplate(t);
    QStringList lines;
    // arg replaces only %1, so the trailing % stays: 75 gives width="75%".
    QString table = QStringLiteral("<TABLE width=\"%1%\" border=\"1\" align=\"center\"").arg(t.width);
    if (t.extra)
        table += QLatin1Char(' ') + QLatin1String(t.extra);
    lines << table + QLatin1Char('>');
    for (const TemplateRow &row : t.rows) {
        QString open = QStringLiteral("  <TR");
        if (row.attributes)
            open += QLatin1Char(' ') + QLatin1String(row.attributes);
        open += QLatin1Char('>');
        if (row.spaceAfterOpening)
            open += QLatin1Char(' ');
        lines << open;
        for (const char *cell : row.cells) {
            if (cell == Paragraph) {
                lines << QStringLiteral("    <TD>") << QStringLiteral("      <P>&nbsp;</P>")
                      << QStringLiteral("      <P>&nbsp;</P>") << QStringLiteral("    </TD>");
            } else if (*cell) {
                lines << QStringLiteral("    <TD ") + QLatin1String(cell) + QStringLiteral(">&nbsp;</TD>");
            } else {
                lines << QStringLiteral("    <TD>&nbsp;</TD>");
            }
        }
        lines << QStringLiteral("  </TR>");
    }
    lines << QStringLiteral("</TABLE>");
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

namespace
{

// Calls visit(name in lower case, closing, tag) for each tag of the table's own rows and cells,
// from `from` (the end of its start tag) to its end tag; nested tables and comments are left
// out. tag is read for start tags only.
template <class Visit> void forOwnTags(QStringView text, qsizetype from, Visit visit)
{
    // depth counts nested tables open; only at 0 are the tags the table's own.
    int depth = 0;
    for (qsizetype p = text.indexOf(QLatin1Char('<'), from); p >= 0;
         p = text.indexOf(QLatin1Char('<'), p + 1)) {
        // A comment is skipped to its "-->", and the next search starts just past that point. An
        // unterminated comment ends the walk.
        if (text.mid(p, 4) == QLatin1String("<!--")) {
            p = text.indexOf(QLatin1String("-->"), p + 4);
            if (p < 0)
                return;
            continue;
        }
        // A closing tag's name is the run of letters and digits after "</", in lower case, so
        // "</TD>" gives "td".
        const bool closing = p + 1 < text.size() && text[p + 1] == QLatin1Char('/');
        QString name;
        StartTag tag;
        if (closing) {
            qsizetype e = p + 2;
            while (e < text.size() && text[e].isLetterOrNumber())
                ++e;
            name = text.mid(p + 2, e - p - 2).toString().toLower();
        } else if (tag = readStartTag(text, int(p)); tag.valid) {
            name = tag.name.toLower();
            p = tag.end() - 1; // a '<' inside a quoted value is no tag
        }
        if (name == QLatin1String("table")) {
            // The post-decrement compares before lowering depth, so a closing table tag at depth 0
            // is this table's own end and stops the walk. In
            // "<table><td><table></table></td></table>", the inner close takes depth from 1 to 0
            // and the walk continues.
            if (closing && depth-- == 0)
                return;
            if (!closing)
                ++depth;
        } else if (depth == 0 && !name.isEmpty()) {
            // For closing tags, tag is a default StartTag.
            visit(name, closing, tag);
        }
    }
}

bool isCell(const QString &name)
{
    return name == QLatin1String("td") || name == QLatin1String("th");
}

const QStringList &paddingProperties()
{
    static const QStringList names{QStringLiteral("padding"), QStringLiteral("padding-top"),
                                   QStringLiteral("padding-right"), QStringLiteral("padding-bottom"),
                                   QStringLiteral("padding-left")};
    return names;
}

// The cell's start tag with its padding declarations replaced by padding (empty: none).
QString cellWithPadding(const QString &text, const StartTag &cell, const QString &padding)
{
    // Padding declarations are removed from the end backwards, so removeAt never shifts an index
    // still to be visited. at ends at the lowest removed index, so the new padding takes the place
    // of the first old one. "color: red; padding-top: 2px; padding: 3px" becomes "color: red;
    // padding: ...". With none removed, the new padding is appended.
    Html5TagEdit::Declarations style = Html5TagEdit::parseStyle(cell.value(u"style"));
    qsizetype at = -1;
    for (qsizetype i = style.size() - 1; i >= 0; --i)
        if (paddingProperties().contains(style.at(i).first)) {
            style.removeAt(i);
            at = i;
        }
    if (!padding.isEmpty())
        style.insert(at >= 0 ? at : style.size(), {QStringLiteral("padding"), padding});
    // Only the cell's start tag text is rewritten, through a single change that sets style.
    const QList<AttributeChange> changes =
        Html5TagEdit::modernChanges(cell, {{AttributeChange::Kind::Set, QStringLiteral("style"),
                                            DialogKit::attributeText(Html5TagEdit::styleText(style))}});
    return patchStartTag(text.mid(cell.offset, cell.length), cell, changes);
}

} // namespace

TableFields tableFieldsFromTag(const StartTag &tag, QStringView text)
{
    const TableFields d;
    TableFields f;
    f.width = TagValues::number(tag, u"width", d.width);
    // Without a width attribute, both number and box keep their defaults. Height defaults to 0,
    // meaning none.
    f.widthPercent = tag.has(u"width") ? TagValues::isPercent(tag, u"width") : d.widthPercent;
    f.height = TagValues::number(tag, u"height", 0);
    f.heightPercent = TagValues::isPercent(tag, u"height");
    f.border = TagValues::number(tag, u"border", d.border);
    f.padding = TagValues::number(tag, u"cellpadding", d.padding);
    f.spacing = TagValues::number(tag, u"cellspacing", d.spacing);
    f.background = TagValues::color(tag, u"bgcolor", d.background);
    f.borderColor = TagValues::color(tag, u"bordercolor", d.borderColor);
    f.darkColor = TagValues::color(tag, u"bordercolordark", d.darkColor);
    f.lightColor = TagValues::color(tag, u"bordercolorlight", d.lightColor);
    f.backgroundImage = tag.value(u"background");
    // Empty text leaves rows and columns at their defaults.
    if (text.isEmpty())
        return f;
    // Rows and the cells of the widest row.
    int rows = 0, cells = 0, widest = 0;
    // Only start tags are counted. Each tr resets the cell count, so rows of 2, 3 and 1 cells give
    // 3 columns. A row of th cells counts as a row like any other.
    forOwnTags(text, tag.end(), [&](const QString &name, bool closing, const StartTag &) {
        if (closing)
            return;
        if (name == QLatin1String("tr")) {
            ++rows;
            cells = 0;
        } else if (isCell(name)) {
            widest = qMax(widest, ++cells);
        }
    });
    // Both counts are at least 1, even for a table with no rows.
    f.rows = qMax(1, rows);
    f.columns = qMax(1, widest);
    return f;
}

// Only the first own cell is read, using the leading digits of its padding value: "4px 2px" gives
// 4. A missing or non-numeric value gives 1, and so does a table with no cells.
int html5CellPadding(QStringView text, const StartTag &table)
{
    int padding = -1;
    forOwnTags(text, table.end(), [&](const QString &name, bool closing, const StartTag &cell) {
        if (padding >= 0 || closing || !isCell(name))
            return;
        const QString value = Html5TagEdit::value(Html5TagEdit::parseStyle(cell.value(u"style")), u"padding");
        qsizetype end = 0;
        while (end < value.size() && value[end].isDigit())
            ++end;
        padding = end > 0 ? value.left(end).toInt() : 1;
    });
    return padding >= 0 ? padding : 1;
}

TextReplacement withHtml5CellPadding(const QString &text, const StartTag &table, const QString &tagText,
                                     int padding)
{
    // 1 maps to an empty value, which removes padding; 0 maps to "0" and other numbers to "Npx",
    // as html5TableFragment writes them.
    const QString css = padding == 1   ? QString()
                        : padding == 0 ? QStringLiteral("0")
                                       : QString::number(padding) + QStringLiteral("px");
    // The replacement starts as the new start tag. For each cell whose tag changes, the unchanged
    // text since copied is appended, then the rewritten tag, and copied moves to the cell's end.
    TextReplacement r{table.offset, table.length, tagText};
    qsizetype copied = table.end();
    forOwnTags(text, table.end(), [&](const QString &name, bool closing, const StartTag &cell) {
        if (closing || !isCell(name))
            return;
        const QString patched = cellWithPadding(text, cell, css);
        // An unchanged cell is skipped, and the text before it is copied later in one piece.
        if (QStringView(text).mid(cell.offset, cell.length) == patched)
            return;
        r.text += QStringView(text).mid(copied, cell.offset - copied);
        r.text += patched;
        copied = cell.end();
    });
    // The replacement ends after the last changed cell; when no cell changes, copied stays at
    // table.end().
    r.length = int(copied - table.offset);
    return r;
}
