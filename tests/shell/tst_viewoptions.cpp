#include "core/commands.h"
#include "framefixture.h"
#include "settings/settings.h"
#include "shell/elementtoolbars.h"
#include "shell/fileexplorerdock.h"
#include "shell/toolbarlayout.h"

#include <QAction>
#include <QDebug>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace
{

QToolBar *toolbarNamed(MainFrame *frame, const QString &name)
{
    return frame->findChild<QToolBar *>(name);
}

QString layoutValue()
{
    return QLatin1String(Settings::ToolbarLayoutKey) + QStringLiteral("/state");
}

// Pulls a docked toolbar out by its handle and lets go well below the docks, as a user
// does; the toolbar then floats there.
// Presses the left button on the toolbar's window at a point of the toolbar, moves by the
// offset in steps and lets go. The toolbar follows the mouse once it leaves the dock, so
// each move is given in its coordinates of the moment.
void drag(QToolBar *bar, const QPoint &from, const QPoint &offset)
{
    const QPoint start = bar->mapToGlobal(from);
    // Through the window, so whatever sits under the point gets the press first.
    QTest::mousePress(bar->window()->windowHandle(), Qt::LeftButton, {}, bar->window()->mapFromGlobal(start));
    auto send = [bar](QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent e(type, bar->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    for (int step = 1; step <= 5; ++step)
        send(QEvent::MouseMove, start + offset * step / 5, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + offset, Qt::LeftButton, Qt::NoButton);
}

// Pulls a docked toolbar out by its handle and lets go well below the docks, as a user
// does; the toolbar then floats there.
bool dragOut(QToolBar *bar, const QPoint &offset)
{
    // The middle of the handle, where the style draws it.
    QStyleOptionToolBar handle;
    handle.initFrom(bar);
    handle.features = QStyleOptionToolBar::Movable;
    handle.state |= QStyle::State_Horizontal;
    const QRect handleRect = bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &handle, bar);
    if (!handleRect.isValid())
        return false;
    drag(bar, handleRect.center(), offset);
    return bar->isFloating();
}

// Every element toolbar's place on the frame: hidden, floating, and its geometry.
QStringList placesOf(MainFrame *frame)
{
    QStringList places;
    for (QToolBar *bar : frame->elementToolbars()->toolbars()) {
        QString place =
            QStringLiteral("%1 %2").arg(bar->objectName(), bar->isFloating() ? "floating" : "docked");
        // A hidden toolbar has no place on screen to compare.
        if (bar->isHidden())
            place += QStringLiteral(" hidden");
        else
            place += QStringLiteral(" at %1,%2").arg(bar->x()).arg(bar->y());
        places << place;
    }
    return places;
}

} // namespace

class TestViewOptions : public QObject
{
    Q_OBJECT

  private slots:
    void showToolbarItems_data();
    void showToolbarItems();
    void floatingToolbarCaptionAndCloseBox();
    void toolbarLayoutSurvivesRestart();
    void placesOutOfReachAreCorrected();
    void unreadableLayoutLeavesDesignedPlaces_data();
    void unreadableLayoutLeavesDesignedPlaces();
    void layoutDoesNotMoveMainToolbarOrExplorer();
    void wordWrapAppliesToEveryDocument();
    void indentOptions_data();
    void indentOptions();
    void mainToolbarShortcutPersists();
    void explorerDockWidth();
};

void TestViewOptions::showToolbarItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Frames") << "Cadres1"
                            << "froolbar"
                            << "Ctrl+F2"
                            << "Frames";
    QTest::newRow("Text format") << "Formattexte1"
                                 << "intoolbar"
                                 << "Ctrl+F3"
                                 << "Text format";
    QTest::newRow("Forms") << "Formulaires1"
                           << "formtoolbar"
                           << "Ctrl+F4"
                           << "Forms";
    QTest::newRow("Multimedia") << "Images1"
                                << "Imagetoolbar"
                                << "Ctrl+F5"
                                << "Multimedia";
    QTest::newRow("Links") << "Liens1"
                           << "linktoolbar"
                           << "Ctrl+F6"
                           << "Links";
    QTest::newRow("Lists") << "Listes1"
                           << "listtoolbar"
                           << "Ctrl+F7"
                           << "Lists";
    QTest::newRow("Font") << "Polices1"
                          << "fonttoolbar"
                          << "Ctrl+F8"
                          << "Font";
    QTest::newRow("Main") << "ptoolb"
                          << "ToolBar1"
                          << "Ctrl+F9"
                          << "Main";
    QTest::newRow("Document properties") << "Propritsdudocument1"
                                         << "doctoolbar"
                                         << "Ctrl+F10"
                                         << "Document properties";
    QTest::newRow("Tables") << "Tableaux1"
                            << "tabtoolbar"
                            << "Ctrl+F11"
                            << "Tables";
}

