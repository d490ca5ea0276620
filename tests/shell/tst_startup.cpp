/*
 * Checks the program's start-up path. Built-in artwork (the splash, toolbar icons and application
 * icon) must match its SVG sources pixel for pixel. Styles and file icons fetched late must equal
 * what Qt gives at once. Theme lookup, disk reading in the file explorer and the first-paint
 * report must all wait for the main frame's first paint. The tests share one process with the
 * application's style and icon theme, so the theme test restores what it changes, and the last
 * test starts the real program in a separate process with its settings folders redirected.
 */
#include "settings/settings.h"
#include "shell/artwork.h"
#include "shell/buttonicons.h"
#include "shell/fileexplorerdock.h"
#include "shell/mainframe.h"
#include "shell/shellfilelist.h"
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace
{

// Paints the splash onto an opaque fill of the given size, either through Artwork::paint or by
// rendering the SVG resource directly, so the two results can be compared. The shared fill keeps
// the drawing's transparent parts equal in both.
QImage drawn(const QSize &size, bool throughArtwork)
{
    QPixmap pm(size);
    pm.fill(QColor(11, 35, 65));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (throughArtwork) {
        Artwork::paint(p, QRectF(pm.rect()), Artwork::Splash);
    } else {
        QSvgRenderer svg(Artwork::resourceName(Artwork::Splash));
        svg.render(&p, QRectF(pm.rect()));
    }
    p.end();
    return pm.toImage();
}

} // namespace

// Each private slot is one test case; the slots share no state.
class TestStartup : public QObject
{
    Q_OBJECT

  private slots:
    void splashLooksAsDrawn_data();
    void splashLooksAsDrawn();
    void toolbarDrawingsLookAsDrawn();
    void applicationIconLooksAsDrawn();
    void toolbarFacesAsFusionDrawsThem();
    void deferredStylePictures_data();
    void deferredStylePictures();
    void themeWaitsForTheFirstFrame();
    void fileIconsAsTheProviderGives();
    void explorerReadsOnceThePictureIsUp();
    void folderChosenBeforeThePictureStays();
    void programReportsItsFirstPaint();
};

void TestStartup::splashLooksAsDrawn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("shown size, pixels made by the build") << QSize(424, 316);
    // 212x158 is exactly half the shown size, so it takes the drawing-afresh route.
    QTest::newRow("any other size, drawn afresh") << QSize(212, 158);
}

void TestStartup::splashLooksAsDrawn()
{
    // The build's pixels must be the drawing itself: a stale or misread copy shows here.
    QFETCH(QSize, size);
    const QImage shown = drawn(size, true);
    const QImage svg = drawn(size, false);
    QCOMPARE(shown.size(), size);
    // The comparison is exact, with no tolerance, so any difference between stored and freshly
    // rendered pixels fails.
    QVERIFY(shown == svg);
}

void TestStartup::toolbarDrawingsLookAsDrawn()
{
    // Every drawing at the toolbars' sizes (made by the build) and at another size (drawn
    // afresh) is the SVG itself; the disabled picture is made from the same pixels.
    const QStringList files = QDir(QStringLiteral(":/art/icons")).entryList({QStringLiteral("*.svg")});
    QVERIFY(files.size() > 50);
    for (const QString &file : files) {
        // The icon name is the file name without its extension: a file x.svg asks for icon x.
        const QByteArray art = QFileInfo(file).completeBaseName().toLatin1();
        const QIcon icon = ButtonIcons::themedIcon(nullptr, art.constData());
        QSvgRenderer svg(QStringLiteral(":/art/icons/") + file);
        for (int side : {16, 20, 24}) {
            // The expected image is rendered onto transparent premultiplied ARGB32, and the icon's
            // pixmap is converted to that format, so only pixels and not formats are compared.
            QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter p(&expected);
            svg.render(&p);
            p.end();
            const QImage shown =
                icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1 at %2").arg(file).arg(side)));
            // Only that the disabled image differs from the normal one is checked, not what it
            // looks like.
            QVERIFY2(icon.pixmap(QSize(side, side), QIcon::Disabled).toImage() != shown,
                     qPrintable(QStringLiteral("%1 disabled at %2").arg(file).arg(side)));
        }
    }
}

