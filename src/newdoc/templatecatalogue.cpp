/*
 * Builds the fixed tree of page templates that the New document dialog lists, and answers
 * questions about a node by its position in that tree. buildNodes appends each group header,
 * followed by that group's templates, in display order. nodes() builds the list once and returns
 * the same list on every later call. Each accessor goes through isTemplate, so group rows and
 * out-of-range indexes give false or an empty result. All paths are relative to the resource root,
 * with backslashes between folders below "modèles".
 */
#include "newdoc/templatecatalogue.h"

#include <QCoreApplication>

namespace
{

// A group row has no preview page and no files, and its group flag makes isTemplate reject it.
TemplateNode groupNode(const char *caption)
{
    TemplateNode n;
    n.caption = QString::fromLatin1(caption);
    n.group = true;
    return n;
}

// folder: below "modèles", e.g. "entreprise\\modèle1"; pages: the files opened, first one previewed.
TemplateNode templateNode(const char *caption, const QString &folder, const QStringList &pages)
{
    TemplateNode n;
    n.caption = QString::fromLatin1(caption);
    // For example, folder "entreprise\\modèle2" gives the base "modèles\\entreprise\\modèle2". The
    // preview is always the folder's index.htm, whatever pages lists.
    const QString base = QStringLiteral(u"modèles\\") + folder;
    n.previewPage = base + QStringLiteral("/index.htm");
    // Pages keep their order, so the first listed file opens first: for example,
    // "modèles\\entreprise\\modèle1\\index.htm", then main.htm, then menu.htm.
    for (const QString &page : pages)
        n.files << base + QLatin1Char('\\') + page;
    return n;
}

QList<TemplateNode> buildNodes()
{
    // The page list for templates that consist of index.htm alone.
    const QStringList single{QStringLiteral("index.htm")};
    QList<TemplateNode> list;
    list << groupNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Standard"));
    // "Default" gets a preview page but no files. That empty list is what opensStandardText tests,
    // so it opens the built-in text instead.
    TemplateNode standard;
    standard.caption = QString::fromLatin1(QT_TRANSLATE_NOOP("NewDocumentDialog", "Default"));
    standard.previewPage = QStringLiteral(u"modèles\\default\\standard.htm");
    list << standard;

    list << groupNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Enterprise"));
    list << templateNode(
        QT_TRANSLATE_NOOP("NewDocumentDialog", "Template 1"), QStringLiteral(u"entreprise\\modèle1"),
        {QStringLiteral("index.htm"), QStringLiteral("main.htm"), QStringLiteral("menu.htm")});
    list << templateNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Template 2"),
                         QStringLiteral(u"entreprise\\modèle2"), single);
    list << templateNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Template 3"),
                         QStringLiteral(u"entreprise\\modèle3"),
                         {QStringLiteral("index.htm"), QStringLiteral("coin.htm"), QStringLiteral("haut.htm"),
                          QStringLiteral("main.htm"), QStringLiteral("menu.htm")});

    // These three groups share one shape: each holds modèle1 to modèle3 inside its own folder.
    const struct {
        const char *caption;
        const char16_t *folder;
    } groups[] = {
        {QT_TRANSLATE_NOOP("NewDocumentDialog", "General"), u"général"},
        {QT_TRANSLATE_NOOP("NewDocumentDialog", "Personnal"), u"personnel"},
        {QT_TRANSLATE_NOOP("NewDocumentDialog", "Professional"), u"professionnel"},
    };
    for (const auto &g : groups) {
        list << groupNode(g.caption);
        // i picks the caption and the folder suffix. For example, i = 2 in the second group gives
        // "Template 2" and "personnel\\modèle2".
        for (int i = 1; i <= 3; ++i)
            list << templateNode(
                i == 1   ? QT_TRANSLATE_NOOP("NewDocumentDialog", "Template 1")
                : i == 2 ? QT_TRANSLATE_NOOP("NewDocumentDialog", "Template 2")
                         : QT_TRANSLATE_NOOP("NewDocumentDialog", "Template 3"),
                QString::fromUtf16(g.folder) + QStringLiteral(u"\\modèle") + QString::number(i), single);
    }

    // Modern pages, each with its own small style sheet.
    list << groupNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "HTML5"));
    // Positions run on from here: the HTML5 group is node 18, and these four templates are nodes
    // 19 to 22.
    list << templateNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Blank page"), QStringLiteral("html5\\blank"), single);
    list << templateNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Header, navigation, main and footer"),
                         QStringLiteral("html5\\layout"), single);
    list << templateNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Two columns (CSS grid)"),
                         QStringLiteral("html5\\grid"), single);
    list << templateNode(QT_TRANSLATE_NOOP("NewDocumentDialog", "Contact form"), QStringLiteral("html5\\contact"),
                         single);
    return list;
}

} // namespace

namespace TemplateCatalogue
{

// Built on the first call. The C++ rules for function-local statics make that first build happen
// once, even with concurrent callers.
const QList<TemplateNode> &nodes()
{
    static const QList<TemplateNode> list = buildNodes();
    return list;
}

bool isTemplate(int index)
{
    // Indexes count group rows too. Index 0 is the "Standard" group (false), and index 1 is
    // "Default" (true).
    return index >= 0 && index < nodes().size() && !nodes().at(index).group;
}

bool opensStandardText(int index)
{
    // Every node made by templateNode has at least one file, so among the nodes built here this
    // holds only for "Default".
    return isTemplate(index) && nodes().at(index).files.isEmpty();
}

QString previewPage(int index)
{
    // Empty for group rows and out-of-range indexes, so callers need no check of their own.
    return isTemplate(index) ? nodes().at(index).previewPage : QString();
}

QStringList files(int index)
{
    return isTemplate(index) ? nodes().at(index).files : QStringList();
}

} // namespace TemplateCatalogue
