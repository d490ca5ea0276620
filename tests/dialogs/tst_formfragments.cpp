/*
 * Checks the builders from formfragments.h directly, with plain field structs in and HTML text
 * out, and with no dialog or application object. Builders that return a list of pieces are
 * compared piece by piece, so where the text is split is checked as well as what it says; the
 * others return one string. Each test pairs a _data function, which builds the field structs and
 * expected text, with a slot that fetches a row and compares one call's result. Expected text uses
 * CR LF inside multi-line fragments.
 */
#include "dialogs/formfragments.h"

#include <QTest>

using Align = FormImageFields::Align;

// Registers the field structs as metatypes so they can be QTest data columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(FormFields)
Q_DECLARE_METATYPE(TextAreaFields)
Q_DECLARE_METATYPE(ChoiceInputFields)
Q_DECLARE_METATYPE(OptionListFields)
Q_DECLARE_METATYPE(FormImageFields)

class TestFormFragments : public QObject
{
    Q_OBJECT
  private slots:
    void form_data();
    void form();
    void singlePieceControls_data();
    void singlePieceControls();
    void textArea_data();
    void textArea();
    void choiceInput_data();
    void choiceInput();
    void optionList_data();
    void optionList();
    void formImage_data();
    void formImage();
};

void TestFormFragments::form_data()
{
    QTest::addColumn<FormFields>("fields");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("pieces");

    const FormFields defaults;
    // With a null selection there is no middle piece, only the opening tag's three parts and
    // </FORM>. The defaults give the example action and METHOD=GET with no ENCTYPE.
    QTest::newRow("defaults, nothing selected")
        << defaults << QString()
        << QStringList{"<FORM ACTION=\"http://www.example.com\"", " METHOD=GET", ">", "</FORM>"};
    FormFields postText;
    postText.action = "mailto:me@example.org";
    postText.method = FormFields::Method::Post;
    postText.encoding = FormFields::Encoding::Text;
    // The selection is kept as its own piece, CR LF unchanged, between > and </FORM>.
    QTest::newRow("post, text, selection enclosed") << postText << QString("Name:\r\n<INPUT>")
                                                    << QStringList{"<FORM ACTION=\"mailto:me@example.org\"",
                                                                   " METHOD=POST",
                                                                   " ENCTYPE=\"text/plain\"",
                                                                   ">",
                                                                   "Name:\r\n<INPUT>",
                                                                   "</FORM>"};
    FormFields mime;
    // An empty action still writes ACTION="".
    mime.action.clear();
    mime.encoding = FormFields::Encoding::Mime;
    QTest::newRow("mime, empty action")
        << mime << QString("x") << QStringList{"<FORM ACTION=\"\"",
                                               " METHOD=GET",
                                               " ENCTYPE=\"application/x-www-form-urlencoded\"",
                                               ">",
                                               "x",
                                               "</FORM>"};
}

void TestFormFragments::form()
{
    QFETCH(FormFields, fields);
    QFETCH(QString, selection);
    QFETCH(QStringList, pieces);
    QCOMPARE(formPieces(fields, selection), pieces);
}

