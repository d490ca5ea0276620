/*
 * Checks the nine element toolbars of a real MainFrame: caption, toolbar area, screen row and
 * place, buttons and separators in order, each button's hint, caption or picture, the two
 * drop-down menus, enabling tied to having a document, and that every picture is a distinct
 * drawing from the program's resources. init() builds a fresh FrameFixture for every test function
 * and data row, with the icon theme search paths cleared first, and cleanup() destroys it. The
 * helpers turn a toolbar's actions into a name list and an icon into a yes/no "anything visible"
 * answer or a lightness-contrast number, so the checks can compare plain values.
 */
#include "framefixture.h"
#include "shell/elementtoolbars.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QDir>
#include <QEnterEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <memory>

// The nine element toolbars of a real frame: rows, order, buttons, hints and pictures.
class TestElementToolbars : public QObject
{
    Q_OBJECT

  private:
    // Owned here and reset in cleanup(), so no test sees another test's frame; frame is a plain
    // pointer into it.
    std::unique_ptr<FrameFixture> fx;
    MainFrame *frame = nullptr;

    // Looks the toolbar up by object name; a missing one gives null, which the tests check.
    QToolBar *toolbar(const QString &name) const { return frame->findChild<QToolBar *>(name); }

    // The caption and close box a toolbar shows while it floats are no buttons of it.
    static bool isFloatingFurniture(QAction *a) { return qobject_cast<QWidgetAction *>(a) != nullptr; }

    // The toolbar's buttons by name, "|" for a separator.
    static QStringList layoutOf(QToolBar *bar)
    {
        // Example: the font toolbar gives "policebutton fontcolorbutton fontsizebutton |
        // grasbutton ...", matching the space-separated strings in toolbarLayout_data once split.
        QStringList names;
        for (QAction *a : bar->actions())
            if (!isFloatingFurniture(a))
                names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return names;
    }

    // True when the picture has at least one visible pixel at the toolbar's size.
    static bool paintsSomething(const QIcon &icon, const QSize &size)
    {
        // Stops at the first pixel whose alpha is above zero; an empty or fully transparent pixmap
        // gives false.
        const QImage img = icon.pixmap(size).toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    return true;
        return false;
    }

    // Mean difference in lightness between the picture's visible pixels and the face,
    // weighted by their opacity.
    static double contrast(const QPixmap &pm, const QColor &face)
    {
        // Converting to ARGB32 makes pixel() carry alpha. Example: an opaque pixel of lightness 0
        // and a half-transparent one of lightness 100 on a face of lightness 200 give (1*200 +
        // 0.5*100) / 1.5 ≈ 166.7; a fully transparent image gives 0.
        const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        double sum = 0, weight = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = QColor::fromRgba(img.pixel(x, y));
                sum += c.alphaF() * qAbs(c.lightness() - face.lightness());
                weight += c.alphaF();
            }
        }
        return weight > 0 ? sum / weight : 0;
    }

  private slots:
    void init();
    void cleanup();

    void toolbarLayout_data();
    void toolbarLayout();
    void buttons_data();
    void buttons();
    void dropDowns_data();
    void dropDowns();
    void everyButtonIsSwitchedWithTheDocumentCommands();
    void everyButtonHasItsOwnDrawing();
};

void TestElementToolbars::init()
{
    // A bare machine: no icon theme to borrow pictures from.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    fx = std::make_unique<FrameFixture>();
    frame = fx->frame;
    // The row and place checks in toolbarLayout rely on the toolbars laid out at this window size.
    frame->resize(1200, 700);
}

void TestElementToolbars::cleanup()
{
    fx.reset();
    frame = nullptr;
}

