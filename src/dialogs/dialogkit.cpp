/*
 * Implements the helpers the element dialogs share. They quote typed text for attributes, write
 * colours as HTML hex and build relative link paths. They also open help pages and run the Browse
 * flow, which saves an untitled document, asks for a file and returns its path relative to the
 * document. Picture measuring and the file filters for pictures, pages and sounds complete the
 * set, and no helper keeps state between calls.
 */
#include "dialogs/dialogkit.h"

#include "document/activedocument.h"
#include "document/markuptext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QLineEdit>
#include <QToolButton>

namespace DialogKit
{

// This gives the free functions a tr() with the context "DialogKit", the same context that
// browseRow names directly through QCoreApplication::translate.
struct DialogKitText {
    Q_DECLARE_TR_FUNCTIONS(DialogKit)
};

QString attributeText(const QString &typed)
{
    return MarkupText::attributeText(typed);
}

QString htmlColor(const QColor &color)
{
    // An invalid colour is written as black, and toRgb first turns HSV or other specs into red,
    // green and blue. QColor(255, 128, 0) gives "#FF8000".
    const QColor c = color.isValid() ? color.toRgb() : QColor(Qt::black);
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The names along a path, the empty names of the root and of "//" and the "." names left out.
// ".." stays a name: resolving it could silently pass through a symbolic link.
static QStringList pathNames(const QString &path)
{
    // Empty names are dropped: "/site//pages/./a.htm" gives site, pages and a.htm.
    QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    names.removeAll(QStringLiteral("."));
    return names;
}

QString relativeLinkPath(const QString &documentPath, const QString &filePath)
{
    QStringList docFolders = pathNames(documentPath);
    QStringList fileFolders = pathNames(filePath);
    // The document's own file name is removed, so only its folders count.
    if (!docFolders.isEmpty())
        docFolders.removeLast();
    // An empty file path leaves an empty name, so only the climb remains.
    const QString fileName = fileFolders.isEmpty() ? QString() : fileFolders.takeLast();
    // Traced: the document /site/pages/a.htm and the file /site/img/b.png share "site". One "../"
    // for pages, then "img/", gives "../img/b.png".
    int common = 0;
    while (common < docFolders.size() && common < fileFolders.size() &&
           docFolders.at(common) == fileFolders.at(common))
        ++common;
    QString result;
    for (int i = common; i < docFolders.size(); ++i)
        result += QLatin1String("../");
    for (int i = common; i < fileFolders.size(); ++i)
        result += fileFolders.at(i) + QLatin1Char('/');
    return result + fileName;
}

void openHelp(const QString &page)
{
    Services::launcher().openUrl(Services::resourcePath(QStringLiteral("aide\\quillmere\\") + page));
}

QString saveFirstText(SaveFirstPrompt prompt)
{
    // Only A and B have texts of their own; C leaves the switch and gets the English text below.
    switch (prompt) {
    case SaveFirstPrompt::A:
        return DialogKitText::tr(
            "Il est nécessaire de sauvegarder votre document HTML une première fois afin de pouvoir lui "
            "associer un autre fichier. Désirez-vous le sauvegarder maintenant?");
    case SaveFirstPrompt::B:
        return DialogKitText::tr(
            "Il est nécessaire de sauvegarder votre document HTML une première fois avant de pouvoir lui "
            "assigner d'autres fichiers. Désirez-vous le sauvegarder maintenant?");
    case SaveFirstPrompt::C:
        break;
    }
    return DialogKitText::tr(
        "You need save your file a first time before you can assign other files to it. Save it now?");
}

bool browseLinkedFile(ActiveDocument &doc, QWidget *parent, SaveFirstPrompt prompt,
                      const UserPrompts::FileRequest &request, QString *relativePath, QString *chosenFullPath)
{
    // A closed document stops at once, before any question is asked.
    if (!doc.isOpen())
        return false;
    if (doc.isUntitled()) {
        if (Services::prompts().question(parent, saveFirstText(prompt), QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
            return false;
        doc.save();
        if (doc.isUntitled())
            return false;
    }
    const QString chosen = Services::prompts().openFileName(parent, request);
    if (chosen.isEmpty())
        return false;
    // The chosen name is made absolute first, because relativeLinkPath compares whole paths from
    // the root.
    const QString full = QFileInfo(chosen).absoluteFilePath();
    // Each output is written only when its pointer is given.
    if (relativePath)
        *relativePath = MarkupText::browsedAddress(relativeLinkPath(doc.fileName(), full));
    if (chosenFullPath)
        *chosenFullPath = full;
    return true;
}

bool measurePicture(const QString &path, QSize *size, QString *error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize s = reader.canRead() ? reader.size() : QSize();
    if (s.isValid()) {
        // Every orientation that turns the picture by a quarter carries this flag, 270 degrees
        // included, so a 4000×3000 photo tagged that way reads as 3000×4000.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            s.transpose();
    } else {
        // Some formats tell their size only once read.
        const QImage image = reader.read();
        if (image.isNull()) {
            if (error)
                *error = DialogKitText::tr("Cannot read the picture %1: %2")
                             .arg(QDir::toNativeSeparators(path), reader.errorString());
            return false;
        }
        // read() runs with auto-transform on, so this size is already oriented.
        s = image.size();
    }
    if (size)
        *size = s;
    return true;
}

QStringList pictureFilters()
{
    return {DialogKitText::tr("All (*.jpg *.jpeg *.gif *.bmp *.png *.webp *.svg)"),
            DialogKitText::tr("JPEG Image File (*.jpg)"),
            DialogKitText::tr("JPEG Image File (*.jpeg)"),
            DialogKitText::tr("GIF Image (*.gif)"),
            DialogKitText::tr("Bitmaps (*.bmp)"),
            DialogKitText::tr("PNG Image (*.png)"),
            DialogKitText::tr("WebP Image (*.webp)"),
            DialogKitText::tr("SVG Image (*.svg)")};
}

QStringList htmlFilters()
{
    return {DialogKitText::tr("HTML files (*.htm *.html *.shtml)")};
}

BrowseRow browseRow(QLineEdit *field)
{
    // The button starts out with the field's parent. Once the layout is installed in a dialog, Qt
    // hands both widgets to that dialog.
    auto *button = new QToolButton(field->parentWidget());
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QCoreApplication::translate("DialogKit", "Browse..."));
    button->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    auto *layout = new QHBoxLayout;
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return {layout, button};
}

QStringList soundFilters()
{
    return {DialogKitText::tr("Sound files (*.wav *.mid)")};
}

} // namespace DialogKit
