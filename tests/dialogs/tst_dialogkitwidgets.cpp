// The dialogs' shared widgets and the linked-file Browse, through scripted prompts.
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "framefixture.h"

#include <QFormLayout>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// These tests need widgets, so QTEST_MAIN creates the application. TestEnv's prompts answer
// colour, file and question requests from queued answers and record each request, so nothing waits
// on a user.
class TestDialogKitWidgets : public QObject
{
    Q_OBJECT
  private slots:
    void spinEditRange_data();
    void spinEditRange();
    void spinEditStepsStayInRange();
    void colorSwatchesShareOneChooser();
    void elementDialogButtons();
    void elementDialogWithoutHelp();
    void elementDialogKeys_data();
    void elementDialogKeys();
    void browse_data();
    void browse();
    void browseStopsWithoutDocument();
    void measurePicture_data();
    void measurePicture();
};

// Each row gives a SpinEdit range, the text typed and the value read back. A range of 0 to 0 makes
// the field unbounded.
void TestDialogKitWidgets::spinEditRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << 0 << 1000 << "250" << 250;
    // A typed value outside the range is clamped, so 5000 reads as 1000.
    QTest::newRow("above the maximum") << 0 << 1000 << "5000" << 1000;
    QTest::newRow("below the minimum") << 1 << 100 << "-3" << 1;
    // Text that is empty or not a number reads as the minimum; it is not rejected.
    QTest::newRow("empty reads as the minimum") << 0 << 1000 << "" << 0;
    QTest::newRow("empty, minimum not 0") << 2 << 9 << "" << 2;
    QTest::newRow("letters read as the minimum") << 3 << 9 << "abc" << 3;
    // "4.5" is not a whole number, so the value falls back to the minimum of 3.
    QTest::newRow("a fraction is not whole") << 3 << 9 << "4.5" << 3;
    QTest::newRow("a lone minus sign") << 0 << 50 << "-" << 0;
    // Worked example: the bounds 0 and 0 mean unbounded, so -42 is kept although it is below 0.
    QTest::newRow("unbounded takes negatives") << 0 << 0 << "-42" << -42;
    QTest::newRow("unbounded takes large values") << 0 << 0 << "2000000000" << 2000000000;
    QTest::newRow("unbounded, not a number") << 0 << 0 << "x" << 0;
    // Spaces around the number are ignored, and the text settles to "7".
    QTest::newRow("spaces around") << 0 << 100 << " 7 " << 7;
}

void TestDialogKitWidgets::spinEditRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QWidget host;
    // The third argument is the starting value. Here it equals the minimum.
    auto *spin = new SpinEdit(minimum, maximum, minimum, &host);
    // A second focusable widget is needed so that moving focus away makes the spin box settle its
    // text.
    auto *other = new QLineEdit(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    spin->setFocus();
    // QLineEdit::setText does not run the validator, so text such as "abc" or "4.5" reaches the
    // field as it is.
    spin->findChild<QLineEdit *>()->setText(typed);
    // textValue reads the typed text before any focus change has committed it.
    QCOMPARE(spin->textValue(), expected);
    // Leaving the field settles the text on the same value.
    other->setFocus();
    // The value is settled on focus-out, through the event loop, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(spin->value(), expected);
    // The settled text is the plain number: " 7 " becomes "7", and "5000" becomes "1000".
    QCOMPARE(spin->text(), QString::number(expected));
}

void TestDialogKitWidgets::spinEditStepsStayInRange()
{
    // Worked example: stepping 999 up by 5 would give 1004, which is clamped to 1000.
    // setValue(-20) is clamped up to 0.
    SpinEdit spin(0, 1000, 999);
    spin.stepBy(5);
    QCOMPARE(spin.value(), 1000);
    spin.setValue(-20);
    QCOMPARE(spin.value(), 0);
    // With the bounds 0 and 0, both steps and setValue go below 0 and far beyond any usual
    // maximum.
    SpinEdit free(0, 0, 0);
    QVERIFY(free.isUnbounded());
    free.stepBy(-3);
    QCOMPARE(free.value(), -3);
    free.setValue(123456789);
    QCOMPARE(free.value(), 123456789);
}