void TestStartup::applicationIconLooksAsDrawn()
{
    // The window manager's and the splash's sizes come drawn by the build, the rest scaled.
    const QIcon icon = Artwork::builtInApplicationIcon();
    QSvgRenderer svg(Artwork::resourceName(Artwork::ApplicationIcon));
    // At each listed size the icon must equal the SVG rendered at that size; 40 is outside the
    // list and is checked only for its size.
    for (int side : {16, 32, 48, 64, 96, 128}) {
        QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        svg.render(&p);
        p.end();
        QCOMPARE(
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            expected);
    }
    QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
}

void TestStartup::toolbarFacesAsFusionDrawsThem()
{
    // Stamped along from a slice, every toolbar's face is the one Fusion paints whole: upright
    // and lying, alone in its row and sharing it, at either end.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("fusion"));
    QVERIFY(fusion);
    // stamped wraps a Fusion style named by its key, so both windows below draw from the same
    // style.
    ButtonIcons::DeferredIconStyle stamped(QStringLiteral("fusion"));
    // Builds a window with five two-button toolbars in the given style (two at the top, one on
    // each other side), shows it, and grabs each bar's image in the order the bars were added.
    auto faces = [](QStyle *style) {
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.resize(700, 500);
        QList<QToolBar *> bars;
        const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::TopToolBarArea, Qt::LeftToolBarArea,
                                         Qt::BottomToolBarArea, Qt::RightToolBarArea};
        for (Qt::ToolBarArea area : areas) {
            auto *bar = new QToolBar;
            bar->setStyle(style);
            bar->addAction(QStringLiteral("A"));
            bar->addAction(QStringLiteral("B"));
            window.addToolBar(area, bar);
            bars << bar;
        }
        // The break puts the second top toolbar on a row of its own.
        window.insertToolBarBreak(bars.at(1));
        window.show();
        QList<QImage> out;
        for (QToolBar *bar : bars)
            out << bar->grab().toImage();
        return out;
    };
    const QList<QImage> whole = faces(fusion);
    const QList<QImage> sliced = faces(&stamped);
    QCOMPARE(sliced.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        // A face longer than 40 pixels on some side shows the bar was laid out with its buttons
        // rather than grabbed empty.
        QVERIFY(whole.at(i).width() > 40 || whole.at(i).height() > 40);
        QVERIFY2(sliced.at(i) == whole.at(i), qPrintable(QStringLiteral("toolbar %1").arg(i)));
    }
    // fusion is deleted only after both windows, which lived inside the lambda, are gone.
    delete fusion;
}

void TestStartup::deferredStylePictures_data()
{
    // standard is the QStyle picture, withOption says whether a right-to-left option is passed,
    // and mode is the icon mode to compare.
    QTest::addColumn<int>("standard");
    QTest::addColumn<bool>("withOption");
    QTest::addColumn<int>("mode");
    QTest::newRow("toolbar overflow, as toolbars ask")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true << int(QIcon::Normal);
    QTest::newRow("new folder") << int(QStyle::SP_FileDialogNewFolder) << false << int(QIcon::Normal);
    QTest::newRow("new folder, disabled")
        << int(QStyle::SP_FileDialogNewFolder) << false << int(QIcon::Disabled);
    QTest::newRow("title bar close") << int(QStyle::SP_TitleBarCloseButton) << false << int(QIcon::Normal);
    QTest::newRow("apply, right to left") << int(QStyle::SP_DialogApplyButton) << true << int(QIcon::Normal);
}

