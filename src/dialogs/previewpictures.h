#pragma once

#include "dialogs/listfragment.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// The small pictures beside the table templates and the list kinds, drawn from what they show.
namespace PreviewPictures
{

// The layout of a table given as markup: merged cells, row colours, a hint of text in each cell.
QPixmap tableLayout(const QString &tableMarkup, const QSize &size);
// A short sample of the kind of list.
QPixmap list(ListFields::Kind kind, const QSize &size);

} // namespace PreviewPictures