void TestElementToolbars::toolbarLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("place"); // left to right within the row
    QTest::addColumn<QString>("buttons");

    QTest::newRow("fonttoolbar") << "fonttoolbar"
                                 << "Font" << 0 << 0
                                 << "policebutton fontcolorbutton fontsizebutton | grasbutton italiquebutton "
                                    "soulignebutton strikebutton "
                                    "blinkbutton | caracbutton";
    QTest::newRow("intoolbar") << "intoolbar"
                               << "Text format" << 0 << 1
                               << "alignleftbutton centerbutton alignrightbutton | prbutton brbutton "
                                  "prebutton blocbutton headerbutton | "
                                  "supbutton subbutton | hrbutton | nbspbutton";
    QTest::newRow("doctoolbar") << "doctoolbar"
                                << "Document properties" << 1 << 0
                                << "metabutton titrebutton headbutton bodybutton commentbutton | stylebutton";
    QTest::newRow("tabtoolbar") << "tabtoolbar"
                                << "Tables" << 1 << 1 << "tablobutton | trbutton TDbutton thbutton";
    QTest::newRow("froolbar") << "froolbar"
                              << "Frames" << 1 << 2 << "cadrebutton framesrcbutton";
    QTest::newRow("linktoolbar") << "linktoolbar"
                                 << "Links" << 1 << 3 << "lienbutton lienibutton ancrebutton mapbutton";
    QTest::newRow("formtoolbar")
        << "formtoolbar"
        << "Forms" << 2 << 0
        << "formbutton1 | scrolllistbutton boxlistbutton radiobutton checkbutton fileboxButton hiddenbutton "
           "textboxbutton btextboxbutton buttonbutton Formpicbutton";
    QTest::newRow("listtoolbar") << "listtoolbar"
                                 << "Lists" << 2 << 1 << "listbutton | libutton dtbutton";
    QTest::newRow("Imagetoolbar") << "Imagetoolbar"
                                  << "Multimedia" << 2 << 2
                                  << "imagebutton java2button javabutton embedbutton scriptbutton";
}

void TestElementToolbars::toolbarLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(int, place);
    QFETCH(QString, buttons);

    QToolBar *bar = toolbar(name);
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), caption);
    // Every toolbar must be docked at the top and shown.
    QCOMPARE(frame->toolBarArea(bar), Qt::TopToolBarArea);
    QVERIFY(bar->isVisible());
    QCOMPARE(layoutOf(bar), buttons.split(QLatin1Char(' ')));

    // Rows and places as they are laid out on screen.
    QList<int> rowTops;
    // Collects the distinct y positions of all element toolbars, giving one entry per row; sorted,
    // a toolbar's row is the index of its own y. Exactly three rows are expected.
    for (QToolBar *other : frame->elementToolbars()->toolbars()) {
        QVERIFY(other);
        if (!rowTops.contains(other->y()))
            rowTops << other->y();
    }
    std::sort(rowTops.begin(), rowTops.end());
    QCOMPARE(rowTops.size(), 3);
    QCOMPARE(rowTops.indexOf(bar->y()), row);
    // Place counts the toolbars on the same row further left. Example: linktoolbar has doctoolbar,
    // tabtoolbar and froolbar to its left, so 3.
    int leftOfIt = 0;
    for (QToolBar *other : frame->elementToolbars()->toolbars())
        if (other != bar && other->y() == bar->y() && other->x() < bar->x())
            ++leftOfIt;
    QCOMPARE(leftOfIt, place);
}