// The two swatches share one ColorChooser. The queued answers are used in click order: dark red,
// then an invalid QColor that counts as Cancel, then green.
void TestDialogKitWidgets::colorSwatchesShareOneChooser()
{
    TestEnv env;
    QWidget host;
    auto *chooser = new ColorChooser(&host);
    auto *first = new ColorSwatch(chooser, Qt::white, &host);
    auto *second = new ColorSwatch(chooser, Qt::blue, &host);
    // The spy watches only the second swatch, so a cancelled choice must emit nothing from it.
    QSignalSpy changed(second, &ColorSwatch::colorChanged);

    env.prompts.colorAnswers = {QColor(0x80, 0, 0), QColor(), QColor(0, 0x80, 0)};
    first->click();
    QCOMPARE(first->color(), QColor(0x80, 0, 0));
    // The chooser opened on black, not on the swatch's white.
    QCOMPARE(env.prompts.colorRequests.value(0), QColor(Qt::black));
    second->click(); // cancelled
    QCOMPARE(second->color(), QColor(Qt::blue));
    QCOMPARE(changed.count(), 0);
    // It opens on the colour last confirmed in this dialog, not the clicked swatch's.
    QCOMPARE(env.prompts.colorRequests.value(1), QColor(0x80, 0, 0));
    second->click();
    QCOMPARE(second->color(), QColor(0, 0x80, 0));
    QCOMPARE(changed.count(), 1);
    // The cancel did not change the remembered colour. Only confirmed choices move it.
    QCOMPARE(env.prompts.colorRequests.value(2), QColor(0x80, 0, 0));
    // Green at 0x80 is written "#008000".
    QCOMPARE(DialogKit::htmlColor(second->color()), QStringLiteral("#008000"));
}

void TestDialogKitWidgets::elementDialogButtons()
{
    TestEnv env;
    // The second argument names the help page. It is used when Help is pressed.
    ElementDialog dlg(QStringLiteral("Anchor"), QStringLiteral("ancre.htm"));
    auto *edit = new QLineEdit(&dlg);
    // label() binds the label to its field as buddy. The test expects it to colour the text dark
    // red (0x80, 0, 0).
    QLabel *label = dlg.label(QStringLiteral("&Name:"), edit);
    dlg.form()->addRow(label, edit);
    QCOMPARE(label->buddy(), edit);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Anchor"));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("okButton")), dlg.okButton());
    QVERIFY(dlg.findChild<QPushButton *>(QStringLiteral("cancelButton")));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("helpButton")), dlg.helpButton());
    // OK is the default button, so Enter in a field confirms the dialog.
    QVERIFY(dlg.okButton()->isDefault());

    auto *second = new QLineEdit(&dlg);
    dlg.form()->addRow(dlg.label(QStringLiteral("&Value:"), second), second);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The first field has the focus, and the buttons come after the last field in tab order.
    QCOMPARE(dlg.focusWidget(), edit);
    // The lambda walks the focus chain and skips widgets without Tab focus, such as labels. It
    // loops until such a widget turns up in the chain.
    auto nextTab = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    QCOMPARE(nextTab(edit), second);
    QCOMPARE(nextTab(second), dlg.okButton());
    QCOMPARE(nextTab(dlg.okButton()), dlg.cancelButton());
    QCOMPARE(nextTab(dlg.cancelButton()), dlg.helpButton());
    // The window keeps the size its layout asks for.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    // Help opens the page below the resource root and leaves the dialog open, also when the
    // page is missing (nothing is checked).
    dlg.helpButton()->click();
    // The help path is the resource root joined with the help folder and the page name given to
    // the constructor. The launcher records each path it is asked to open.
    QCOMPARE(env.launcher.opened,
             QStringList{QDir(env.root()).filePath(QStringLiteral("aide/quillmere/ancre.htm"))});
    QVERIFY(dlg.isVisible());
    // A result of 0 means the dialog was neither accepted nor rejected.
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(env.prompts.errors, QStringList());
}

void TestDialogKitWidgets::elementDialogWithoutHelp()
{
    // An empty help page name means there is no Help button at all.
    ElementDialog dlg(QStringLiteral("Comment"), QString());
    QVERIFY(!dlg.helpButton());
    QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("helpButton")));
}

