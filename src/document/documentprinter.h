#pragma once

#include "document/printlayout.h"

#include <QFont>
#include <QString>

class QPrinter;
class QWidget;

// Printing a document's text: one print job, a page break per page, each page headed by the
// document's file name.
namespace DocumentPrinter
{

// The program's current printer: what Printer setup chose last, shared by every document.
QPrinter &currentPrinter();

// The printer's page geometry with font's line height.
PrintLayout::Geometry geometry(QPrinter &printer, const QFont &font);

// Lays text out in font for the printer's page and prints it. False when the printer could
// not be started (nothing printed).
bool print(QPrinter &printer, const QString &header, const QString &text, const QFont &font);

// The system's printer setup dialog on the current printer, run through the prompts seam.
void setup(QWidget *parent);

} // namespace DocumentPrinter
