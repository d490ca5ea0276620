/*
 * Paints a search result cell. The style draws the cell's background, selection and icon with the
 * text removed. A QTextLayout then draws the text on one line, with the ranges from the marks role
 * highlighted.
 */
#include "matchdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

MatchDelegate::MatchDelegate(int marksRole, QColor mark, QObject *parent)
    : QStyledItemDelegate(parent), m_role(marksRole), m_mark(mark)
{
}

void MatchDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Each QPoint is one mark: x is its start column in the cell's text and y is its length.
    const QList<QPoint> marks = index.data(m_role).value<QList<QPoint>>();
    // Tabs and the like would take odd widths; the text is shown on one line.
    QString text = opt.text;
    // Each tab becomes one space, so the marks' columns still point at the same characters.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect rect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
    QFont font = opt.font;
    if (index.data(m_role + 1).toBool())
        font.setBold(true); // a heading row
    QTextLayout layout(text, font);
    QList<QTextLayout::FormatRange> formats;
    for (const QPoint &m : marks) {
        QTextLayout::FormatRange r;
        r.start = m.x();
        // A zero-length match is widened to one character so that it stays visible.
        r.length = qMax(1, m.y());
        r.format.setBackground(m_mark);
        r.format.setForeground(Qt::black);
        r.format.setFontWeight(QFont::Bold);
        formats << r;
    }
    layout.setFormats(formats);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    painter->save();
    painter->setClipRect(rect);
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal y = rect.top() + (rect.height() - line.height()) / 2;
    layout.draw(painter, QPointF(rect.left(), y));
    painter->restore();
}