void TestElementToolbars::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("caption"); // empty: the button shows a picture

    // Name, hint (status and tool tip), and a caption for text-only buttons; an empty caption
    // means the button shows only a picture. The 56 rows match the button count checked in
    // everyButtonIsSwitchedWithTheDocumentCommands.
    const char *const rows[][3] = {
        {"policebutton", "Font", ""},
        {"fontcolorbutton", "Font color", ""},
        {"fontsizebutton", "Font size", ""},
        {"grasbutton", "Bold", ""},
        {"italiquebutton", "Italic", ""},
        {"soulignebutton", "Underline", ""},
        {"strikebutton", "Strike", ""},
        {"blinkbutton", "Blink (Netscape)", ""},
        {"caracbutton", "Special character", ""},
        {"alignleftbutton", "Alignment: left", ""},
        {"centerbutton", "Center", ""},
        {"alignrightbutton", "Alignment: right", ""},
        {"prbutton", "Paragraph", ""},
        {"brbutton", "New line", "Br"},
        {"prebutton", "Preformated", "Pre"},
        {"blocbutton", "Blockquote", ""},
        {"headerbutton", "Heading", "H1"},
        {"supbutton", "Supscript", "SUP"},
        {"subbutton", "Subscript", "sub"},
        {"hrbutton", "Horizontal rule", ""},
        {"nbspbutton", "Non-breaking space", "_"},
        {"metabutton", "Metatags", ""},
        {"titrebutton", "Title", "Title"},
        {"headbutton", "Head", ""},
        {"bodybutton", "Body", ""},
        {"commentbutton", "Comment", ""},
        {"stylebutton", "Style sheet sample", "css"},
        {"tablobutton", "Tables", ""},
        {"trbutton", "Row", "TR"},
        {"TDbutton", "Cell (column)", "TD"},
        {"thbutton", "Heading cell", "TH"},
        {"cadrebutton", "FrameSet", ""},
        {"framesrcbutton", "New frame", ""},
        {"lienbutton", "Link", ""},
        {"lienibutton", "Internal link", ""},
        {"ancrebutton", "Anchor (for internal links)", ""},
        {"mapbutton", "Image map", ""},
        {"formbutton1", "Form creator", ""},
        {"scrolllistbutton", "Scrolling listbox", ""},
        {"boxlistbutton", "List box", ""},
        {"radiobutton", "Radio button", ""},
        {"checkbutton", "Checkbox", ""},
        {"fileboxButton", "Select filebox", ""},
        {"hiddenbutton", "Hidden", ""},
        {"textboxbutton", "Text box and password box", ""},
        {"btextboxbutton", "Mutiline textbox", ""},
        {"buttonbutton", "Send button and reset button", ""},
        {"Formpicbutton", "Form image", ""},
        {"listbutton", "Lists", ""},
        {"libutton", "New item", "LI"},
        {"dtbutton", "New item (definition)", "DT"},
        {"imagebutton", "Image", ""},
        {"java2button", "JAVA applet ...", ""},
        {"javabutton", "Predefined JAVA applet ...", ""},
        {"embedbutton", "Embed", ""},
        {"scriptbutton", "JavaScripts", ""},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1])
                            << QString::fromLatin1(r[2]);
}

void TestElementToolbars::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(QString, caption);

    QAction *a = frame->action(name);
    QVERIFY(a);
    QCOMPARE(a->statusTip(), hint);
    QCOMPARE(a->toolTip(), hint);
    // No document is open in a fresh fixture, so every element button starts disabled.
    QVERIFY(!a->isEnabled()); // no document yet

    QToolButton *button = nullptr;
    QToolBar *owner = nullptr;
    // Searches every element toolbar for the widget showing this action; finding a second one
    // fails the test.
    for (QToolBar *bar : frame->elementToolbars()->toolbars()) {
        if (auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(a))) {
            QVERIFY2(!button, "a button sits on one toolbar only");
            button = b;
            owner = bar;
        }
    }
    QVERIFY(button);
    QVERIFY(button->isVisible());
    if (caption.isEmpty()) {
        QVERIFY(button->toolButtonStyle() == Qt::ToolButtonIconOnly);
        // A picture button must draw something visible at its toolbar's icon size.
        QVERIFY(paintsSomething(button->icon(), owner->iconSize()));
        // A disabled button must look disabled: its picture clearly fainter against the
        // button face than the enabled one.
        const QColor face = button->palette().color(QPalette::Button);
        const double normal = contrast(button->icon().pixmap(owner->iconSize(), QIcon::Normal), face);
        const double disabled = contrast(button->icon().pixmap(owner->iconSize(), QIcon::Disabled), face);
        // The disabled picture's contrast must stay below 60% of the enabled one's: an enabled
        // contrast of 150 needs a disabled one under 90.
        QVERIFY2(disabled < 0.6 * normal,
                 qPrintable(QStringLiteral("%1 against %2").arg(disabled).arg(normal)));
    } else {
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QCOMPARE(button->text(), caption);
    }

    // Pointing at the button shows its hint in the last status panel.
    frame->findChild<QLabel *>(QStringLiteral("StatusPanel7"))->clear();
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(frame->statusPanel(7), hint);
}

void TestElementToolbars::dropDowns_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items"); // name=hint

    // Each item is written "objectName=statusTip" and must appear in this menu order.
    QTest::newRow("font size") << "fontsizebutton"
                               << "sizepopup" << QStringList{"Grandeur5=Size +5",  "Grandeur4=Size +4",
                                                             "Grandeur3=Size +3",  "Grandeur2=Size +2",
                                                             "Grandeur1=Size +1",  "Grandeur11=Size -1",
                                                             "Grandeur22=Size -2", "Grandeur33=Size -3",
                                                             "Grandeur44=Size -4", "Grandeur55=Size -5"};
    QTest::newRow("heading") << "headerbutton"
                             << "headerpopup"
                             << QStringList{"Styledetitre=Heading 1",   "Styledetitre11=Heading 2",
                                            "Styledetitre12=Heading 3", "Styledetitre13=Heading 4",
                                            "Styledetitre51=Heading 5", "Styledetitre61=Heading 6"};
}

