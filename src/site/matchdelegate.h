#pragma once

#include <QStyledItemDelegate>

// Paints a cell's text with the parts its model gives under marksRole marked, as a search
// marks its matches; a row whose marksRole + 1 is true is drawn in bold.
class MatchDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    MatchDelegate(int marksRole, QColor mark, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

  private:
    int m_role;
    QColor m_mark;
};