void TestViewOptions::showToolbarItems()
{
    QFETCH(QString, item);
    QFETCH(QString, toolbar);
    QFETCH(QString, shortcut);
    QFETCH(QString, caption);

    FrameFixture f;
    QAction *a = f.frame->action(item);
    QToolBar *bar = toolbarNamed(f.frame, toolbar);
    QVERIFY(a && bar);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    QVERIFY(a->isCheckable());
    f.frame->syncOptionChecks();
    QVERIFY(a->isChecked());
    QVERIFY(bar->isVisible());

    // The shortcut hides the toolbar and takes the check mark away...
    const QKeySequence keys(shortcut);
    QTest::keyClick(f.frame, keys[0].key(), keys[0].keyboardModifiers());
    QVERIFY(bar->isHidden());
    QVERIFY(!a->isChecked());
    // ...and brings both back.
    QTest::keyClick(f.frame, keys[0].key(), keys[0].keyboardModifiers());
    QVERIFY(bar->isVisible());
    QVERIFY(a->isChecked());

    // What is on screen decides, not a stale check mark.
    a->setChecked(false);
    a->trigger();
    QVERIFY(bar->isHidden());
    QVERIFY(!a->isChecked());
    a->setChecked(true);
    a->trigger();
    QVERIFY(bar->isVisible());
    QVERIFY(a->isChecked());

    // Hidden some other way: opening the menu puts the mark right.
    bar->hide();
    QVERIFY(a->isChecked());
    f.frame->syncOptionChecks();
    QVERIFY(!a->isChecked());
    bar->show();
    f.frame->syncOptionChecks();
    QVERIFY(a->isChecked());
}