void TestStartup::deferredStylePictures()
{
    // Fetched later, the picture is still the one the style itself gives.
    QFETCH(int, standard);
    QFETCH(bool, withOption);
    QFETCH(int, mode);
    const auto sp = QStyle::StandardPixmap(standard);
    // The deferred style wraps the running application style by name.
    auto *deferred = new ButtonIcons::DeferredIconStyle(QApplication::style()->name());
    QStyleOption option;
    // The option is passed only in rows with withOption, so those rows check the picture drawn for
    // right to left.
    option.direction = Qt::RightToLeft;
    const QStyleOption *opt = withOption ? &option : nullptr;
    const QIcon late = deferred->standardIcon(sp, opt);
    const QIcon now = QApplication::style()->standardIcon(sp, opt);
    QVERIFY(!late.isNull());
    const QImage a = late.pixmap(QSize(16, 16), QIcon::Mode(mode)).toImage();
    const QImage b = now.pixmap(QSize(16, 16), QIcon::Mode(mode)).toImage();
    QVERIFY(!a.isNull());
    QCOMPARE(a.size(), b.size());
    // Both images are converted to one format so that only pixels are compared.
    QVERIFY(a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32));
    delete deferred;
    // The style dies before its picture is shown: nothing, rather than a crash.
    auto *gone = new ButtonIcons::DeferredIconStyle(QApplication::style()->name());
    const QIcon orphan = gone->standardIcon(sp, opt);
    delete gone;
    QVERIFY(orphan.pixmap(QSize(16, 16)).isNull());
}

