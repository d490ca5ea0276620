/*
 * Holds the script library's tree as one fixed, ordered list of categories, each with its scripts,
 * and finds a script's file from its number. The list is built on the first call to
 * scriptCatalogue() and the same object is returned on every later call, so the tree shown and the
 * path lookup always read the same data. Labels are wrapped in QT_TRANSLATE_NOOP: the strings are
 * listed for translation but stored untranslated, and whoever shows them translates them in the
 * "ScriptCatalogue" context. scriptPath() depends on every number in the list being different,
 * which the entries below keep.
 */
#include "library/scriptcatalogue.h"

#include <QCoreApplication>

const QList<ScriptCategory> &scriptCatalogue()
{
    // This is a function-local static, so it is initialised once and lives until the program
    // exits, which makes the returned reference valid for any caller. Category order and entry
    // order here are the order the tree shows. Each number appears only once across all
    // categories, and none is 0, which scriptPath() keeps for categories.
    static const QList<ScriptCategory> catalogue = {
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Excellent and useful scripts"),
         {{1, QT_TRANSLATE_NOOP("ScriptCatalogue", "Attractive text"),
           "javascripts\\nouveaux\\attentiongetting.js"},
          {2, QT_TRANSLATE_NOOP("ScriptCatalogue", "Cascading menu"),
           "javascripts\\nouveaux\\cascademenu.js"},
          {4, QT_TRANSLATE_NOOP("ScriptCatalogue", "Scrolling menu"), "javascripts\\nouveaux\\dropdown.js"},
          {5, QT_TRANSLATE_NOOP("ScriptCatalogue", "Frames killer"), "javascripts\\nouveaux\\frames.js"},
          {6, QT_TRANSLATE_NOOP("ScriptCatalogue", "Search engine"),
           "javascripts\\nouveaux\\searchengine.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Alerts"),
         {{11, QT_TRANSLATE_NOOP("ScriptCatalogue", "Welcome message"), "javascripts\\alertes\\alert1.js"},
          {12, QT_TRANSLATE_NOOP("ScriptCatalogue", "OnMouseOver alert"), "javascripts\\alertes\\alert2.js"},
          {13, QT_TRANSLATE_NOOP("ScriptCatalogue", "OnExit message"), "javascripts\\alertes\\alert3.js"},
          {14, QT_TRANSLATE_NOOP("ScriptCatalogue", "On enter message"), "javascripts\\alertes\\alert4.js"},
          {15, QT_TRANSLATE_NOOP("ScriptCatalogue", "Entrance confirmation"),
           "javascripts\\alertes\\alert5.js"},
          {16, QT_TRANSLATE_NOOP("ScriptCatalogue", "Time on page"), "javascripts\\alertes\\alert13.js"},
          {17, QT_TRANSLATE_NOOP("ScriptCatalogue", "Bookmark reminder"),
           "javascripts\\alertes\\alert14.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Games"),
         {{41, QT_TRANSLATE_NOOP("ScriptCatalogue", "Black Jack"), "javascripts\\jeux\\bj2.js"},
          {42, QT_TRANSLATE_NOOP("ScriptCatalogue", "Poker"), "javascripts\\jeux\\poker.js"},
          {43, QT_TRANSLATE_NOOP("ScriptCatalogue", "Ping-Pong"), "javascripts\\jeux\\pingpong.js"},
          {44, QT_TRANSLATE_NOOP("ScriptCatalogue", "Tic-Tac-Toe"), "javascripts\\jeux\\ttt2.js"},
          {45, QT_TRANSLATE_NOOP("ScriptCatalogue", "Battleship"), "javascripts\\jeux\\games63.js"},
          {46, QT_TRANSLATE_NOOP("ScriptCatalogue", "Number guesser"), "javascripts\\jeux\\number.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Image"),
         {{61, QT_TRANSLATE_NOOP("ScriptCatalogue", "Rolling image"), "javascripts\\image\\image2.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Clock"),
         {{71, QT_TRANSLATE_NOOP("ScriptCatalogue", "Status bar clock"), "javascripts\\horloge\\ccc19.js"},
          {72, QT_TRANSLATE_NOOP("ScriptCatalogue", "World times"), "javascripts\\horloge\\ccc25.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Links"),
         {{81, QT_TRANSLATE_NOOP("ScriptCatalogue", "Agression"), "javascripts\\links\\annoying.js"},
          {83, QT_TRANSLATE_NOOP("ScriptCatalogue", "No clic"), "javascripts\\links\\noclick.js"},
          {84, QT_TRANSLATE_NOOP("ScriptCatalogue", "Not underlined"), "javascripts\\links\\noline.js"},
          {85, QT_TRANSLATE_NOOP("ScriptCatalogue", "Scrolling menu (Netscape)"),
           "javascripts\\links\\pulldownmenu.js"},
          {86, QT_TRANSLATE_NOOP("ScriptCatalogue", "Radio button flash"),
           "javascripts\\links\\radioflash.js"},
          {87, QT_TRANSLATE_NOOP("ScriptCatalogue", "Rotating button"), "javascripts\\links\\roundbutton.js"},
          {88, QT_TRANSLATE_NOOP("ScriptCatalogue", "Scrolling button 1"),
           "javascripts\\links\\scrollbutton.js"},
          {89, QT_TRANSLATE_NOOP("ScriptCatalogue", "Scrolling button 2"),
           "javascripts\\links\\scrollbut2.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "Other"),
         {{93, QT_TRANSLATE_NOOP("ScriptCatalogue", "FTP client"), "javascripts\\misc\\ftp.js"},
          {95, QT_TRANSLATE_NOOP("ScriptCatalogue", "Random midi sound"), "javascripts\\misc\\midi.js"},
          {96, QT_TRANSLATE_NOOP("ScriptCatalogue", "Moon phases"), "javascripts\\misc\\moon\\moon.js"},
          {98, QT_TRANSLATE_NOOP("ScriptCatalogue", "Quote of the day"), "javascripts\\misc\\quote.js"},
          {99, QT_TRANSLATE_NOOP("ScriptCatalogue", "Search engine"), "javascripts\\misc\\search.js"},
          {910, QT_TRANSLATE_NOOP("ScriptCatalogue", "Hidden message"),
           "javascripts\\misc\\subliminale.js"}}},
        {QT_TRANSLATE_NOOP("ScriptCatalogue", "DHTML scripts"),
         {{110, QT_TRANSLATE_NOOP("ScriptCatalogue", "Tetris"), "javascripts\\dhtml\\tetris.js"},
          {120, QT_TRANSLATE_NOOP("ScriptCatalogue", "Links"), "javascripts\\dhtml\\popupmsg.js"},
          {130, QT_TRANSLATE_NOOP("ScriptCatalogue", "Content change"), "javascripts\\dhtml\\layerchg.js"},
          {140, QT_TRANSLATE_NOOP("ScriptCatalogue", "Tic-Tac-Toe"), "javascripts\\dhtml\\tictactoe.js.js"}}},
    };
    // The reference points at the static list; callers read it and never own it.
    return catalogue;
}

// Searches the categories in order, and each category's scripts in order, until a number matches.
// Because numbers never repeat, the first match is the only one. For example, 45 gives
// "javascripts\\jeux\\games63.js", while 3, a negative number or 0 gives an empty string.
QString scriptPath(int number)
{
    // A category row carries 0. No entry uses 0, so this early return gives the same result as the
    // search would, without walking the list.
    if (number == 0)
        return QString();
    for (const ScriptCategory &category : scriptCatalogue())
        for (const ScriptEntry &script : category.scripts)
            if (script.number == number)
                return QLatin1String(script.path);
    return QString();
}
