/*
 * Draws the small preview pixmaps: a table layout worked out from table markup, and a three-item
 * sample of each list kind. tableLayout gets its grid from placeCells, which reads the markup line
 * by line and gives each cell a row, column, span and colour. tableLayout then scales that grid
 * into the picture. list draws markers and bars straight from the kind. Both return a white pixmap
 * of the requested size.
 */
#include "dialogs/previewpictures.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace
{

struct Cell {
    int row, column, rowSpan, columnSpan;
    QColor color;
};

// Reads name="digits" in any case. A match below 1 becomes 1, and an unquoted or missing value
// gives the fallback. Example: colspan="0" yields 1, and colspan=2 yields the fallback.
int attribute(const QString &tag, const char *name, int fallback)
{
    const QRegularExpression re(QStringLiteral("%1=\"(\\d+)\"").arg(QLatin1String(name)),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(tag);
    return m.hasMatch() ? qMax(1, m.captured(1).toInt()) : fallback;
}

// Places the cells as a browser does: each goes into the first column of its row that no
// cell from a row above still covers.
std::vector<Cell> placeCells(const QString &markup, int *rows, int *columns)
{
    static const QRegularExpression colorRe(QStringLiteral("bgcolor=\"([^\"]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<Cell> cells;
    std::vector<std::vector<bool>> taken;
    auto isTaken = [&](int r, int c) {
        return r < int(taken.size()) && c < int(taken[r].size()) && taken[r][c];
    };
    auto take = [&](int r, int c) {
        if (r >= int(taken.size()))
            taken.resize(r + 1);
        if (c >= int(taken[r].size()))
            taken[r].resize(c + 1, false);
        taken[r][c] = true;
    };
    int row = -1, column = 0;
    QColor rowColor;
    *rows = *columns = 0;
    for (const QString &raw : markup.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Each TR and TD must start its own line after trimming. A TD seen before any TR is
        // ignored.
        if (line.startsWith(QLatin1String("<TR"), Qt::CaseInsensitive)) {
            ++row;
            column = 0;
            const QRegularExpressionMatch m = colorRe.match(line);
            // Cells take the bgcolor of their row, and a missing or unreadable colour gives white.
            // A bgcolor on a TD is not read.
            rowColor = m.hasMatch() ? QColor(m.captured(1)) : QColor(Qt::white);
            if (!rowColor.isValid())
                rowColor = Qt::white;
        } else if (row >= 0 && line.startsWith(QLatin1String("<TD"), Qt::CaseInsensitive)) {
            // Example: a first row holds a rowspan="2" cell and one more cell, and a second row
            // holds one cell. The second row's cell skips column 0, which the span still holds,
            // and lands in column 1.
            while (isTaken(row, column))
                ++column;
            Cell cell{row, column, attribute(line, "rowspan", 1), attribute(line, "colspan", 1), rowColor};
            for (int r = 0; r < cell.rowSpan; ++r)
                for (int c = 0; c < cell.columnSpan; ++c)
                    take(row + r, column + c);
            // The column count is the furthest right edge of any cell, so column spans widen the
            // grid. Row spans past the last row do not add rows.
            column += cell.columnSpan;
            *columns = qMax(*columns, column);
            cells.push_back(cell);
        }
    }
    // Spans that reach past the last row count only as far as the rows there are.
    *rows = qMax(1, row + 1);
    *columns = qMax(1, *columns);
    return cells;
}

} // namespace

QPixmap PreviewPictures::tableLayout(const QString &markup, const QSize &size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    int rows = 0, columns = 0;
    const std::vector<Cell> cells = placeCells(markup, &rows, &columns);
    QPainter p(&picture);
    // The area is inset 2 pixels at the top and left and 3 at the bottom and right, so the outer
    // frame stays inside the pixmap.
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -3, -3);
    // placeCells gives at least one row and one column, so neither division is by zero. Example:
    // 120 by 80 pixels with 3 columns and 2 rows gives cells of about 38.3 by 37.5.
    const qreal cw = area.width() / columns, rh = area.height() / rows;
    for (const Cell &cell : cells) {
        // A row span that reaches past the last row is cut off at the bottom of the table.
        const int rowSpan = qMin(cell.rowSpan, rows - cell.row);
        QRectF r(area.left() + cell.column * cw, area.top() + cell.row * rh, cell.columnSpan * cw,
                 rowSpan * rh);
        // Each cell is inset by 1.5 pixels so the borders of neighbouring cells stay apart.
        r.adjust(1.5, 1.5, -1.5, -1.5);
        p.fillRect(r, cell.color);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.drawRect(r);
        // A line or two of "text", so the picture reads as a page layout.
        p.setPen(QPen(QColor(0xA0, 0xA0, 0xB0), 1));
        // The first text line sits 6 pixels below the top, or halfway down a shorter cell. A
        // second, shorter line follows only when the cell is over 16 pixels tall.
        const qreal y = r.top() + qMin<qreal>(6, r.height() / 2);
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
        if (r.height() > 16)
            p.drawLine(QPointF(r.left() + 3, y + 4), QPointF(r.left() + r.width() * 0.6, y + 4));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(area);
    return picture;
}

QPixmap PreviewPictures::list(ListFields::Kind kind, const QSize &size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    // The font height is an eighth of the picture height, and at least 8 pixels.
    font.setPixelSize(qMax(8, size.height() / 8));
    font.setBold(true);
    p.setFont(font);
    // The three marker arrays have exactly three entries each, matching this count.
    const int items = 3;
    // The items are spread evenly. Example: a height of 64 gives a step of 16 and rows at 16, 32
    // and 48.
    const qreal step = qreal(size.height()) / (items + 1);
    const QColor ink(0x20, 0x20, 0x60), bar(0x90, 0x90, 0xA8);
    static const char *const numbers[] = {"1.", "2.", "3."};
    static const char *const letters[] = {"A.", "B.", "C."};
    static const char *const romans[] = {"I.", "II.", "III."};
    for (int i = 0; i < items; ++i) {
        const qreal y = step * (i + 1);
        qreal textStart = size.width() * 0.3;
        switch (kind) {
        case ListFields::Kind::Bullet:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QPointF(size.width() * 0.15, y), 3, 3);
            textStart = size.width() * 0.25;
            break;
        case ListFields::Kind::Numbers:
        case ListFields::Kind::Letters:
        case ListFields::Kind::Roman: {
            const char *mark = kind == ListFields::Kind::Numbers   ? numbers[i]
                               : kind == ListFields::Kind::Letters ? letters[i]
                                                                   : romans[i];
            p.setPen(ink);
            // Markers are right-aligned in the first 26 percent of the width, just before the bars
            // that start at 30 percent.
            p.drawText(QRectF(0, y - step / 2, size.width() * 0.26, step), Qt::AlignRight | Qt::AlignVCenter,
                       QLatin1String(mark));
            break;
        }
        case ListFields::Kind::Definition:
            // Terms flush left, their descriptions indented below them.
            textStart = i % 2 == 0 ? size.width() * 0.08 : size.width() * 0.25;
            break;
        }
        // Even items of a definition list are terms, drawn as a thicker ink-coloured bar ending at
        // 55 percent. All other items get a thinner grey bar to 85 percent.
        const bool term = kind == ListFields::Kind::Definition && i % 2 == 0;
        p.setPen(QPen(term ? ink : bar, term ? 4 : 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(textStart, y), QPointF(size.width() * (term ? 0.55 : 0.85), y));
    }
    return picture;
}
