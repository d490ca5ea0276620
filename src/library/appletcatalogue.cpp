/*
 * Holds the fixed table of applet headings and their applets, and derives two relative file paths
 * from an applet's folder. The table is built once and returned by reference. The dialog and the
 * menu both walk it in the same order, so an applet's position counted across all headings is the
 * index they pass between them.
 */
#include "library/appletcatalogue.h"

#include <QCoreApplication>

const QList<AppletHeading> &appletCatalogue()
{
    // A function-local static, so the table is built on the first call and later calls return the
    // same list. QT_TRANSLATE_NOOP only marks the captions for translation; the menu translates
    // them when it shows them. The order here is the order of the column and of the indices, so
    // inserting an applet shifts the index of every applet after it.
    static const QList<AppletHeading> catalogue = {
        {"Label3",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Menus:"),
         {{"Label4", "ButtonMenu", "buttonmenu"}, {"Label5", "StarMenu", "starmenu"}}},
        {"Label6",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Text presentation:"),
         {{"Label7", "DataText", "datatext"}}},
        {"Label8",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Image effects:"),
         {{"Label9", "Flags", "flags"}, {"Label10", "ImageFader", "imagefader"}}},
        {"Label11",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Titles:"),
         {{"Label12", "FireTitle", "firetitle"},
          {"Label13", "HiliteTitle", "hilitetitle"},
          {"Label14", "JumpingTitle", "jumpingtitle"},
          {"Label15", "PouringTitle", "pouringtitle"},
          {"Label16", "RainbowTitle", "rainbowtitle"},
          {"Label17", "SinusgradTitle", "sinusgradtitle"}}},
        {"Label18",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Special effects:"),
         {{"Label19", "ElectricLine", "electricline"}}},
        {"Label20",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Sound:"),
         {{"Label21", "RandomSound", "randomsound"}}},
        {"Label22",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Scrolling:"),
         {{"Label23", "UpScroll", "upscroll"}, {"Label24", "URLScroll", "urlscroll"}}},
        {"Label25",
         QT_TRANSLATE_NOOP("AppletCatalogue", "Messages:"),
         {{"Label26", "Blinker", "blinker"},
          {"Label27", "FireBallTitle", "fireballtitle"},
          {"Label28", "Messager A", "messagera"},
          {"Label29", "Messager B", "messagerb"}}},
    };
    return catalogue;
}

QString appletReadmePath(const AppletEntry &applet)
{
    // For the Flags applet this gives "java\\flags\\readme.txt". The result is relative;
    // readLibraryText resolves it through Services::resourcePath.
    return QLatin1String("java\\") + QLatin1String(applet.folder) + QLatin1String("\\readme.txt");
}

QString appletCodePath(const AppletEntry &applet)
{
    return QLatin1String("java\\") + QLatin1String(applet.folder) + QLatin1String("\\code.txt");
}