void TestViewOptions::floatingToolbarCaptionAndCloseBox()
{
    FrameFixture f;
    f.frame->resize(1000, 700);
    QToolBar *links = toolbarNamed(f.frame, QStringLiteral("linktoolbar"));
    ToolbarLayout *layout = f.frame->toolbarLayout();
    QToolButton *close = layout->closeBox(links);
    auto *caption = links->findChild<QLabel *>(QStringLiteral("linktoolbarCaption"));
    QVERIFY(close && caption);
    // Docked: no caption, no close box.
    QVERIFY(!close->isVisible());
    QVERIFY(!caption->isVisible());

    QVERIFY(dragOut(links, QPoint(150, 300)));
    QVERIFY(links->isVisible());
    QTRY_VERIFY(close->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Links"));
    QVERIFY(caption->isVisible());
    // Every button still shows beside them.
    for (const char *name : {"lienbutton", "lienibutton", "ancrebutton", "mapbutton"})
        QVERIFY2(links->widgetForAction(f.frame->action(QLatin1String(name)))->isVisible(), name);
    QVERIFY(links->rect().contains(close->geometry()));

    // The close box hides the toolbar and unchecks its item.
    f.frame->syncOptionChecks();
    QVERIFY(f.frame->action("Liens1")->isChecked());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(links->isHidden());
    QVERIFY(!f.frame->action("Liens1")->isChecked());
    f.frame->syncOptionChecks();
    QVERIFY(!f.frame->action("Liens1")->isChecked());
    // The other toolbars are untouched.
    for (QToolBar *bar : f.frame->elementToolbars()->toolbars())
        if (bar != links)
            QVERIFY2(bar->isVisible(), qPrintable(bar->objectName()));

    // Shown again from the menu, it floats where it was, caption and close box with it.
    const QPoint where = links->pos();
    f.frame->action("Liens1")->trigger();
    QVERIFY(links->isVisible());
    QVERIFY(links->isFloating());
    QCOMPARE(links->pos(), where);
    QVERIFY(close->isVisible());

    // The caption drags it like a title bar...
    drag(links, caption->geometry().center(), QPoint(40, 30));
    QVERIFY(links->isFloating());
    QCOMPARE(links->pos(), where + QPoint(40, 30));
    // ...back into the dock too, where caption and close box go.
    QToolBar *tables = toolbarNamed(f.frame, QStringLiteral("tabtoolbar"));
    const QPoint dock = tables->mapToGlobal(QPoint(tables->width() + 20, tables->height() / 2));
    drag(links, caption->geometry().center(), dock - links->mapToGlobal(caption->geometry().center()));
    // Docking slides it into place.
    QTRY_VERIFY(!links->isFloating());
    QCOMPARE(f.frame->toolBarArea(links), Qt::TopToolBarArea);
    QTRY_VERIFY(!caption->isVisible());
    QVERIFY(!close->isVisible());
    QCOMPARE(links->y(), tables->y());
}

void TestViewOptions::toolbarLayoutSurvivesRestart()
{
    FrameFixture f;
    f.frame->resize(1000, 700);
    QToolBar *links = toolbarNamed(f.frame, QStringLiteral("linktoolbar"));
    QToolBar *lists = toolbarNamed(f.frame, QStringLiteral("listtoolbar"));
    QToolBar *doc = toolbarNamed(f.frame, QStringLiteral("doctoolbar"));

    QVERIFY(dragOut(links, QPoint(200, 320)));
    f.frame->action("Propritsdudocument1")->trigger();
    QVERIFY(doc->isHidden());
    // The lists toolbar starts a row of its own.
    f.frame->insertToolBarBreak(lists);
    QTRY_VERIFY(lists->x() < 50);
    const QRect linksGeometry = links->geometry();
    QApplication::processEvents();
    const QStringList before = placesOf(f.frame);

    // Nothing reaches the registry while the frame runs.
    {
        QScopedPointer<QSettings> reg(Settings::openRegistry());
        QVERIFY(!reg->contains(layoutValue()));
    }

    f.restart();
    f.frame->resize(1000, 700);
    QApplication::processEvents();
    links = toolbarNamed(f.frame, QStringLiteral("linktoolbar"));
    lists = toolbarNamed(f.frame, QStringLiteral("listtoolbar"));
    doc = toolbarNamed(f.frame, QStringLiteral("doctoolbar"));
    QTRY_COMPARE(placesOf(f.frame), before);
    QVERIFY(links->isFloating());
    QCOMPARE(links->geometry().topLeft(), linksGeometry.topLeft());
    QVERIFY(f.frame->toolbarLayout()->closeBox(links)->isVisible());
    QVERIFY(doc->isHidden());
    QVERIFY(f.frame->toolBarBreak(lists));

    // The hidden toolbar's item has no check mark once the menu opens; the rest have.
    f.frame->syncOptionChecks();
    QVERIFY(!f.frame->action("Propritsdudocument1")->isChecked());
    for (const char *item :
         {"Cadres1", "Formattexte1", "Formulaires1", "Images1", "Liens1", "Listes1", "Polices1", "Tableaux1"})
        QVERIFY2(f.frame->action(QLatin1String(item))->isChecked(), item);

    // Shown again, it comes back to its place in the dock.
    f.frame->action("Propritsdudocument1")->trigger();
    QVERIFY(doc->isVisible());
    QCOMPARE(f.frame->toolBarArea(doc), Qt::TopToolBarArea);
    QVERIFY(!doc->isFloating());
}

void TestViewOptions::placesOutOfReachAreCorrected()
{
    // A layout kept from a screen that is gone, and one that docks a toolbar where the
    // frame has no dock for it.
    FrameFixture f;
    f.frame->resize(1000, 700);
    QToolBar *links = toolbarNamed(f.frame, QStringLiteral("linktoolbar"));
    QToolBar *lists = toolbarNamed(f.frame, QStringLiteral("listtoolbar"));
    QVERIFY(dragOut(links, QPoint(200, 320)));
    const QRect everything = QGuiApplication::primaryScreen()->virtualGeometry();
    links->move(everything.right() + 2000, everything.bottom() + 2000);
    f.frame->addToolBar(Qt::LeftToolBarArea, lists);
    QCOMPARE(f.frame->toolBarArea(lists), Qt::LeftToolBarArea);
    f.restart();

    links = toolbarNamed(f.frame, QStringLiteral("linktoolbar"));
    lists = toolbarNamed(f.frame, QStringLiteral("listtoolbar"));
    QVERIFY(links->isFloating());
    QVERIFY(links->isVisible());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(links->geometry()));
    QCOMPARE(f.frame->toolBarArea(lists), Qt::TopToolBarArea);
    QVERIFY(!lists->isFloating());
    QCOMPARE(lists->orientation(), Qt::Horizontal);
    QVERIFY(lists->isVisible());
}

void TestViewOptions::unreadableLayoutLeavesDesignedPlaces_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("truncateRealLayout");

    QTest::newRow("text") << QVariant(QStringLiteral("garbage")) << false;
    QTest::newRow("random bytes") << QVariant(QByteArray("\x00\x00\x00\xff\x13\x37\xde\xad\xbe\xef", 10))
                                  << false;
    QTest::newRow("empty") << QVariant(QByteArray()) << false;
    QTest::newRow("a number") << QVariant(42) << false;
    QTest::newRow("layout cut short") << QVariant() << true;
}