void TestDialogKitWidgets::elementDialogKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Return and keypad Enter both accept the dialog.
    QTest::newRow("Enter is OK") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter is OK") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape is Cancel") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestDialogKitWidgets::elementDialogKeys()
{
    QFETCH(int, key);
    QFETCH(int, result);
    TestEnv env;
    ElementDialog dlg(QStringLiteral("Image"), QStringLiteral("image.htm"));
    auto *spin = new SpinEdit(0, 1000, 5, &dlg);
    dlg.form()->addRow(dlg.label(QStringLiteral("&Height:"), spin), spin);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    spin->setFocus();
    // Text typed but not yet settled counts when the dialog is confirmed from the field.
    spin->findChild<QLineEdit *>()->setText(QStringLiteral("77"));
    QTest::keyClick(spin, Qt::Key(key));
    // The dialog hides after done(), so QTRY_VERIFY waits for it.
    QTRY_VERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), result);
    // The value is checked only on accept. The test makes no claim about the spin box after
    // Escape.
    if (result == QDialog::Accepted)
        QCOMPARE(spin->value(), 77);
}

// Each row scripts one browseLinkedFile call: whether the document is untitled, the save-first
// answers, the Save As path, the picked file, the return value, the field's text afterwards and
// how many file dialogs open.
void TestDialogKitWidgets::browse_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QList<int>>("answers"); // save-first answers
    QTest::addColumn<QString>("saveAs");     // "" = Save As cancelled
    QTest::addColumn<QString>("chosen");     // relative to the temp root, "" = file dialog cancelled
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected"); // the field afterwards
    QTest::addColumn<int>("fileDialogs");

    // The document is saved at site/a.html, so every link is relative to site.
    QTest::newRow("named, same folder") << false << QList<int>() << ""
                                        << "site/b.gif" << true << "b.gif" << 1;
    QTest::newRow("named, subfolder") << false << QList<int>() << ""
                                      << "site/img/b.gif" << true << "img/b.gif" << 1;
    QTest::newRow("named, elsewhere") << false << QList<int>() << ""
                                      << "pics/b.gif" << true << "../pics/b.gif" << 1;
    // When the file dialog is cancelled, the call returns false and the field keeps "old".
    QTest::newRow("named, file dialog cancelled") << false << QList<int>() << ""
                                                  << "" << false << "old" << 1;
    // Answering No to the save-first question stops before any file dialog opens.
    QTest::newRow("untitled, No") << true << QList<int>{QMessageBox::No} << ""
                                  << "site/b.gif" << false << "old" << 0;
    // Answering Yes and then cancelling Save As also stops, still with no file dialog.
    QTest::newRow("untitled, Yes, Save As cancelled") << true << QList<int>{QMessageBox::Yes} << ""
                                                      << "site/b.gif" << false << "old" << 0;
    // Once the document is saved at site/new.html, it has a folder, and the link is relative to
    // site.
    QTest::newRow("untitled, Yes, saved") << true << QList<int>{QMessageBox::Yes} << "site/new.html"
                                          << "site/img/b.gif" << true << "img/b.gif" << 1;
    // The path is written as an address: what would end it or change its meaning is encoded,
    // letters beyond ASCII are kept.
    QTest::newRow("named, characters that would break the address")
        << false << QList<int>() << ""
        << "site/my img/a#b?c%d\"e&f\\g.gif" << true << "my%20img/a%23b%3Fc%25d%22e%26f%5Cg.gif" << 1;
    // Worked example: the document is in site and the file is in été, one folder over, so the link
    // is one "../" followed by the path with its accents kept.
    QTest::newRow("named, accents kept") << false << QList<int>() << ""
                                         << "été/b'é.gif" << true << "../été/b'é.gif" << 1;
}