void TestFormFragments::singlePieceControls_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text box defaults")
        << textBoxFragment({}) << "<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=30 MAXLENGTH=30 VALUE=\"\">";
    // The brace order is password, name, value, max length, size, so 8 and 12 come out as
    // MAXLENGTH=8 and SIZE=12. Only quotes are escaped in the value; & and < > pass through.
    QTest::newRow("password box, size and length apart")
        << textBoxFragment({true, "pw", "a \"b\" & <c>", 8, 12})
        << "<INPUT TYPE=\"PASSWORD\" NAME=\"pw\" SIZE=12 MAXLENGTH=8 VALUE=\"a &quot;b&quot; & <c>\">";
    QTest::newRow("send button") << formButtonFragment({false, "Go"})
                                 << "<INPUT TYPE=\"SUBMIT\" VALUE=\"Go\">";
    QTest::newRow("reset button, no caption")
        << formButtonFragment({true, ""}) << "<INPUT TYPE=\"RESET\" VALUE=\"\">";
    QTest::newRow("hidden") << hiddenFieldFragment({"id", "42"})
                            << "<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"42\">";
    QTest::newRow("hidden empty") << hiddenFieldFragment({})
                                  << "<INPUT TYPE=\"hidden\" NAME=\"\" VALUE=\"\">";
    QTest::newRow("file box defaults")
        << fileBoxFragment({})
        << "<INPUT TYPE=\"FILE\" NAME=\"\" SIZE=30 MAXLENGTH=30 VALUE=\"\" ENCTYPE=\"multipart/form-data\">";
    // Here 1000 is MAXLENGTH and 1 is SIZE, and the backslash is not escaped.
    QTest::newRow("file box") << fileBoxFragment({"up", "c:\\x.txt", 1000, 1})
                              << "<INPUT TYPE=\"FILE\" NAME=\"up\" SIZE=1 MAXLENGTH=1000 VALUE=\"c:\\x.txt\" "
                                 "ENCTYPE=\"multipart/form-data\">";
    QTest::newRow("option line") << optionLine("v1", "First") << "<OPTION VALUE=\"v1\">First";
    // An option with empty text ends right after the tag.
    QTest::newRow("empty option line") << optionLine("", "") << "<OPTION VALUE=\"\">";
}

void TestFormFragments::singlePieceControls()
{
    QFETCH(QString, fragment);
    QFETCH(QString, expected);
    QCOMPARE(fragment, expected);
}

void TestFormFragments::textArea_data()
{
    QTest::addColumn<TextAreaFields>("fields");
    QTest::addColumn<QStringList>("pieces");

    // Empty text adds no empty piece between the tags.
    QTest::newRow("defaults: opening tag right before the closing one")
        << TextAreaFields{} << QStringList{"<TEXTAREA NAME=\"\" COLS=30 ROWS=5>", "</TEXTAREA>"};
    // The fields are name, rows, columns and text, so 3 and 40 give ROWS=3 and COLS=40. A lone \n
    // becomes CR LF, while an existing CR LF is not doubled.
    QTest::newRow("two lines of text, breaks become CR LF")
        << TextAreaFields{"c", 3, 40, "one\ntwo\r\n"}
        << QStringList{"<TEXTAREA NAME=\"c\" COLS=40 ROWS=3>", "one\r\ntwo\r\n", "</TEXTAREA>"};
}