void TestViewOptions::unreadableLayoutLeavesDesignedPlaces()
{
    QFETCH(QVariant, value);
    QFETCH(bool, truncateRealLayout);

    FrameFixture f;
    f.frame->resize(1000, 700);
    QApplication::processEvents();
    const QStringList designed = placesOf(f.frame);

    if (truncateRealLayout) {
        // A real layout that moved things about, with its end missing.
        QToolBar *links = toolbarNamed(f.frame, QStringLiteral("linktoolbar"));
        QVERIFY(dragOut(links, QPoint(200, 320)));
        f.frame->action("Tableaux1")->trigger();
        const QByteArray whole = f.frame->toolbarLayout()->saveLayout();
        value = whole.left(whole.size() - 20);
    }
    f.stop();
    {
        QScopedPointer<QSettings> reg(Settings::openRegistry());
        reg->setValue(layoutValue(), value);
    }
    f.start();
    f.frame->resize(1000, 700);
    QApplication::processEvents();
    QTRY_COMPARE(placesOf(f.frame), designed);
    f.frame->syncOptionChecks();
    for (QToolBar *bar : f.frame->elementToolbars()->toolbars())
        QVERIFY2(f.frame->toolbarLayout()->item(bar)->isChecked(), qPrintable(bar->objectName()));
}

void TestViewOptions::layoutDoesNotMoveMainToolbarOrExplorer()
{
    // The stored layout and the settings file disagree: the main toolbar and the explorer
    // follow the settings file.
    FrameFixture f;
    f.frame->action(Cmd::ShowMainToolBar)->trigger();
    QVERIFY(f.frame->mainToolBar()->isHidden());
    f.frame->explorer()->setFloating(true);
    f.stop();
    {
        IniFile ini = Settings::file();
        QVERIFY(Settings::write(ini, Settings::MainToolbar, true));
        QVERIFY(Settings::write(ini, Settings::ExplorerDock, true));
    }
    f.start();
    QVERIFY(!f.frame->mainToolBar()->isHidden());
    QVERIFY(f.frame->explorerDocked());
    QTRY_COMPARE(f.frame->explorer()->width(), FileExplorerDock::DockedWidth);

    // The layout has the explorer closed, the settings file has it open.
    f.frame->explorer()->hide();
    f.stop();
    {
        IniFile ini = Settings::file();
        QVERIFY(Settings::write(ini, Settings::Explorer, true));
        QVERIFY(Settings::write(ini, Settings::ExplorerDock, true));
    }
    f.start();
    QVERIFY(f.frame->explorerOpen());
    QVERIFY(f.frame->explorer()->isVisible());
    QVERIFY(f.frame->explorerDocked());
}

void TestViewOptions::wordWrapAppliesToEveryDocument()
{
    FrameFixture f;
    QList<DocumentWindow *> docs{f.frame->newDocument(), f.frame->newDocument(), f.frame->newDocument()};
    QVERIFY(f.frame->action(Cmd::WordWrap)->isEnabled());
    QVERIFY(!f.frame->action(Cmd::WordWrap)->isChecked());

    f.frame->action(Cmd::WordWrap)->trigger();
    QVERIFY(f.frame->action(Cmd::WordWrap)->isChecked());
    for (DocumentWindow *doc : docs)
        QVERIFY(doc->editor()->wordWrap());
    f.frame->action(Cmd::WordWrap)->trigger();
    QVERIFY(!f.frame->action(Cmd::WordWrap)->isChecked());
    for (DocumentWindow *doc : docs)
        QVERIFY(!doc->editor()->wordWrap());

    // The active editor decides, whatever the check mark says.
    f.frame->activateDocument(docs.at(1));
    docs.at(1)->editor()->setWordWrap(true);
    f.frame->action(Cmd::WordWrap)->trigger();
    QVERIFY(!f.frame->action(Cmd::WordWrap)->isChecked());
    for (DocumentWindow *doc : docs)
        QVERIFY(!doc->editor()->wordWrap());

    // A document opened afterwards follows the check mark.
    f.frame->action(Cmd::WordWrap)->trigger();
    const QString path = f.env.writeFile(QStringLiteral("later.html"), "<P>later</P>\r\n");
    DocumentWindow *later = f.frame->openDocument(path);
    QVERIFY(later);
    QVERIFY(later->editor()->wordWrap());
    f.frame->action(Cmd::WordWrap)->trigger();
    QVERIFY(!f.frame->newDocument()->editor()->wordWrap());
}