void TestDialogKitWidgets::browse()
{
    QFETCH(bool, untitled);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveAs);
    QFETCH(QString, chosen);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    QFETCH(int, fileDialogs);

    DocFixture f;
    // ActiveDocument works on the frame's active document, so the untitled rows use the fixture's
    // unsaved one.
    ActiveDocument doc(*f.frame);
    if (!untitled) {
        const QString path = f.env.writeFile(QStringLiteral("site/a.html"), "<HTML>\r\n");
        QVERIFY(f.frame->openDocument(path));
        QCOMPARE(doc.fileName(), path);
    }
    QVERIFY(doc.isUntitled() == untitled);
    // The site folder is created even for untitled rows, so that Save As into it can succeed.
    QDir(f.env.root()).mkpath(QStringLiteral("site"));
    for (int a : answers)
        f.env.prompts.questionAnswers << QMessageBox::StandardButton(a);
    // Each row queues exactly one save answer and one open answer. An empty QString stands for
    // Cancel, and answers that are never asked for stay unused.
    f.env.prompts.saveAnswers << (saveAs.isEmpty() ? QString() : f.env.path(saveAs));
    f.env.prompts.openAnswers << (chosen.isEmpty() ? QString() : f.env.path(chosen));

    UserPrompts::FileRequest request;
    request.filters = DialogKit::soundFilters();
    // "old" and "none" show which outputs the call left untouched when it failed.
    QString field = QStringLiteral("old");
    QString full = QStringLiteral("none");
    // SaveFirstPrompt::B picks the wording of the save-first question, which is checked below
    // through saveFirstText.
    QCOMPARE(DialogKit::browseLinkedFile(doc, f.frame, DialogKit::SaveFirstPrompt::B, request, &field, &full),
             ok);
    QCOMPARE(field, expected);
    // full gets the chosen file's absolute path only when the call succeeds.
    QCOMPARE(full, ok ? f.env.path(chosen) : QStringLiteral("none"));
    QCOMPARE(f.env.prompts.openRequests.size(), fileDialogs);
    if (fileDialogs)
        QCOMPARE(f.env.prompts.openRequests.constFirst().filters, DialogKit::soundFilters());
    if (untitled)
        QCOMPARE(f.env.prompts.questions.value(0), DialogKit::saveFirstText(DialogKit::SaveFirstPrompt::B));
    else
        QCOMPARE(f.env.prompts.questions, QStringList());
}

void TestDialogKitWidgets::browseStopsWithoutDocument()
{
    DocFixture f;
    ActiveDocument doc(*f.frame);
    // Closing may complete later in the event loop, so QTRY_VERIFY waits until the document is no
    // longer open.
    f.doc->closeWindow();
    QTRY_VERIFY(!doc.isOpen());
    f.env.prompts.openAnswers << f.env.path(QStringLiteral("b.gif"));
    QString field = QStringLiteral("old");
    // This call passes an empty request and no pointer for the full path. With no document it
    // returns false before any prompt, so the queued open answer is never taken.
    QVERIFY(!DialogKit::browseLinkedFile(doc, f.frame, DialogKit::SaveFirstPrompt::A, {}, &field));
    QCOMPARE(field, QStringLiteral("old"));
    QCOMPARE(f.env.prompts.openRequests.size(), 0);
}

// Qt writes no GIF, so one is made here: one colour, LZW codes of three bits, a clear code
// before every pair of pixels so the code size never grows.
static QByteArray gifPicture(int width, int height)
{
    // The header is followed by the logical screen's width and height, each a little-endian 16-bit
    // word.
    QByteArray gif("GIF89a");
    // The low byte comes first: 120 is written as 0x78, 0x00.
    auto word = [&gif](int v) { gif.append(char(v & 0xff)).append(char(v >> 8)); };
    word(width);
    word(height);
    gif.append(char(0x80)).append('\0').append('\0'); // global table of 2 colours
    gif.append(QByteArray("\xff\0\0\0\0\xff", 6));    // red, blue
    // ',' starts the image descriptor. It holds the position (0, 0) and the same width and height
    // as the screen.
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    // No local colour table and no interlacing.
    gif.append('\0');
    gif.append(char(2)); // minimum code size
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed 3 bits at a time, least significant bit first, and each full byte is
    // written out. Worked example: three codes fill 9 bits, so one byte is written and 1 bit
    // waits.
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    // Each pass writes the clear code (4, for a minimum code size of 2), then one or two pixels of
    // colour index 0. Worked example: 120×60 is 7200 pixels, giving 3600 passes and 10800 codes.
    // With the end code that makes 32403 bits, which take 4051 bytes.
    for (int pixels = width * height; pixels > 0; pixels -= 2) {
        code(4);
        code(0);
        // When the pixel count is odd, the last pass holds only one pixel.
        if (pixels > 1)
            code(0);
    }
    // 5 is the end-of-information code, one more than the clear code.
    code(5);
    // The leftover bits are flushed as a final byte padded with zero bits.
    if (count)
        data.append(char(bits & 0xff));
    // GIF image data is split into sub-blocks of at most 255 bytes, each preceded by its length.
    // The 4051 bytes make 16 blocks.
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        gif.append(char(block.size())).append(block);
    }
    // A zero-length block ends the image data, and ';' ends the file.
    gif.append('\0').append(';');
    return gif;
}