void TestFormFragments::textArea()
{
    QFETCH(TextAreaFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(textAreaPieces(fields), pieces);
}

void TestFormFragments::choiceInput_data()
{
    QTest::addColumn<ChoiceInputFields>("fields");
    QTest::addColumn<QStringList>("pieces");

    using Kind = ChoiceInputFields::Kind;
    QTest::newRow("radio") << ChoiceInputFields{Kind::Radio, "r", "1", false}
                           << QStringList{"<INPUT TYPE=\"radio\" NAME=\"r\" VALUE=\"1\"", ">"};
    // CHECKED is a piece of its own, present only when selected.
    QTest::newRow("radio selected") << ChoiceInputFields{Kind::Radio, "r", "1", true}
                                    << QStringList{"<INPUT TYPE=\"radio\" NAME=\"r\" VALUE=\"1\"", " CHECKED",
                                                   ">"};
    QTest::newRow("checkbox") << ChoiceInputFields{Kind::Checkbox, "", "", false}
                              << QStringList{"<INPUT TYPE=\"checkbox\" NAME=\"\" VALUE=\"\"", ">"};
    QTest::newRow("checkbox selected")
        << ChoiceInputFields{Kind::Checkbox, "c", "on", true}
        << QStringList{"<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"on\"", " CHECKED", ">"};
}

void TestFormFragments::choiceInput()
{
    QFETCH(ChoiceInputFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(choiceInputPieces(fields), pieces);
}

void TestFormFragments::optionList_data()
{
    QTest::addColumn<OptionListFields>("fields");
    QTest::addColumn<QString>("fragment");

    const QStringList two{"<OPTION VALUE=\"a\">Apple", "<OPTION VALUE=\"b\">Banana"};
    // The fields are scrolling, name, size, multiple and option lines. The SELECT tag and each
    // option are followed by CR LF, so with no options one CR LF separates the two tags.
    QTest::newRow("list box, no options")
        << OptionListFields{false, "", 5, false, {}} << "<SELECT NAME=\"\" SIZE=5>\r\n</SELECT>";
    QTest::newRow("list box, two options, multiple") << OptionListFields{false, "fruit", 3, true, two}
                                                     << "<SELECT NAME=\"fruit\" SIZE=3 MULTIPLE>\r\n<OPTION "
                                                        "VALUE=\"a\">Apple\r\n<OPTION VALUE=\"b\">Banana\r\n"
                                                        "</SELECT>";
    QTest::newRow("list box, one option")
        << OptionListFields{false, "f", 1, false, {two.first()}}
        << "<SELECT NAME=\"f\" SIZE=1>\r\n<OPTION VALUE=\"a\">Apple\r\n</SELECT>";
    // A scrolling list writes neither SIZE nor MULTIPLE, so the 9 and the true are dropped here.
    QTest::newRow("scrolling list box ignores size and multiple")
        << OptionListFields{true, "s", 9, true, two}
        << "<SELECT NAME=\"s\">\r\n<OPTION VALUE=\"a\">Apple\r\n<OPTION VALUE=\"b\">Banana\r\n</SELECT>";
    QTest::newRow("scrolling list box, no options")
        << OptionListFields{true, "s", 5, false, {}} << "<SELECT NAME=\"s\">\r\n</SELECT>";
    // An empty option line is still written as its own line.
    QTest::newRow("empty option") << OptionListFields{true, "s", 5, false, {optionLine("", "")}}
                                  << "<SELECT NAME=\"s\">\r\n<OPTION VALUE=\"\">\r\n</SELECT>";
}

void TestFormFragments::optionList()
{
    QFETCH(OptionListFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(optionListFragment(fields), fragment);
}

void TestFormFragments::formImage_data()
{
    QTest::addColumn<FormImageFields>("fields");
    QTest::addColumn<QStringList>("pieces");

    // The shared attributes in their fixed order, NAME SRC BORDER HEIGHT WIDTH ALT HSPACE VSPACE,
    // with every value zero or empty.
    const QString zeros = "<INPUT TYPE=\"image\" NAME=\"\" SRC=\"\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" "
                          "ALT=\"\" HSPACE=\"0\" VSPACE=\"0\"";
    // The default alignment adds no ALIGN piece.
    QTest::newRow("defaults: bottom writes no ALIGN") << FormImageFields{} << QStringList{zeros, ">"};
    // The brace order is SRC, ALT, NAME, BORDER, HSPACE, VSPACE, HEIGHT, WIDTH, alignment;
    // distinct numbers show that each lands in its own attribute.
    FormImageFields all{"img/go.gif", "Go", "go", 2, 3, 4, 31, 88, Align::TextTop};
    QTest::newRow("every field, texttop")
        << all
        << QStringList{
               "<INPUT TYPE=\"image\" NAME=\"go\" SRC=\"img/go.gif\" BORDER=\"2\" HEIGHT=\"31\" WIDTH=\"88\" "
               "ALT=\"Go\" HSPACE=\"3\" VSPACE=\"4\"",
               " ALIGN=\"texttop\"", ">"};
    const QList<QPair<Align, QString>> aligns{
        {Align::Middle, "middle"},       {Align::Top, "top"},
        {Align::Left, "left"},           {Align::Right, "right"},
        {Align::AbsMiddle, "absmiddle"}, {Align::AbsBottom, "absbottom"},
        {Align::Baseline, "baseline"}};
    // Each listed alignment gives one lowercase ALIGN piece between the attributes and >.
    for (const auto &a : aligns) {
        FormImageFields f;
        f.align = a.first;
        QTest::newRow(qPrintable("align " + a.second))
            << f << QStringList{zeros, " ALIGN=\"" + a.second + "\"", ">"};
    }
}

void TestFormFragments::formImage()
{
    QFETCH(FormImageFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(formImagePieces(fields), pieces);
}

// The builders run without any application object.
QTEST_APPLESS_MAIN(TestFormFragments)
#include "tst_formfragments.moc"