void TestViewOptions::indentOptions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("other");

    QTest::newRow("Indent") << "autoindentitem" << int(SourceEditor::Option::AutoIndent)
                            << int(SourceEditor::Option::BackIndent);
    QTest::newRow("Back indent") << "backindentitem" << int(SourceEditor::Option::BackIndent)
                                 << int(SourceEditor::Option::AutoIndent);
}

void TestViewOptions::indentOptions()
{
    QFETCH(QString, item);
    QFETCH(int, option);
    QFETCH(int, other);
    const auto flag = SourceEditor::Option(option);

    FrameFixture f;
    QAction *a = f.frame->action(item);
    QList<DocumentWindow *> docs{f.frame->newDocument(), f.frame->newDocument(), f.frame->newDocument()};
    // Each editor with options of its own besides the one the item controls.
    const SourceEditor::Options extras[] = {SourceEditor::Option::WrapCaret,
                                            SourceEditor::Option::WideOverwriteCaret |
                                                SourceEditor::Option(other),
                                            SourceEditor::Option::AutoScrollBars};
    QList<SourceEditor::Options> kept;
    for (int i = 0; i < docs.size(); ++i) {
        docs.at(i)->editor()->setOptions(extras[i] | flag);
        kept << extras[i];
    }
    QVERIFY(a->isChecked());

    a->trigger();
    QVERIFY(!a->isChecked());
    for (int i = 0; i < docs.size(); ++i)
        QCOMPARE(docs.at(i)->editor()->options(), kept.at(i));

    // The check mark decides: a window that has the option again loses nothing on "on".
    docs.at(0)->editor()->setOptions(kept.at(0) | flag);
    a->trigger();
    QVERIFY(a->isChecked());
    for (int i = 0; i < docs.size(); ++i)
        QCOMPARE(docs.at(i)->editor()->options(), kept.at(i) | flag);

    // A new window follows the check mark.
    a->trigger();
    QVERIFY(!f.frame->newDocument()->editor()->options().testFlag(flag));
}

void TestViewOptions::mainToolbarShortcutPersists()
{
    FrameFixture f;
    QTest::keyClick(f.frame, Qt::Key_F9, Qt::ControlModifier);
    QVERIFY(f.frame->mainToolBar()->isHidden());
    f.restart();
    QVERIFY(f.frame->mainToolBar()->isHidden());
    QVERIFY(f.env.readFile(f.env.settingsFile()).contains("maintoolbar=0"));
    f.frame->syncOptionChecks();
    QVERIFY(!f.frame->action(Cmd::ShowMainToolBar)->isChecked());
    QTest::keyClick(f.frame, Qt::Key_F9, Qt::ControlModifier);
    QVERIFY(!f.frame->mainToolBar()->isHidden());
    QVERIFY(f.frame->action(Cmd::ShowMainToolBar)->isChecked());
}

void TestViewOptions::explorerDockWidth()
{
    FrameFixture f;
    f.frame->resize(1000, 700);
    QWidget *central = f.frame->centralWidget();
    FileExplorerDock *ex = f.frame->explorer();
    QVERIFY(ex);
    QVERIFY(f.frame->explorerDocked());
    QTRY_COMPARE(ex->width(), FileExplorerDock::DockedWidth);
    const int dockedRight = central->geometry().right();
    QVERIFY(dockedRight < f.frame->width() - FileExplorerDock::DockedWidth);

    // Closing it gives the panel's room back to the documents.
    f.frame->syncOptionChecks();
    f.frame->action(Cmd::ShowExplorer)->trigger();
    QVERIFY(ex->isHidden());
    QTRY_VERIFY(central->geometry().right() > f.frame->width() - 20);
    f.frame->syncOptionChecks();
    QVERIFY(!f.frame->action(Cmd::ShowExplorer)->isChecked());

    // A fresh one docks at the designed width again.
    f.frame->action(Cmd::ShowExplorer)->trigger();
    ex = f.frame->explorer();
    QVERIFY(f.frame->explorerDocked());
    QTRY_COMPARE(ex->width(), FileExplorerDock::DockedWidth);
    QTRY_COMPARE(central->geometry().right(), dockedRight);

    // Widened by the user, then out of the dock and back in: the designed width again.
    f.frame->resizeDocks({ex}, {350}, Qt::Horizontal);
    QTRY_COMPARE(ex->width(), 350);
    ex->setFloating(true);
    QTRY_VERIFY(central->geometry().right() > f.frame->width() - 20);
    QVERIFY(!f.frame->explorerDocked());
    ex->setFloating(false);
    QVERIFY(f.frame->explorerDocked());
    QTRY_COMPARE(ex->width(), FileExplorerDock::DockedWidth);
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewoptions.moc"
