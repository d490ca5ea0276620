#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The page templates the New document dialog offers, in tree order. The dialog names a
// template by its node's position in the tree (groups counted too), so the order is fixed.
struct TemplateNode {
    QString caption; // untranslated; the dialog runs it through tr()
    bool group = false;
    QString previewPage; // below the resource root; empty for a group
    // Opened on OK, in order, each in a window of its own. Empty for "Default", which opens
    // the standard new-document text instead of its preview page.
    QStringList files;
};

namespace TemplateCatalogue
{

const QList<TemplateNode> &nodes();
bool isTemplate(int index);
// True for the one template that opens the built-in standard text.
bool opensStandardText(int index);
QString previewPage(int index); // empty unless isTemplate(index)
QStringList files(int index);   // empty for groups, "Default" and indexes out of range

} // namespace TemplateCatalogue