void TestElementToolbars::dropDowns()
{
    QFETCH(QString, button);
    QFETCH(QString, menu);
    QFETCH(QStringList, items);

    QAction *a = frame->action(button);
    QVERIFY(a);
    QVERIFY(a->menu());
    QCOMPARE(a->menu()->objectName(), menu);
    auto *tb = frame->findChild<QToolButton *>(button);
    QVERIFY(tb);
    // Pressing the button drops the menu down; the button has no command of its own.
    QCOMPARE(tb->popupMode(), QToolButton::InstantPopup);
    QStringList shown;
    for (QAction *item : a->menu()->actions())
        shown << item->objectName() + QLatin1Char('=') + item->statusTip();
    QCOMPARE(shown, items);
}

void TestElementToolbars::everyButtonIsSwitchedWithTheDocumentCommands()
{
    // Gathered from the toolbars themselves, so a button left out of the switching shows.
    QList<QAction *> onToolbars;
    // Separators and the floating caption and close box are left out, so only real buttons are
    // counted.
    for (QToolBar *bar : frame->elementToolbars()->toolbars())
        for (QAction *a : bar->actions())
            if (!a->isSeparator() && !isFloatingFurniture(a))
                onToolbars << a;
    // 56 buttons: 9 + 12 on the top row, 6 + 4 + 2 + 4 on the second, 11 + 3 + 5 on the third.
    QCOMPARE(onToolbars.size(), 56);
    // Same size and every toolbar action present means the frame's switched list holds the toolbar
    // buttons, so a button missing from the switching fails here by name.
    QList<QAction *> switched = frame->elementButtons();
    QCOMPARE(switched.size(), onToolbars.size());
    for (QAction *a : onToolbars)
        QVERIFY2(switched.contains(a), qPrintable(a->objectName()));

    for (QAction *a : onToolbars)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    // Opening a new document must enable every button.
    frame->newDocument();
    for (QAction *a : onToolbars)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
}

void TestElementToolbars::everyButtonHasItsOwnDrawing()
{
    // On a bare machine each picture is one of the program's drawings, not a letter painted
    // in its stead, and no two buttons look alike.
    const QSize size(24, 24);
    // Renders every SVG under :/art/icons at 24x24, keyed by file name, as the set of pictures a
    // button may show.
    QHash<QString, QImage> drawings;
    const QDir art(QStringLiteral(":/art/icons"));
    for (const QString &file : art.entryList({QStringLiteral("*.svg")}))
        drawings.insert(file, QIcon(art.filePath(file)).pixmap(size).toImage());
    QHash<QString, QString> usedBy;
    for (QToolBar *bar : frame->elementToolbars()->toolbars()) {
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || isFloatingFurniture(a))
                continue;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
            const QImage shown = a->icon().pixmap(size).toImage();
            QString drawing;
            // Image equality is exact; if two files rendered alike, the last one iterated would be
            // taken.
            for (auto it = drawings.cbegin(); it != drawings.cend(); ++it)
                if (it.value() == shown)
                    drawing = it.key();
            QVERIFY2(!drawing.isEmpty(), qPrintable(a->objectName() + QStringLiteral(" is no drawing")));
            // A drawing already taken by another button fails, naming both buttons and the file.
            QVERIFY2(!usedBy.contains(drawing),
                     qPrintable(QStringLiteral("%1 and %2 share %3")
                                    .arg(a->objectName(), usedBy.value(drawing), drawing)));
            usedBy.insert(drawing, a->objectName());
            // The picture must also show something at 16x16, not only at 24x24.
            QVERIFY(paintsSomething(a->icon(), QSize(16, 16)));
        }
    }
    // Fails if no button was checked at all, so an empty toolbar list cannot pass silently.
    QVERIFY(!usedBy.isEmpty());
}

QTEST_MAIN(TestElementToolbars)
#include "tst_elementtoolbars.moc"