// A JPEG file with an EXIF block that holds only the orientation (the way a camera marks a
// photo taken upright), placed right after the start-of-image marker.
static QByteArray withExifOrientation(const QByteArray &jpeg, QImageIOHandler::Transformations turn)
{
    // These are the EXIF orientation values for the three turns. Any other transformation,
    // including none, is written as 1.
    const char value = turn == QImageIOHandler::TransformationRotate90    ? 6
                       : turn == QImageIOHandler::TransformationRotate270 ? 8
                       : turn == QImageIOHandler::TransformationRotate180 ? 3
                                                                          : 1;
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2a\0\0\0\x08", 8); // big-endian TIFF, first IFD at 8
    exif += QByteArray("\0\x01", 2);             // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01\0", 9) + value + QByteArray("\0\0", 2); // Orientation
    exif += QByteArray("\0\0\0\0", 4);                                                   // no next IFD
    QByteArray segment("\xff\xe1", 2);
    // The JPEG segment length counts its own two bytes but not the marker. Worked example: the
    // payload is 6+8+2+12+4 = 32 bytes, so the length is 34.
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    // The first two bytes of the JPEG are the start-of-image marker. The APP1 segment goes right
    // after them, before the writer's own segments.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

void TestDialogKitWidgets::measurePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // An orientation of 0 means no EXIF block is added.
    QTest::addColumn<int>("orientation"); // QImageIOHandler::Transformations written into the file
    QTest::newRow("png") << "p.png" << QByteArray("PNG") << 0;
    // A camera's portrait photo: landscape pixels and an orientation that turns them upright.
    QTest::newRow("jpeg turned by 90 degrees")
        << "turned.jpg" << QByteArray("JPEG") << int(QImageIOHandler::TransformationRotate90);
    QTest::newRow("jpeg turned by 270 degrees")
        << "turned.jpg" << QByteArray("JPEG") << int(QImageIOHandler::TransformationRotate270);
    QTest::newRow("jpeg upside down")
        << "turned.jpg" << QByteArray("JPEG") << int(QImageIOHandler::TransformationRotate180);
    QTest::newRow("gif") << "p.gif" << QByteArray("GIF") << 0;
    QTest::newRow("jpeg") << "p.jpg" << QByteArray("JPEG") << 0;
    QTest::newRow("bmp") << "p.bmp" << QByteArray("BMP") << 0;
    QTest::newRow("webp") << "p.webp" << QByteArray("WEBP") << 0;
    QTest::newRow("svg") << "p.svg" << QByteArray("SVG") << 0;
    // An empty format writes a file whose text is not a picture.
    QTest::newRow("unreadable") << "p.gif" << QByteArray() << 0;
    // "none" writes nothing, so the path does not exist.
    QTest::newRow("missing") << "gone.png" << QByteArray("none") << 0;
}

void TestDialogKitWidgets::measurePicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    const auto turn = QImageIOHandler::Transformations(orientation);
    TestEnv env;
    const QString path = env.path(name);
    bool readable = true;
    if (format == "GIF") {
        env.writeFile(name, gifPicture(120, 60));
    } else if (format == "SVG") {
        env.writeFile(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\"></svg>");
        readable = QImageReader::supportedImageFormats().contains("svg");
    } else if (format.isEmpty()) {
        env.writeFile(name, "not a picture at all");
        readable = false;
    } else if (format == "none") {
        readable = false;
    } else {
        // WEBP and the other formats depend on the installed image plugins, so a row whose format
        // cannot be written is skipped.
        if (!QImageWriter::supportedImageFormats().contains(format.toLower()))
            QSKIP("this Qt cannot write the format");
        QImage image(120, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, format.constData()));
        if (orientation)
            env.writeFile(name, withExifOrientation(env.readFile(path), turn));
        // The file must really carry the orientation for the row to mean anything.
        QImageReader check(path);
        QCOMPARE(check.transformation(), turn);
    }
    // 7×7 marks a size the call left untouched; the failing rows expect it unchanged.
    QSize size(7, 7);
    QString error;
    QCOMPARE(DialogKit::measurePicture(path, &size, &error), readable);
    if (readable) {
        // As a browser shows it: turned upright.
        QCOMPARE(size, turn & QImageIOHandler::TransformationRotate90 ? QSize(60, 120) : QSize(120, 60));
        QVERIFY(error.isEmpty());
        QVERIFY(!QImage(path).isNull()); // a whole picture, not just a header
    } else {
        QCOMPARE(size, QSize(7, 7));
        // The error names the file with the platform's native separators.
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    }
}

QTEST_MAIN(TestDialogKitWidgets)
#include "tst_dialogkitwidgets.moc"
