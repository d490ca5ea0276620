#pragma once

#include "document/starttag.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

// Editing a start tag of an HTML5 page with a dialog made for classic attributes. The dialogs
// read and change BORDER, ALIGN, BGCOLOR ...; in an HTML5 page those live in the tag's style
// attribute, as the writers put them there (Html5Markup's table). This is the table read
// backwards for the dialog, and the dialog's changes turned into HTML5 for the page.
namespace Html5TagEdit
{

// A style attribute's declarations in their order: property (lower case) and value.
using Declarations = QList<QPair<QString, QString>>;
// The declarations of a style attribute's value as written (character references decoded).
Declarations parseStyle(QStringView styleAttribute);
// "a: b; c: d".
QString styleText(const Declarations &declarations);
// The value of a property, or an empty text.
QString value(const Declarations &declarations, QStringView property);
// Sets a property (in its place when it is there, else at the end).
void setValue(Declarations &declarations, const QString &property, const QString &value);

// The tag as a classic dialog reads it: for each presentational attribute the tag lacks, one
// made from its style ("border: 2px solid" gives BORDER="2", "float: left" ALIGN="left", an id
// on an anchor its NAME). The attributes added stand at the end and have no place in the text
// (nameOffset -1); the tag's own attributes are unchanged.
StartTag classicView(const StartTag &tag);

// A dialog's attribute changes as HTML5: presentational attributes become declarations of the
// one style attribute (changed in place, the other declarations kept), a classic attribute of
// that kind already on the tag is removed, the rest are written lower case with HTML5 escaping.
QList<AttributeChange> modernChanges(const StartTag &tag, const QList<AttributeChange> &classic);

} // namespace Html5TagEdit
