/*
 * Prints plain text on a shared printer. The text is split into lines, its tabs are expanded, and
 * each line is wrapped to the page width as the printer's font measures it. PrintLayout then turns
 * the page geometry and the line count into a plan of pages. print draws each page's header and
 * then that page's share of the lines, taking them from one running index across all pages. The
 * printer is one object made on first use, and both setup's dialog and every print work on it.
 */
#include "document/documentprinter.h"

#include "core/services.h"
#include "document/printlayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include <memory>

namespace
{

// Tabs as spaces to the next multiple of eight, as the editor shows them.
QString expandTabs(const QString &line)
{
    // A line without tabs comes back as it is. Otherwise each tab pads to the next multiple of
    // eight: in "ab\tc" the tab becomes six spaces, so c lands at column 8.
    if (!line.contains(QLatin1Char('\t')))
        return line;
    QString out;
    for (QChar c : line) {
        if (c == QLatin1Char('\t'))
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

// The document's lines wrapped at width, as the printer's font measures them.
QStringList wrapLines(const QString &text, const QFont &font, QPaintDevice *device, int width)
{
    QString t = text;
    // CR LF is turned into LF before a lone CR is; in the other order each CR LF would become two
    // breaks and add an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList logical = t.split(QLatin1Char('\n'));
    // The break after the last line starts no line of its own.
    if (!logical.isEmpty() && logical.constLast().isEmpty())
        logical.removeLast();
    QStringList out;
    for (const QString &raw : std::as_const(logical)) {
        const QString line = expandTabs(raw);
        // An empty line still takes one printed line, so blank lines keep their place on the page.
        if (line.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(line, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
            // Never below one device unit, even when the page is narrower than the two inches
            // taken off.
            tl.setLineWidth(qMax(1, width));
            out << line.mid(tl.textStart(), tl.textLength());
        }
        layout.endLayout();
    }
    return out;
}

} // namespace

namespace DocumentPrinter
{

QPrinter &currentPrinter()
{
    // Made on first use and kept until the program ends, so what setup chose stays in force for
    // every later print.
    static std::unique_ptr<QPrinter> printer;
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

PrintLayout::Geometry geometry(QPrinter &printer, const QFont &font)
{
    PrintLayout::Geometry g;
    // The device's own size is its printable area.
    g.width = printer.width();
    g.height = printer.height();
    g.dpiX = printer.logicalDpiX();
    g.dpiY = printer.logicalDpiY();
    g.lineHeight = QFontMetrics(font, &printer).height();
    return g;
}

bool print(QPrinter &printer, const QString &header, const QString &text, const QFont &font)
{
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont textFont(font);
    const QFontMetrics textMetrics(textFont, &printer);
    const PrintLayout::Geometry g = geometry(printer, font);
    // Two inches narrower than the printable width in device units: at 600 dpi and a width of
    // 4800, the text wraps at 3600.
    const QStringList lines = wrapLines(text, textFont, &printer, g.width - 2 * g.dpiX);
    const PrintLayout::Plan plan = PrintLayout::plan(g, int(lines.size()));

    QFont headerFont(QStringLiteral("Courier New"), 12);
    headerFont.setStyleHint(QFont::TypeWriter);
    const QFontMetrics headerMetrics(headerFont, &printer);
    auto drawHeader = [&] {
        painter.setFont(headerFont);
        painter.drawText(plan.left, plan.headerY + headerMetrics.ascent(), header);
        painter.setFont(textFont);
    };
    int next = 0;
    // next runs across pages, so the plan's counts must add up to no more than the wrapped lines.
    // Each page after the first starts with newPage.
    for (int page = 0; page < plan.linesPerPage.size(); ++page) {
        if (page > 0)
            printer.newPage();
        drawHeader();
        int y = plan.firstLineY;
        for (int i = 0; i < plan.linesPerPage.at(page); ++i, ++next) {
            painter.drawText(plan.left, y + textMetrics.ascent(), lines.at(next));
            y += plan.lineStep;
        }
    }
    return painter.end();
}

void setup(QWidget *parent)
{
    QPrintDialog dlg(&currentPrinter(), parent);
    dlg.setWindowTitle(QObject::tr("Printer setup"));
    Services::prompts().execDialog(&dlg);
}

} // namespace DocumentPrinter