void TestStartup::themeWaitsForTheFirstFrame()
{
    // A theme with a picture for one of our buttons only.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("quilltest/16x16")));
    QFile index(dir.filePath(QStringLiteral("quilltest/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The theme has one fixed 16-pixel folder holding only document-new, drawn solid red, so a red
    // centre pixel shows that the theme answered.
    index.write("[Icon Theme]\nName=quilltest\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir.filePath(QStringLiteral("quilltest/16x16/document-new.png"))));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    // The guard restores the theme search paths, the theme name and the released state even when a
    // check fails and leaves the test early.
    auto restore = qScopeGuard([&] {
        ButtonIcons::releaseTheme();
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
    });
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("quilltest"));
    const QRgb redPixel = qRgb(255, 0, 0);
    // Samples the pixel at (8, 8) of the icon's 16x16 pixmap.
    auto centre = [](const QIcon &icon) {
        return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32).pixel(8, 8);
    };

    // While the theme is held, themedIcon gives the built-in drawing even for a name the theme
    // has.
    ButtonIcons::holdTheme();
    const QIcon themed = ButtonIcons::themedIcon("document-new", "document-new");
    const QIcon ownOnly = ButtonIcons::themedIcon("edit-cut", "edit-cut");
    // edit-cut's own centre pixel is kept, to show later that the release changes nothing for
    // names the theme lacks.
    const QRgb ownCut = centre(ownOnly);
    QVERIFY(centre(themed) != redPixel);
    QWidget shown;
    shown.resize(40, 40);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QCoreApplication::processEvents();
    // Counts paint events on the shown window and never consumes them: adding the bool adds 1 for
    // each Paint event.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    shown.installEventFilter(&counter);

    // Released, the theme's picture replaces ours and the windows are painted again.
    ButtonIcons::releaseTheme();
    // QTRY_VERIFY keeps processing events until the repaint arrives or the wait times out.
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(centre(themed), redPixel);
    QCOMPARE(centre(ownOnly), ownCut);
    // A picture made afterwards asks the theme at once.
    QCOMPARE(centre(ButtonIcons::themedIcon("document-new", "document-new")), redPixel);
}

void TestStartup::fileIconsAsTheProviderGives()
{
    // A folder, an empty html file in it and the file system root each get a 16x16 image from the
    // deferred provider that must equal the plain provider's.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFileIconProvider plain;
    QAbstractFileIconProvider *deferred = deferredFileIcons();
    const QFileInfo entries[] = {QFileInfo(dir.path()), QFileInfo(file.fileName()),
                                 QFileInfo(QDir::rootPath())};
    for (const QFileInfo &info : entries) {
        const QImage expected = plain.icon(info).pixmap(QSize(16, 16)).toImage();
        QCOMPARE(deferred->icon(info).pixmap(QSize(16, 16)).toImage(), expected);
    }
    // The icon asked for by type rather than by file is compared as well.
    QCOMPARE(deferred->icon(QAbstractFileIconProvider::Folder).pixmap(QSize(16, 16)).toImage(),
             plain.icon(QAbstractFileIconProvider::Folder).pixmap(QSize(16, 16)).toImage());
}

void TestStartup::explorerReadsOnceThePictureIsUp()
{
    TestEnv env;
    QVERIFY(QDir(env.root()).mkpath(QStringLiteral("kept")));
    IniFile ini = Settings::file();
    // A remembered last folder is written to the settings, so the explorer has a folder to go to
    // once painting starts.
    QVERIFY(Settings::write(ini, Settings::LastOpenPath, env.path(QStringLiteral("kept"))));
    QPointer<MainFrame> frame = new MainFrame;
    FileExplorerDock *explorer = frame->explorer();
    QVERIFY(explorer);
    // Made, not yet shown: nothing read from the disk.
    QVERIFY(!frame->painted());
    // Before the first paint the file list has no folder, its model's root is empty or ".", and
    // the tree's root is not yet the file system root.
    QVERIFY(explorer->fileList()->folder().isEmpty());
    QVERIFY(explorer->fileList()->model()->rootPath().isEmpty() ||
            explorer->fileList()->model()->rootPath() == QLatin1String("."));
    auto *treeModel = qobject_cast<QFileSystemModel *>(explorer->folderTree()->model());
    QVERIFY(treeModel);
    const QString treeRootBefore = treeModel->rootPath();
    QVERIFY(treeRootBefore != QDir::rootPath());
    QSignalSpy painted(frame.data(), &MainFrame::firstPainted);
    frame->show();
    // firstPainted fires once after show, and only then are the remembered folder and the tree's
    // root set.
    QTRY_COMPARE(painted.count(), 1);
    QVERIFY(frame->painted());
    QCOMPARE(explorer->fileList()->folder(), env.path(QStringLiteral("kept")));
    QCOMPARE(treeModel->rootPath(), QDir::rootPath());
    // Painting again starts nothing again.
    frame->repaint();
    // A repaint and a round of events must not emit firstPainted a second time.
    QCoreApplication::processEvents();
    QCOMPARE(painted.count(), 1);
    // The frame has no parent, so it is deleted here through the guarded pointer.
    delete frame.data();
}

void TestStartup::folderChosenBeforeThePictureStays()
{
    TestEnv env;
    QVERIFY(QDir(env.root()).mkpath(QStringLiteral("remembered")));
    QVERIFY(QDir(env.root()).mkpath(QStringLiteral("chosen")));
    IniFile ini = Settings::file();
    QVERIFY(Settings::write(ini, Settings::LastOpenPath, env.path(QStringLiteral("remembered"))));
    QPointer<MainFrame> frame = new MainFrame;
    ShellFileList *list = frame->explorer()->fileList();
    // A folder set before show must survive the first paint instead of being replaced by the
    // remembered one.
    QVERIFY(list->setFolder(env.path(QStringLiteral("chosen"))));
    QSignalSpy painted(frame.data(), &MainFrame::firstPainted);
    frame->show();
    QTRY_COMPARE(painted.count(), 1);
    QCOMPARE(list->folder(), env.path(QStringLiteral("chosen")));
    delete frame.data();
}

void TestStartup::programReportsItsFirstPaint()
{
    // The real program, as bench_startup runs it: it reports at its first paint and leaves
    // without writing its settings.
    const QString program = QStringLiteral(QUILLMERE_PROGRAM);
    // The settings file beside the program must neither appear nor vanish.
    const QString settings = QFileInfo(program).absolutePath() + QStringLiteral("/data/htmle.dat");
    const bool settingsBefore = QFileInfo::exists(settings);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QUILLMERE_STARTUP_REPORT asks the program for its report, and the offscreen platform lets it
    // paint with no display.
    environment.insert(QStringLiteral("QUILLMERE_STARTUP_REPORT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each XDG variable points into the temporary home, so nothing the program writes reaches the
    // real user's folders.
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(var), home.filePath(QLatin1String(var)));
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, {});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // With MultilineOption, one line anywhere in the output must have exactly this shape, with the
    // CPU time given to one decimal place.
    const QRegularExpression line(
        QStringLiteral(
            R"(^first paint: cpu \d+\.\d ms, private \d+ KiB \(dirty \d+ KiB\), resident \d+ KiB$)"),
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(out).hasMatch(), qPrintable(out));
    QCOMPARE(QFileInfo::exists(settings), settingsBefore);
    // The config folder may be missing or empty, but must hold nothing.
    QVERIFY(QDir(home.filePath(QStringLiteral("XDG_CONFIG_HOME"))).isEmpty() ||
            !QDir(home.filePath(QStringLiteral("XDG_CONFIG_HOME"))).exists());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
