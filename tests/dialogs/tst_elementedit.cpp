// "Edit tag" in the real frame: the element at the caret opens its dialog filled from the tag;
// OK rewrites only what changed, as one undo step; Cancel and an unchanged OK leave the page
// byte for byte and unmodified.
#include "core/commands.h"
#include "dialogfixture.h"
#include "dialogs/colorswatch.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>

namespace
{

// "name=value" sets a line edit or a number field; "name" alone clicks a button or box.
void change(QDialog *d, const QString &what)
{
    // The name is everything before the first '=', and the value is everything after it, later '='
    // signs included, so "Memo1=a=b" sets "a=b". An entry with no '=' gets an empty value and is
    // meant for the button branch below.
    const QString name = what.section(QLatin1Char('='), 0, 0);
    const QString value = what.section(QLatin1Char('='), 1);
    // Widget types are tried in this order, and the first child of a matching type with that
    // object name wins. So a name is acted on only through the first branch whose type it has.
    if (auto *spin = d->findChild<QSpinBox *>(name)) {
        // A spin box is filled by typing into its inner line edit over the selected text, the way
        // a user would. "SpinEdit1=35" replaces the shown number with the keystrokes "35", and the
        // spin box's own parsing and range then apply.
        auto *edit = spin->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, value);
    } else if (auto *swatch = d->findChild<ColorSwatch *>(name)) {
        // The colour string is parsed by QColor, so both "#0000ff" and a colour name such as
        // "navy" are accepted.
        swatch->setColor(QColor(value));
    } else if (auto *memo = d->findChild<QPlainTextEdit *>(name)) {
        memo->setPlainText(value);
    } else if (auto *combo = d->findChild<QComboBox *>(name)) {
        // For a combo box that is not editable, setCurrentText only selects an existing item with
        // that text. For an editable one it sets the edit text.
        combo->setCurrentText(value);
    } else if (auto *edit = d->findChild<QLineEdit *>(name)) {
        edit->setText(value);
    } else if (auto *button = d->findChild<QAbstractButton *>(name)) {
        // A bare name that reaches this branch clicks the button: it toggles a check box, selects
        // a radio button, or presses a push button such as the ones that add a list option or a
        // parameter.
        button->click();
    } else {
        // qFatal stops the whole run and names the dialog's class, so a misspelt field name in a
        // data row fails loudly and can't pass by changing nothing.
        qFatal("no field %s in %s", qPrintable(name), d->metaObject()->className());
    }
}

// What a field shows: a line edit's text, a number, or "on"/"off" for a box.
QString shown(QDialog *d, const QString &name)
{
    // Each type is checked in turn, and the value is turned into the same text form the data rows
    // use, so it can be compared as a string.
    if (auto *spin = d->findChild<QSpinBox *>(name))
        return QString::number(spin->value());
    // QColor::name gives "#rrggbb" in lower case, and toUpper turns it into "#FF0000", the form
    // the fillsFieldsFromTag rows expect.
    if (auto *swatch = d->findChild<ColorSwatch *>(name))
        return swatch->color().name().toUpper();
    if (auto *combo = d->findChild<QComboBox *>(name))
        return combo->currentText();
    if (auto *memo = d->findChild<QPlainTextEdit *>(name))
        return memo->toPlainText();
    if (auto *edit = d->findChild<QLineEdit *>(name))
        return edit->text();
    if (auto *button = d->findChild<QAbstractButton *>(name))
        return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    // An unknown name gives a marker string instead of failing. The comparison of the whole list
    // then shows which field was not found.
    return QStringLiteral("<no field %1>").arg(name);
}

} // namespace

// Drives each element dialog through the frame's Edit tag command. Every *_data slot builds a
// table whose rows QtTest feeds one by one to the slot of the same name without the suffix.
class TestElementEdit : public QObject
{
    Q_OBJECT

  private slots:
    void editsOnlyWhatChanged_data();
    void editsOnlyWhatChanged();
    void fillsFieldsFromTag_data();
    void fillsFieldsFromTag();
    void cancelLeavesPageUntouched();
    void changeIsOneUndoStep();
    void caretStaysBesideItsTextInARewrite_data();
    void caretStaysBesideItsTextInARewrite();
    void nothingToEditSaysSo();
    void brokenTagSaysWhere();
    void contextMenuNamesElement();
    void tableGreysItsContent();

  private:
    // The page with the caret at "|"; the rest as in the text.
    static void load(DialogFixture &f, QString page)
    {
        // The editor holds CR LF line breaks: the caret's offset counts them as two characters.
        const int caret = int(QString(page).replace(QLatin1String("\n"), QLatin1String("\r\n")).indexOf(QLatin1Char('|')));
        // The marker is removed only after the offset was taken from the CR LF copy, and the page
        // itself keeps its "\n" breaks. For example "a\nb|c" becomes "a\r\nb|c", where '|' is at
        // 4, and the page is set to "a\nbc" with caret 4.
        page.remove(page.indexOf(QLatin1Char('|')), 1);
        // The fixture gets the page without the marker, together with the caret offset counted in
        // CR LF terms.
        f.setText(page, caret);
    }
    // Triggers the action directly. Any dialog it opens is handled by the next answer queued in
    // f.prompts.dialogAnswers.
    static void editTag(DialogFixture &f) { f.doc->action(Cmd::EditTag)->trigger(); }
};

// Each row names the page with its caret, the dialog class that must open, the field changes made
// before OK, and the text expected afterwards.
void TestElementEdit::editsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("page");     // "|" is the caret
    QTest::addColumn<QString>("dialog");   // the class opened
    QTest::addColumn<QStringList>("changes"); // see change(); none: OK unchanged
    QTest::addColumn<QString>("expected"); // empty: the page as it was

    // The link mixes quote styles, case, a double space and a line break. The rows check that a
    // change rewrites only the one value and leaves that layout alone.
    const QString link = QStringLiteral("<P>See <a  href='old.html' class=x\n   TITLE=\"T\">th|is</a> now</P>");
    QTest::newRow("link unchanged") << link << "LinkDialog" << QStringList() << QString();
    QTest::newRow("link address") << link << "LinkDialog" << QStringList{"Edit1=new.html"}
                                  << "<P>See <a  href='new.html' class=x\n   TITLE=\"T\">this</a> now</P>";
    // Changes are applied in list order, so the box is clicked before its edit is filled. The new
    // attribute is appended after the last one and in double quotes.
    QTest::newRow("link target added") << link << "LinkDialog" << QStringList{"CheckBox2", "edit3=_top"}
                                       << "<P>See <a  href='old.html' class=x\n   TITLE=\"T\" target=\"_top\">this</a> now</P>";
    // The typed double quote comes back as &quot;, and the value stays unquoted as it was in the
    // source.
    QTest::newRow("link quote typed") << "<A HREF=x>|t</A>" << "LinkDialog" << QStringList{"Edit1=a\"b"}
                                      << "<A HREF=a&quot;b>t</A>";
    // The status text lives inside single-quoted script in the OnMouseOver handler. The rows check
    // that it is left alone, re-quoted or removed together with both handlers.
    const QString status = QStringLiteral(
        "<A HREF=\"x\" OnMouseOver=\"window.status='Go'; return true;\" OnMouseOut=\"window.status=''\">|t</A>");
    QTest::newRow("status message unchanged") << status << "LinkDialog" << QStringList() << QString();
    // The apostrophe of "It's" is written as \' so that the single-quoted script string stays
    // closed. In C++ that is "\\'".
    QTest::newRow("status message changed")
        << status << "LinkDialog" << QStringList{"Edit2=It's"}
        << "<A HREF=\"x\" OnMouseOver=\"window.status='It\\'s'; return true;\" OnMouseOut=\"window.status=''\">t</A>";
    // Unticking the status box removes both the OnMouseOver and the OnMouseOut attributes, each
    // with the space before it.
    QTest::newRow("status message off") << status << "LinkDialog" << QStringList{"CheckBox1"}
                                        << "<A HREF=\"x\">t</A>";
    // An href with a '#' fragment opens the internal-link dialog. Edit2 changes only the fragment
    // and keeps "page.html".
    QTest::newRow("internal link") << "<a href=\"page.html#top\">|up</a>" << "InternalLinkDialog"
                                   << QStringList{"Edit2=bottom"} << "<a href=\"page.html#bottom\">up</a>";
    QTest::newRow("internal link same page") << "<A HREF=#top>u|p</A>" << "InternalLinkDialog" << QStringList()
                                             << QString();
    // An empty anchor still opens the anchor dialog. The NAME form and the id form each keep their
    // own attribute.
    QTest::newRow("anchor") << "<A NAME=\"here\">|</A>" << "AnchorDialog" << QStringList{"edit1=there"}
                            << "<A NAME=\"there\"></A>";
    QTest::newRow("modern anchor") << "<a id=here>|x</a>" << "AnchorDialog" << QStringList{"edit1=there"}
                                   << "<a id=there>x</a>";

    // WIDTH=2000 is beyond the spin box's range, as the row name says. An unchanged OK must not
    // clamp or rewrite it.
    const QString img = QStringLiteral("<IMG SRC=\"a.gif\" WIDTH=2000 height='20' ALT=\"A &amp; B\" data-k=1\n"
                                       "     ALIGN=left|>");
    QTest::newRow("image unchanged, width over the field's range") << img << "ImageDialog" << QStringList() << QString();
    // SpinEdit1 is the height, as the image row of fillsFieldsFromTag shows. The single quotes of
    // height='20' are kept.
    QTest::newRow("image height") << img << "ImageDialog" << QStringList{"SpinEdit1=35"}
                                  << "<IMG SRC=\"a.gif\" WIDTH=2000 height='35' ALT=\"A &amp; B\" data-k=1\n"
                                     "     ALIGN=left>";
    QTest::newRow("image border added") << img << "ImageDialog" << QStringList{"SpinEdit3=2"}
                                        << "<IMG SRC=\"a.gif\" WIDTH=2000 height='20' ALT=\"A &amp; B\" data-k=1\n"
                                           "     ALIGN=left BORDER=\"2\">";
    // Choosing bottom removes ALIGN together with the line break and spaces before it, so the tag
    // ends right after data-k=1.
    QTest::newRow("image alignment back to bottom") << img << "ImageDialog" << QStringList{"RadioButton1"}
                                                    << "<IMG SRC=\"a.gif\" WIDTH=2000 height='20' ALT=\"A &amp; B\" data-k=1>";
    // The new attribute is written in lower case here, while in the upper-case tags above it is
    // written in upper case.
    QTest::newRow("lower-case image new attribute") << "<img src=a.gif|>" << "ImageDialog"
                                                    << QStringList{"Edit2=Logo"} << "<img src=a.gif alt=\"Logo\">";

    // In this dialog SpinEdit5 is the border, SpinEdit4 the cell padding and CheckBox1 the percent
    // switch for the width, as fillsFieldsFromTag's table row shows.
    const QString table = QStringLiteral("<TABLE BORDER=0 WIDTH=\"80%\" BGCOLOR=#ffffff>\n<TR><TD>c|ell</TD></TR>\n</TABLE>");
    QTest::newRow("table unchanged") << table << "TableDialog" << QStringList() << QString();
    QTest::newRow("table border") << table << "TableDialog" << QStringList{"SpinEdit5=3"}
                                  << "<TABLE BORDER=3 WIDTH=\"80%\" BGCOLOR=#ffffff>\n<TR><TD>cell</TD></TR>\n</TABLE>";
    // Clicking the percent box turns WIDTH="80%" into WIDTH="80" and keeps the quotes.
    QTest::newRow("table width in pixels") << table << "TableDialog" << QStringList{"CheckBox1"}
                                           << "<TABLE BORDER=0 WIDTH=\"80\" BGCOLOR=#ffffff>\n<TR><TD>cell</TD></TR>\n</TABLE>";
    QTest::newRow("table padding added") << table << "TableDialog" << QStringList{"SpinEdit4=6"}
                                         << "<TABLE BORDER=0 WIDTH=\"80%\" BGCOLOR=#ffffff CELLPADDING=\"6\">\n"
                                            "<TR><TD>cell</TD></TR>\n</TABLE>";

    // The face keeps its single quotes. The typed lower-case colour is written in upper case, as
    // "#0000FF".
    const QString font = QStringLiteral("<FONT COLOR=\"#ff0000\" SIZE=+2 FACE='Times'>Re|d</FONT>");
    QTest::newRow("font unchanged") << font << "FontDialog" << QStringList() << QString();
    QTest::newRow("font face") << font << "FontDialog" << QStringList{"ComboBox1=Courier"}
                               << "<FONT COLOR=\"#ff0000\" SIZE=+2 FACE='Courier'>Red</FONT>";
    QTest::newRow("font colour") << font << "FontDialog" << QStringList{"Memo2=#0000ff"}
                                 << "<FONT COLOR=\"#0000FF\" SIZE=+2 FACE='Times'>Red</FONT>";
    // A span counts as a font when its style sets font properties. Size 6 becomes "xx-large", and
    // the class and the other declarations stay as they were.
    const QString span = QStringLiteral("<span class=k style=\"color: #008000; font-size: large; margin: 0\">gr|een</span>");
    QTest::newRow("font span unchanged") << span << "FontDialog" << QStringList() << QString();
    QTest::newRow("font span size") << span << "FontDialog" << QStringList{"SpinEdit1=6"}
                                    << "<span class=k style=\"color: #008000; font-size: xx-large; margin: 0\">green</span>";
    // A span without font declarations is skipped, so the nearest element is body and the body
    // dialog opens.
    QTest::newRow("plain span is not a font") << "<body><span class=k>te|xt</span>" << "BodyDialog" << QStringList()
                                              << QString();

    // CheckBox1 is on for a shaded rule, so clicking it here drops NOSHADE. On "<hr>" the same
    // click adds a lower-case "noshade".
    const QString rule = QStringLiteral("<HR WIDTH=50% size=3 COLOR=\"#000000\" NOSHADE|>");
    QTest::newRow("rule unchanged") << rule << "RuleDialog" << QStringList() << QString();
    QTest::newRow("rule shaded again") << rule << "RuleDialog" << QStringList{"CheckBox1"}
                                       << "<HR WIDTH=50% size=3 COLOR=\"#000000\">";
    // The width keeps its unquoted percent form: 50% becomes 75%.
    QTest::newRow("rule width") << rule << "RuleDialog" << QStringList{"SpinEdit2=75"}
                                << "<HR WIDTH=75% size=3 COLOR=\"#000000\" NOSHADE>";
    QTest::newRow("modern rule flat") << "<hr|>" << "RuleDialog" << QStringList{"CheckBox1"} << "<hr noshade>";

    // New body attributes go after onload in lower case with double quotes, and the link colour is
    // written in upper case.
    const QString body = QStringLiteral("<body bgcolor=white text=\"#000000\" onload=\"init()\">\n<p>te|xt</p>\n</body>");
    QTest::newRow("body unchanged") << body << "BodyDialog" << QStringList() << QString();
    QTest::newRow("body link colour added") << body << "BodyDialog" << QStringList{"Memo2=#ff0000"}
                                            << "<body bgcolor=white text=\"#000000\" onload=\"init()\" link=\"#FF0000\">\n"
                                               "<p>text</p>\n</body>";
    QTest::newRow("body watermark") << body << "BodyDialog" << QStringList{"CheckBox1"}
                                    << "<body bgcolor=white text=\"#000000\" onload=\"init()\" bgproperties=\"fixed\">\n"
                                       "<p>text</p>\n</body>";

    // The second, unrelated list checks that only the list at the caret is rewritten.
    const QString list = QStringLiteral("<UL CLASS=menu>\n<LI>o|ne\n</UL>\n<ul><li>x</ul>");
    QTest::newRow("list unchanged") << list << "ListDialog" << QStringList() << QString();
    // Switching to numbers renames both the opening and the closing tag, UL to OL, and keeps
    // CLASS.
    QTest::newRow("bullets become numbers") << list << "ListDialog" << QStringList{"RadioButton2"}
                                            << "<OL CLASS=menu>\n<LI>one\n</OL>\n<ul><li>x</ul>";
    QTest::newRow("bullets become letters") << list << "ListDialog" << QStringList{"RadioButton2", "RadioButton7"}
                                            << "<OL CLASS=menu TYPE=\"A\">\n<LI>one\n</OL>\n<ul><li>x</ul>";
    // Roman numerals replace the type value inside its single quotes. Plain numbers, the next row,
    // remove type altogether, and start is kept.
    QTest::newRow("letters become roman") << "<ol type='a' start=3>|<li>x</ol>" << "ListDialog"
                                          << QStringList{"RadioButton11"} << "<ol type='I' start=3><li>x</ol>";
    QTest::newRow("letters become numbers") << "<ol type='a' start=3>|<li>x</ol>" << "ListDialog"
                                            << QStringList{"RadioButton6"} << "<ol start=3><li>x</ol>";
    // The caret sits after the inner </ol>, so it belongs to the outer list. Only the outer pair
    // is renamed, which means the closing tag is matched by nesting.
    QTest::newRow("numbers become bullets") << "<ol>\n<li>a<ol><li>b</ol>|\n</ol>" << "ListDialog"
                                            << QStringList{"RadioButton1"} << "<ul>\n<li>a<ol><li>b</ol>\n</ul>";

    // The caret is on the Description tag, yet the dialog covers the head's metatags. Keywords
    // change inside their own tag, a new Author tag goes before </HEAD>, and the refresh tag is
    // never touched.
    const QString meta = QStringLiteral("<HEAD>\n<META NAME=\"Description\" CONTENT=\"Old\"|>\n"
                                        "<meta http-equiv=refresh content=5>\n<META NAME=keywords CONTENT='a, b'>\n</HEAD>");
    QTest::newRow("metatags unchanged") << meta << "MetatagsDialog" << QStringList() << QString();
    QTest::newRow("metatags keywords") << meta << "MetatagsDialog" << QStringList{"Edit2=a, c"}
                                       << "<HEAD>\n<META NAME=\"Description\" CONTENT=\"Old\">\n"
                                          "<meta http-equiv=refresh content=5>\n<META NAME=keywords CONTENT='a, c'>\n</HEAD>";
    QTest::newRow("metatags author added") << meta << "MetatagsDialog" << QStringList{"Edit3=Me"}
                                           << "<HEAD>\n<META NAME=\"Description\" CONTENT=\"Old\">\n"
                                              "<meta http-equiv=refresh content=5>\n<META NAME=keywords CONTENT='a, b'>\n"
                                              "<META NAME=\"Author\" CONTENT=\"Me\">\n</HEAD>";
    // An empty dialog column means no dialog may open. The queued answer is then left unused and
    // the page stays as it was.
    QTest::newRow("other meta has no dialog") << "<meta http-equiv=refresh content=|5>" << "" << QStringList() << QString();

    // The comment text is replaced between "<!-- " and " -->", and the blanks around it are kept.
    // The next row shows that a comment without blanks stays without them.
    const QString comment = QStringLiteral("<P>a<!-- first\nno|te -->b</P>");
    QTest::newRow("comment unchanged") << comment << "CommentDialog" << QStringList() << QString();
    QTest::newRow("comment text") << comment << "CommentDialog" << QStringList{"Memo1=other\nlines"}
                                  << "<P>a<!-- other\nlines -->b</P>";
    QTest::newRow("comment without blanks") << "<!--x|-->" << "CommentDialog" << QStringList{"Memo1=y"} << "<!--y-->";

    // Memo1 holds the whole element, its tags included. OK replaces the element together with its
    // inner comment wrapper and the TYPE attribute.
    const QString style = QStringLiteral("<HEAD><STYLE TYPE=\"text/css\">\n<!--\n\tBODY { co|lor: red }\n-->\n</STYLE></HEAD>");
    QTest::newRow("style sheet unchanged") << style << "StyleSheetDialog" << QStringList() << QString();
    QTest::newRow("style sheet rewritten") << style << "StyleSheetDialog"
                                           << QStringList{"Memo1=<STYLE>\nP { margin: 0 }\n</STYLE>"}
                                           << "<HEAD><STYLE>\nP { margin: 0 }\n</STYLE></HEAD>";

    // The same form opens different dialogs by caret: on the FORM tag, or just after its '>', it
    // opens the form dialog; on the INPUT tag it opens the text box dialog.
    const QString form = QStringLiteral("<FORM ACTION=\"/cgi/send\" METHOD=post id=f>\n<INPUT NAME=q|>\n</FORM>");
    QTest::newRow("form unchanged") << "<FORM ACTION=\"/cgi/send\" METHOD=post id=f|>\n<INPUT NAME=q>\n</FORM>"
                                    << "FormCreatorDialog" << QStringList() << QString();
    // The method is written as GET, in upper case and unquoted like post was.
    QTest::newRow("form method") << "<FORM ACTION=\"/cgi/send\" METHOD=post id=f>|\n</FORM>" << "FormCreatorDialog"
                                 << QStringList{"RadioButton4"} << "<FORM ACTION=\"/cgi/send\" METHOD=GET id=f>\n</FORM>";
    QTest::newRow("text box unchanged") << form << "TextBoxDialog" << QStringList() << QString();
    QTest::newRow("text box becomes password") << form << "TextBoxDialog" << QStringList{"RadioButton2"}
                                               << "<FORM ACTION=\"/cgi/send\" METHOD=post id=f>\n"
                                                  "<INPUT NAME=q TYPE=\"PASSWORD\">\n</FORM>";
    // Each input type opens its own dialog, picked by the type attribute.
    QTest::newRow("submit caption") << "<input type=submit value='Send'|>" << "FormButtonDialog"
                                    << QStringList{"Edit1=Go"} << "<input type=submit value='Go'>";
    QTest::newRow("hidden value") << "<INPUT TYPE=hidden NAME=id VALUE=7|>" << "HiddenFieldDialog"
                                  << QStringList{"Edit2=8"} << "<INPUT TYPE=hidden NAME=id VALUE=8>";
    QTest::newRow("checkbox unchanged") << "<input type=checkbox name=ok checked|>" << "ChoiceInputDialog"
                                        << QStringList() << QString();
    QTest::newRow("radio name") << "<input type=radio name=a value=1|>" << "ChoiceInputDialog"
                                << QStringList{"Edit1=b"} << "<input type=radio name=b value=1>";
    QTest::newRow("file box width") << "<INPUT TYPE=\"FILE\" NAME=\"up\" SIZE=30|>" << "FileBoxDialog"
                                    << QStringList{"SpinEdit2=40"} << "<INPUT TYPE=\"FILE\" NAME=\"up\" SIZE=40>";
    QTest::newRow("form image alt") << "<input type=image src=go.gif name=go|>" << "FormImageDialog"
                                    << QStringList{"Edit2=Go"} << "<input type=image src=go.gif name=go alt=\"Go\">";
    // An input type with no dialog of its own opens nothing and leaves the page unchanged.
    QTest::newRow("unknown input type") << "<input type=range name=r|>" << "" << QStringList() << QString();
    // Memo1 is the text between the tags, line breaks and leading blanks included.
    const QString area = QStringLiteral("<TEXTAREA NAME=t ROWS=3|>line one\n  two</TEXTAREA>");
    QTest::newRow("text area unchanged") << area << "TextAreaDialog" << QStringList() << QString();
    QTest::newRow("text area name") << area << "TextAreaDialog" << QStringList{"Edit1=u"}
                                    << "<TEXTAREA NAME=u ROWS=3>line one\n  two</TEXTAREA>";
    QTest::newRow("text area text") << area << "TextAreaDialog" << QStringList{"Memo1=new\ntext"}
                                    << "<TEXTAREA NAME=t ROWS=3>new\ntext</TEXTAREA>";
    // The caret inside the closing tag "</SELE|CT>" still selects the list box.
    const QString select = QStringLiteral("<SELECT NAME=\"fruit\" SIZE=3>\n<OPTION VALUE=\"a\">Apple\n"
                                          "  <option>Pear</option>\n</SELE|CT>");
    QTest::newRow("list box unchanged") << select << "OptionListDialog" << QStringList() << QString();
    QTest::newRow("list box multiple") << select << "OptionListDialog" << QStringList{"CheckBox1"}
                                       << "<SELECT NAME=\"fruit\" SIZE=3 MULTIPLE>\n<OPTION VALUE=\"a\">Apple\n"
                                          "  <option>Pear</option>\n</SELECT>";
    // Edit2 is the value and Edit3 the caption of the new option, and Button1 adds it. As the
    // expected text shows, the options are rewritten, so the Pear line loses its two leading
    // spaces.
    QTest::newRow("list box option added") << select << "OptionListDialog"
                                           << QStringList{"Edit2=p", "Edit3=Plum", "Button1"}
                                           << "<SELECT NAME=\"fruit\" SIZE=3>\n<OPTION VALUE=\"a\">Apple\n"
                                              "<option>Pear</option>\n<OPTION VALUE=\"p\">Plum\n</SELECT>";

    // Renaming the map also rewrites USEMAP="#m" on the image outside the map.
    const QString map = QStringLiteral("<MAP NAME=\"m\"|>\n<AREA SHAPE=\"RECT\" COORDS=\"0,0,9,9\" HREF=\"a.html\">\n"
                                       "</MAP><IMG SRC=\"p.gif\" USEMAP=\"#m\" ALT=x>");
    QTest::newRow("image map unchanged") << map << "ImageMapDialog" << QStringList() << QString();
    QTest::newRow("image map renamed") << map << "ImageMapDialog" << QStringList{"Edit1=nav"}
                                       << "<MAP NAME=\"nav\">\n<AREA SHAPE=\"RECT\" COORDS=\"0,0,9,9\" HREF=\"a.html\">\n"
                                          "</MAP><IMG SRC=\"p.gif\" USEMAP=\"#nav\" ALT=x>";
    // The same page with the marker moved from the MAP tag into the area's "a.html". An area still
    // opens the map dialog, and Edit2 changes the SRC of the image that uses the map.
    QTest::newRow("image map picture from an area") << map.left(map.indexOf(QLatin1Char('|'))) + map.mid(map.indexOf(QLatin1Char('|')) + 1).replace(QLatin1String("a.html"), QLatin1String("a.ht|ml"))
                                                    << "ImageMapDialog" << QStringList{"Edit2=q.png"}
                                                    << "<MAP NAME=\"m\">\n<AREA SHAPE=\"RECT\" COORDS=\"0,0,9,9\" HREF=\"a.html\">\n"
                                                       "</MAP><IMG SRC=\"q.png\" USEMAP=\"#m\" ALT=x>";
    // The three spin boxes give the circle's x, y and radius, written as COORDS "5,6,7". Button2
    // adds the area, and the expected text also drops the line break after the MAP tag.
    QTest::newRow("image map circle added") << map << "ImageMapDialog"
                                            << QStringList{"SpinEdit1=5", "SpinEdit2=6", "SpinEdit3=7", "Edit3=c.html", "Button2"}
                                            << "<MAP NAME=\"m\"><AREA SHAPE=\"RECT\" COORDS=\"0,0,9,9\" HREF=\"a.html\">\n"
                                               "<AREA SHAPE=\"CIRCLE\" COORDS=\"5,6,7\" HREF=\"c.html\">\n"
                                               "</MAP><IMG SRC=\"p.gif\" USEMAP=\"#m\" ALT=x>";

    // Playing once removes LOOP. The small panel changes HEIGHT to 16 and leaves CONTROLS as it
    // was.
    const QString embed = QStringLiteral("<EMBED SRC=\"a.mid\" LOOP=true WIDTH=145 HEIGHT=60 CONTROLS=largeconsole|>");
    QTest::newRow("embed unchanged") << embed << "EmbedDialog" << QStringList() << QString();
    QTest::newRow("embed once") << embed << "EmbedDialog" << QStringList{"RadioButton1"}
                                << "<EMBED SRC=\"a.mid\" WIDTH=145 HEIGHT=60 CONTROLS=largeconsole>";
    QTest::newRow("embed small panel") << embed << "EmbedDialog" << QStringList{"RadioButton3"}
                                       << "<EMBED SRC=\"a.mid\" LOOP=true WIDTH=145 HEIGHT=16 CONTROLS=largeconsole>";
    // An audio element uses the same dialog, and autoplay is added as a bare attribute.
    QTest::newRow("audio autoplay") << "<audio src=\"a.ogg\" controls|></audio>" << "EmbedDialog"
                                    << QStringList{"CheckBox2"} << "<audio src=\"a.ogg\" controls autoplay></audio>";

    const QString applet = QStringLiteral("<APPLET CODE=\"Clock.class\" WIDTH=\"100\"|>\n"
                                          "<PARAM NAME=\"tz\" VALUE=\"UTC\">\n</APPLET>");
    QTest::newRow("applet unchanged") << applet << "AppletDialog" << QStringList() << QString();
    // Edit5 and Edit6 give the new parameter's name and value, and Button2 adds it after the
    // existing PARAM.
    QTest::newRow("applet parameter added") << applet << "AppletDialog" << QStringList{"Edit5=fg", "Edit6=red", "Button2"}
                                            << "<APPLET CODE=\"Clock.class\" WIDTH=\"100\">\n"
                                               "<PARAM NAME=\"tz\" VALUE=\"UTC\">\n<PARAM NAME=\"fg\" VALUE=\"red\">\n</APPLET>";

    const QString frameset = QStringLiteral("<FRAMESET COLS=\"30%,*\"|>\n<FRAME NAME=\"nav\" SRC=\"nav.html\" NORESIZE>\n"
                                            "</FRAMESET>");
    QTest::newRow("frameset unchanged") << frameset << "FramesetDialog" << QStringList() << QString();
    // Switching to rows renames COLS to ROWS and keeps the sizes "30%,*".
    QTest::newRow("frameset in rows") << frameset << "FramesetDialog" << QStringList{"RadioButton2"}
                                      << "<FRAMESET ROWS=\"30%,*\">\n<FRAME NAME=\"nav\" SRC=\"nav.html\" NORESIZE>\n</FRAMESET>";
    const QString frame = QStringLiteral("<FRAMESET COLS=\"30%,*\">\n<FRAME NAME=\"nav\" SRC=\"nav.html\" NO|RESIZE>\n"
                                         "</FRAMESET>");
    QTest::newRow("frame unchanged") << frame << "FrameDialog" << QStringList() << QString();
    // The caret is inside the word NORESIZE. Unticking CheckBox2 removes it, and RadioButton5 adds
    // SCROLLING="NO" where it was.
    QTest::newRow("frame resizable, no scrolling") << frame << "FrameDialog" << QStringList{"CheckBox2", "RadioButton5"}
                                                   << "<FRAMESET COLS=\"30%,*\">\n<FRAME NAME=\"nav\" SRC=\"nav.html\" "
                                                      "SCROLLING=\"NO\">\n</FRAMESET>";

    // HTML5 pages: the presentation goes into the style attribute, in place, never as an
    // obsolete attribute; everything else is written lower case.
    const QString html5 = QStringLiteral("<!DOCTYPE html>\n");
    // On an HTML5 page the border and float live in the style attribute. A change edits that
    // declaration's value and keeps the order of the declarations.
    const QString styled = html5 + QStringLiteral("<img src=\"a.png\" alt=\"\" style=\"border: 1px solid; float: left\"|>");
    QTest::newRow("html5 image unchanged") << styled << "ImageDialog" << QStringList() << QString();
    QTest::newRow("html5 image border changed in place")
        << styled << "ImageDialog" << QStringList{"SpinEdit3=3"}
        << html5 + "<img src=\"a.png\" alt=\"\" style=\"border: 3px solid; float: left\">";
    // A border of 0 is written as "0", without a unit.
    QTest::newRow("html5 image border 0")
        << styled << "ImageDialog" << QStringList{"SpinEdit3=0"}
        << html5 + "<img src=\"a.png\" alt=\"\" style=\"border: 0 solid; float: left\">";
    // Removing the last declaration removes the style attribute too, together with the space
    // before it.
    QTest::newRow("html5 image back to bottom, style emptied")
        << html5 + "<img src=\"a.png\" alt=\"\" style=\"float: left\"|>" << "ImageDialog" << QStringList{"RadioButton1"}
        << html5 + "<img src=\"a.png\" alt=\"\">";
    // SpinEdit5 is the horizontal spacing, written as a left and a right margin. The float follows
    // it in a new style attribute.
    QTest::newRow("html5 image spacing added")
        << html5 + "<img src=\"a.png\" alt=\"\"|>" << "ImageDialog" << QStringList{"SpinEdit5=4", "RadioButton4"}
        << html5 + "<img src=\"a.png\" alt=\"\" style=\"margin-left: 4px; margin-right: 4px; float: left\">";
    // The obsolete border=1 attribute is removed and a style declaration takes its place.
    QTest::newRow("html5 obsolete attribute moves to style")
        << html5 + "<img src=a.png alt=\"\" border=1|>" << "ImageDialog" << QStringList{"SpinEdit3=2"}
        << html5 + "<img src=a.png alt=\"\" style=\"border: 2px solid\">";
    // Both & and the double quotes of the typed text are escaped inside the double-quoted value.
    QTest::newRow("html5 typed value escaped")
        << html5 + "<img src=\"a.png\"|>" << "ImageDialog" << QStringList{"Edit2=Tom & \"Jerry\""}
        << html5 + "<img src=\"a.png\" alt=\"Tom &amp; &quot;Jerry&quot;\">";
    // The border is appended to the table's existing style after "; ".
    QTest::newRow("html5 table border")
        << html5 + "<table style=\"width: 300px\">\n<tr><td>a|</td></tr>\n</table>" << "TableDialog"
        << QStringList{"SpinEdit5=2"}
        << html5 + "<table style=\"width: 300px; border: 2px solid\">\n<tr><td>a</td></tr>\n</table>";
    // An HTML5 table's cell padding is on its own cells: nested tables, comments and the
    // next table keep theirs; other declarations of a cell stay in their place.
    QTest::newRow("html5 table cell padding")
        << html5 + "<table style=\"width: 300px\">\n"
                   "<tr><th>h|</th><td class=k style=\"color: red; padding-left: 2px\">a</td></tr>\n"
                   "<!-- <td>c</td> -->\n"
                   "<tr><td><table><tr><td>in</td></tr></table></td></tr>\n"
                   "</table>\n<table><tr><td>next</td></tr></table>"
        << "TableDialog" << QStringList{"SpinEdit4=6"}
        << html5 + "<table style=\"width: 300px\">\n"
                   "<tr><th style=\"padding: 6px\">h</th>"
                   "<td class=k style=\"color: red; padding: 6px\">a</td></tr>\n"
                   "<!-- <td>c</td> -->\n"
                   "<tr><td style=\"padding: 6px\"><table><tr><td>in</td></tr></table></td></tr>\n"
                   "</table>\n<table><tr><td>next</td></tr></table>";
    // Padding 1 is treated as the default. Both cells lose their padding declarations: the first
    // loses its whole style attribute, and the second keeps 'color: red' in its single quotes.
    QTest::newRow("html5 table cell padding back to the browsers' 1")
        << html5 + "<table>\n<tr><td style=\"padding: 4px\">a|</td>"
                   "<td style='padding: 4px; color: red'>b</td></tr>\n</table>"
        << "TableDialog" << QStringList{"SpinEdit4=1"}
        << html5 + "<table>\n<tr><td>a</td><td style='color: red'>b</td></tr>\n</table>";
    // Padding 0 is not the default, so it is written on the cell as "padding: 0", while the border
    // goes on the table.
    QTest::newRow("html5 table cell padding 0, with the border")
        << html5 + "<table>\n<tr><td>a|</td></tr>\n</table>"
        << "TableDialog" << QStringList{"SpinEdit4=0", "SpinEdit5=2"}
        << html5 + "<table style=\"border: 2px solid\">\n<tr><td style=\"padding: 0\">a</td></tr>\n</table>";
    // An rgb() colour is replaced by its hex form, and font-size stays as it was.
    QTest::newRow("html5 font span colour")
        << html5 + "<span style=\"color: rgb(255, 0, 0); font-size: large\">|x</span>" << "FontDialog"
        << QStringList{"Memo2=#0000ff"} << html5 + "<span style=\"color: #0000FF; font-size: large\">x</span>";
    const QString page5 = html5 + QStringLiteral("<html>\n<head>\n<title>T</title>\n</head>\n"
                                                 "<body style=\"background-color: #FFFFFF\">\n<p>te|xt</p>\n</body>");
    // On an HTML5 page the link colours go into a new style element at the end of the head. Rules
    // are written for all three states, with #000080 and #800080 filled in for visited and active.
    QTest::newRow("html5 body link colour into the head's style")
        << page5 << "BodyDialog" << QStringList{"Memo2=#ff0000"}
        << html5 + "<html>\n<head>\n<title>T</title>\n<style>\n  a:link { color: #FF0000; }\n"
                   "  a:visited { color: #000080; }\n  a:active { color: #800080; }\n</style>\n</head>\n"
                   "<body style=\"background-color: #FFFFFF\">\n<p>text</p>\n</body>";
    // The background colour is changed inside the body's style attribute, and no style element is
    // added.
    QTest::newRow("html5 body background")
        << page5 << "BodyDialog" << QStringList{"Memo4=#ffffcc"}
        << html5 + "<html>\n<head>\n<title>T</title>\n</head>\n"
                   "<body style=\"background-color: #FFFFCC\">\n<p>text</p>\n</body>";
    const QString linked = html5 + QStringLiteral("<html>\n<head>\n<style>\n  p { margin: 0; }\n  a:link { color: #00FF00; }\n"
                                                  "</style>\n</head>\n<body>\n<p>te|xt</p>\n</body>");
    // An existing a:link rule is rewritten in place, the missing visited and active rules are
    // added after it, and the p rule stays.
    QTest::newRow("html5 body link rule replaced, others added")
        << linked << "BodyDialog" << QStringList{"Memo2=#ff0000"}
        << html5 + "<html>\n<head>\n<style>\n  p { margin: 0; }\n  a:link { color: #FF0000; }\n"
                   "  a:visited { color: #000080; }\n  a:active { color: #800080; }\n</style>\n</head>\n<body>\n"
                   "<p>text</p>\n</body>";
    // On an HTML5 page an anchor's name is written as a double-quoted id, and name is dropped.
    QTest::newRow("html5 anchor name is its id")
        << html5 + "<a name=\"here\">|x</a>" << "AnchorDialog" << QStringList{"edit1=there"}
        << html5 + "<a id=\"there\">x</a>";
}

void TestElementEdit::editsOnlyWhatChanged()
{
    QFETCH(QString, page);
    QFETCH(QString, dialog);
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);
    DialogFixture f;
    load(f, page);
    // The page is read before the edit so that an empty expectation can be checked to the byte.
    const QString before = f.rawText();
    // One answer is queued. It makes every change in row order and then closes the dialog with OK,
    // since no button is named.
    f.prompts.dialogAnswers << DialogDriver::answer([changes](QDialog *d) {
        for (const QString &c : changes)
            change(d, c);
    });
    editTag(f);
    // The fixture records the class name of each dialog that opened. Exactly one must have opened,
    // or none for rows with an empty dialog column.
    QCOMPARE(f.prompts.dialogs, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    if (expected.isEmpty()) {
        // An OK with nothing changed must leave the same text, no modified flag and nothing to
        // undo.
        QCOMPARE(f.rawText(), before);
        QVERIFY(!f.ed->hasUnsavedChanges());
        QVERIFY(!f.ed->canUndo());
    } else {
        // The expected case compares the text and the modified flag. Undo is checked in
        // changeIsOneUndoStep.
        QCOMPARE(f.text(), expected);
        QVERIFY(f.ed->hasUnsavedChanges());
    }
}

// Each row lists "name=shown" pairs that the opened dialog must show before anything is touched.
void TestElementEdit::fillsFieldsFromTag_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("fields"); // "name=shown"

    // A mailto address selects RadioButton3. A target ticks CheckBox2 and fills edit3, and with no
    // status script CheckBox1 stays off.
    QTest::newRow("link") << "<A HREF=\"mailto:me@x.org\" target='main'>|m</A>"
                          << QStringList{"Edit1=mailto:me@x.org", "RadioButton3=on", "CheckBox2=on", "edit3=main",
                                         "CheckBox1=off"};
    // An ftp address selects RadioButton4, and &quot; in the script is shown as a plain double
    // quote.
    QTest::newRow("link status") << "<a href=ftp://h OnMouseOver=\"window.status='say &quot;hi&quot;'; return true;\">|f</a>"
                                 << QStringList{"RadioButton4=on", "CheckBox1=on", "Edit2=say \"hi\""};
    // The tag spans two lines and mixes case. HEIGHT goes to SpinEdit1 and width to SpinEdit2;
    // hspace shows in SpinEdit5 and vspace in SpinEdit4; ABSMIDDLE selects RadioButton6.
    QTest::newRow("image") << "<img\n src='p.png' alt=Pic width=40 HEIGHT=\"30\" border=1 hspace=2 vspace=3 align=ABSMIDDLE|>"
                           << QStringList{"Edit1=p.png", "Edit2=Pic", "SpinEdit1=30", "SpinEdit2=40", "SpinEdit3=1",
                                          "SpinEdit5=2", "SpinEdit4=3", "RadioButton6=on"};
    // Rows and columns count only this table's own cells: 2 rows and 3 columns, while the nested
    // table's row of 4 cells is ignored. A height of 50% shows 50 with CheckBox2 ticked.
    QTest::newRow("table") << "<table width=300 height=50% cellspacing=4 cellpadding=5 border=2 background=bg.gif>\n"
                              "<tr><td>a</td><td>b</td><td>c|</td></tr>\n<tr><td><table><tr><td>x</td><td>y</td><td>z</td>"
                              "<td>w</td></tr></table></td></tr>\n</table>"
                           << QStringList{"SpinEdit1=2",  "SpinEdit2=3",  "SpinEdit3=4", "SpinEdit4=5",
                                          "SpinEdit5=2",  "SpinEdit6=300", "CheckBox1=off", "SpinEdit7=50",
                                          "CheckBox2=on", "Edit2=bg.gif"};
    // The commented-out row and the "<td>" inside the title are not counted, which leaves 2 rows
    // of 1 column.
    QTest::newRow("table rows and columns: comments and quoted text are no cells")
        << "<table>\n<tr><td>a|</td></tr>\n<!-- <tr><td>x</td><td>y</td></tr> -->\n<tr><td "
           "title=\"<td>\">b</td></tr>\n</table>"
        << QStringList{"SpinEdit1=2", "SpinEdit2=1"};
    // The colour name navy is shown as #000080.
    QTest::newRow("font") << "<font size=5 color=navy face=\"Courier New\">|x</font>"
                          << QStringList{"SpinEdit1=5", "Memo2=#000080", "ComboBox1=Courier New"};
    // The first font family is shown without its quotes. A span without a font-size shows size 1.
    QTest::newRow("font span") << "<span style=\"font-family: 'Liberation Serif', serif; color: rgb(255, 0, 0)\">|x</span>"
                               << QStringList{"SpinEdit1=1", "Memo2=#FF0000", "ComboBox1=Liberation Serif"};
    // Without NOSHADE the shading box is on. The width shows 30 from '30%'.
    QTest::newRow("rule") << "<hr size=4 width='30%' color=#00ff00|>"
                          << QStringList{"SpinEdit1=4", "SpinEdit2=30", "Memo1=#00FF00", "CheckBox1=on"};
    // TOPMARGIN=0 shows 0. SpinEdit2 shows 10 because the tag has no attribute for it.
    QTest::newRow("body") << "<BODY BGCOLOR=\"#FFFFCC\" BACKGROUND=\"tile.gif\" BGPROPERTIES=fixed TOPMARGIN=0>|"
                          << QStringList{"Memo4=#FFFFCC", "Edit1=tile.gif", "CheckBox1=on", "SpinEdit1=0", "SpinEdit2=10"};

    // HTML5 pages: the fields read the style the writers put there.
    const QString html5 = QStringLiteral("<!DOCTYPE html>\n");
    // On HTML5 pages the margins fill the spacing fields, and vertical-align: middle selects
    // RadioButton2.
    QTest::newRow("html5 image")
        << html5 + "<img src=\"p.png\" alt=\"Pic\" width=\"40\" height=\"30\" style=\"border: 1px solid; margin-left: 2px; "
                   "margin-right: 2px; margin-top: 3px; margin-bottom: 3px; vertical-align: middle\"|>"
        << QStringList{"SpinEdit1=30", "SpinEdit2=40", "SpinEdit3=1", "SpinEdit5=2", "SpinEdit4=3", "RadioButton2=on"};
    QTest::newRow("html5 image floated")
        << html5 + "<img src=\"p.png\" alt=\"\" style=\"float: right\"|>" << QStringList{"RadioButton5=on"};
    // A width of 50% shows 50 with the percent box ticked, and border-spacing fills SpinEdit3.
    QTest::newRow("html5 table")
        << html5 + "<table style=\"width: 50%; border: 2px solid; border-spacing: 4px\">\n<tr><td>a|</td></tr>\n</table>"
        << QStringList{"SpinEdit5=2", "SpinEdit6=50", "CheckBox1=on", "SpinEdit3=4"};
    // The padding is read from the first value of the first cell, 7 of "7px 2px"; the second
    // cell's 9px is ignored.
    QTest::newRow("html5 table padding from its first own cell")
        << html5 + "<table>\n<tr><td style=\"color: red; padding: 7px 2px\">a|</td><td style=\"padding: "
                   "9px\">b</td></tr>\n"
                   "</table>"
        << QStringList{"SpinEdit4=7"};
    // The nested table's cell padding does not count, so the default 1 is shown.
    QTest::newRow("html5 table without padding")
        << html5 + "<table>\n<tr><td><table><tr><td style=\"padding: "
                   "5px\">in</td></tr></table>|</td></tr>\n</table>"
        << QStringList{"SpinEdit4=1"};
    // The space-separated rgb(), the %20 in the url and the colour name navy are all turned into
    // the fields' forms. The missing a:active rule shows the default #800080.
    QTest::newRow("html5 body")
        << html5 + "<html><head><style>\na:link { color: rgb(255 0 0); }\na:visited{color:#008000}\n</style></head>\n"
                   "<body style=\"background-color: #FFFFCC; background-image: url('tile%20a.gif'); color: navy; "
                   "margin-top: 0\">|"
        << QStringList{"Memo4=#FFFFCC", "Edit1=tile a.gif", "Memo1=#000080", "Memo2=#FF0000", "Memo3=#008000",
                       "Memo5=#800080", "SpinEdit1=0"};
}

void TestElementEdit::fillsFieldsFromTag()
{
    QFETCH(QString, page);
    QFETCH(QStringList, fields);
    DialogFixture f;
    load(f, page);
    QStringList seen;
    // A plain callback stands in for DialogDriver::answer. It only reads the fields and returns
    // Rejected, so nothing is written back.
    f.prompts.dialogAnswers << [&seen, fields](QDialog *d) {
        for (const QString &field : fields)
            seen << field.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') + shown(d, field.section(QLatin1Char('='), 0, 0));
        return int(QDialog::Rejected);
    };
    editTag(f);
    QCOMPARE(seen, fields);
}

void TestElementEdit::cancelLeavesPageUntouched()
{
    DialogFixture f;
    load(f, QStringLiteral("<IMG SRC=a.gif|>"));
    // The field is really changed before the named cancel button is clicked, so Cancel has to
    // throw away a true edit.
    f.prompts.dialogAnswers << DialogDriver::answer([](QDialog *d) { change(d, QStringLiteral("Edit1=b.gif")); },
                                                    "cancelButton");
    editTag(f);
    QCOMPARE(f.text(), QStringLiteral("<IMG SRC=a.gif>"));
    QVERIFY(!f.ed->hasUnsavedChanges());
}

void TestElementEdit::changeIsOneUndoStep()
{
    DialogFixture f;
    load(f, QStringLiteral("x <A HREF=\"a.html\" NAME=n>li|nk</A> y"));
    f.prompts.dialogAnswers << DialogDriver::answer([](QDialog *d) {
        change(d, QStringLiteral("Edit1=b.html"));
        change(d, QStringLiteral("CheckBox2"));
        change(d, QStringLiteral("edit3=_blank"));
    });
    editTag(f);
    // The added TARGET is in upper case and double-quoted, after NAME=n, like the tag it joins.
    QCOMPARE(f.text(), QStringLiteral("x <A HREF=\"b.html\" NAME=n TARGET=\"_blank\">link</A> y"));
    // The caret stays in the link's text.
    QCOMPARE(f.ed->caretOffset(), f.text().indexOf(QLatin1String("nk</A>")));
    // A single undo restores the address and removes the target, which shows that the three field
    // changes were recorded as one step.
    f.ed->undo();
    QCOMPARE(f.text(), QStringLiteral("x <A HREF=\"a.html\" NAME=n>link</A> y"));
}

void TestElementEdit::caretStaysBesideItsTextInARewrite_data()
{
    QTest::addColumn<QString>("page");
    // The caret is checked by the text found at its offset after the rewrite, not by a number.
    QTest::addColumn<QString>("caretBefore"); // the text right after the caret once edited

    // The padding goes on cells before and after the caret's: the caret stays in "Tea".
    const QString table = QStringLiteral(
        "<!DOCTYPE "
        "html>\n<table>\n<tr><th>Item</th><th>Price</th></tr>\n<tr><td>T|ea</td><td>2</td></tr>\n</table>");
    // Padding is inserted into cells before and after the caret, yet the caret must stay between
    // "T" and "ea".
    QTest::newRow("in a cell") << table << "ea</td>";
    // The marker moved to the start of the row's line. After the rewrite the caret must still come
    // just before that row's "<tr>", even though its first cell gained a style.
    QTest::newRow("at a line start") << QString(table).replace(QLatin1String("\n<tr><td>T|ea"),
                                                               QLatin1String("\n|<tr><td>Tea"))
                                     << "<tr><td style";
}

void TestElementEdit::caretStaysBesideItsTextInARewrite()
{
    QFETCH(QString, page);
    QFETCH(QString, caretBefore);
    DialogFixture f;
    load(f, page);
    f.prompts.dialogAnswers << DialogDriver::answer(
        [](QDialog *d) { change(d, QStringLiteral("SpinEdit4=3")); });
    editTag(f);
    // A cell after the caret's one also got the padding, so text changed on both sides of the
    // caret.
    QVERIFY(f.text().contains(QLatin1String("<td style=\"padding: 3px\">2</td>")));
    // The caret offset counts the same characters as rawText, so the text is read from there.
    QCOMPARE(f.rawText().mid(f.ed->caretOffset(), caretBefore.size()), caretBefore);
    f.ed->undo();
    // Undo restores the page exactly as loaded, without the marker.
    QCOMPARE(f.text(), QString(page).remove(QLatin1Char('|')));
}

void TestElementEdit::nothingToEditSaysSo()
{
    DialogFixture f;
    load(f, QStringLiteral("<P>plain | text</P>"));
    // The menu shows the item greyed; the key still works and says why nothing opens.
    emit f.doc->editMenu()->aboutToShow();
    // With no element at the caret the Edit menu greys the item, but only while it is shown.
    // Hiding the menu enables it again so that the shortcut still reaches the action.
    QVERIFY(!f.doc->action(Cmd::EditTag)->isEnabled());
    emit f.doc->editMenu()->aboutToHide();
    QVERIFY(f.doc->action(Cmd::EditTag)->isEnabled());
    // Ctrl+E is sent to the editor and has to open nothing.
    QTest::keyClick(f.ed, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(f.prompts.dialogs.isEmpty());
    // The reason is given in status panel 7. The panel's text is printed if the check fails.
    QVERIFY2(f.panel(7).contains(QLatin1String("No element")), qPrintable(f.panel(7)));
    // The page is unchanged; only the marker is gone.
    QCOMPARE(f.text(), QStringLiteral("<P>plain  text</P>"));
}

void TestElementEdit::brokenTagSaysWhere()
{
    DialogFixture f;
    // The SRC value opens a quote that is never closed, so the IMG tag can't be read.
    load(f, QStringLiteral("<BODY>\n<IMG SRC=\"a.gif ALT=x|>\n<P CLASS=\"y\">"));
    emit f.doc->editMenu()->aboutToShow();
    // The menu still offers the item here. The broken quote is found only when the command runs.
    QVERIFY(f.doc->action(Cmd::EditTag)->isEnabled());
    emit f.doc->editMenu()->aboutToHide();
    editTag(f);
    QVERIFY(f.prompts.dialogs.isEmpty());
    QVERIFY2(f.panel(7).contains(QLatin1String("<IMG>")) && f.panel(7).contains(QLatin1String("line 2, column 10")) &&
                 f.panel(7).contains(QLatin1String("quote")),
             qPrintable(f.panel(7)));
}

void TestElementEdit::contextMenuNamesElement()
{
    DialogFixture f;
    QAction *item = f.doc->action(Cmd::PopupEditTag);
    QVERIFY(f.doc->contextMenu()->actions().contains(item));
    // Each row gives a page with its caret, the caption the pop-up item must show and whether it
    // is enabled.
    const struct {
        const char *page;
        const char *caption;
        bool enabled;
    } rows[] = {{"<IMG SRC=a.gif|>", "Edit <IMG> ...", true},
                {"<a href=x>te|xt</a>", "Edit <a> ...", true},
                {"pl|ain", "Edit tag ...", false}};
    // The same fixture is reloaded for every row. The caption uses the tag name as written, <IMG>
    // or <a>, and a caret on plain text gives the general caption, greyed.
    for (const auto &row : rows) {
        load(f, QString::fromUtf8(row.page));
        emit f.doc->contextMenu()->aboutToShow();
        QCOMPARE(item->text(), QString::fromUtf8(row.caption));
        QCOMPARE(item->isEnabled(), row.enabled);
    }
    // The pop-up item opens the same dialog.
    load(f, QStringLiteral("<IMG SRC=a.gif|>"));
    emit f.doc->contextMenu()->aboutToShow();
    // The answer names no changes and clicks cancel, so only the opened dialog's name is checked.
    f.prompts.dialogAnswers << DialogDriver::answer(nullptr, "cancelButton");
    item->trigger();
    QCOMPARE(f.prompts.dialogs, QStringList{QStringLiteral("ImageDialog")});

    // A right-click names and edits the element clicked, wherever the caret is.
    load(f, QStringLiteral("<IMG SRC=a.gif|>\n<A HREF=\"x.html\">link</A>"));
    // Prepares the menu for the offset of "link" while the caret stays on the IMG tag.
    f.doc->prepareContextMenu(int(f.rawText().indexOf(QLatin1String("link"))));
    emit f.doc->contextMenu()->aboutToShow();
    // The caption follows the clicked element and keeps its case, <A>.
    QCOMPARE(item->text(), QStringLiteral("Edit <A> ..."));
    f.prompts.dialogAnswers << DialogDriver::answer([](QDialog *d) { change(d, QStringLiteral("Edit1=y.html")); });
    item->trigger();
    QCOMPARE(f.prompts.dialogs.last(), QStringLiteral("LinkDialog"));
    // The change goes to the clicked link, not to the image at the caret.
    QCOMPARE(f.text(), QStringLiteral("<IMG SRC=a.gif>\n<A HREF=\"y.html\">link</A>"));
    // The Edit menu's command keeps to the caret.
    f.prompts.dialogAnswers << DialogDriver::answer(nullptr, "cancelButton");
    // The Edit menu's command still follows the caret and opens the image's dialog.
    editTag(f);
    QCOMPARE(f.prompts.dialogs.last(), QStringLiteral("ImageDialog"));
}

void TestElementEdit::tableGreysItsContent()
{
    DialogFixture f;
    // The caret is inside the TABLE tag of a table that already has a row and a cell.
    load(f, QStringLiteral("<TABLE|>\n<TR><TD>a</TD></TR>\n</TABLE>"));
    QStringList greyed;
    f.prompts.dialogAnswers << [&greyed](QDialog *d) {
        // Six widgets are checked, and each one that is disabled is recorded by name.
        for (const char *name : {"SpinEdit1", "SpinEdit2", "Edit1", "CheckBox3", "SpinEdit5", "Edit2"})
            if (!d->findChild<QWidget *>(QLatin1String(name))->isEnabled())
                greyed << QLatin1String(name);
        // The dialog is rejected, so the page stays as it was.
        return int(QDialog::Rejected);
    };
    editTag(f);
    // Rows, columns, Edit1 and CheckBox3 are greyed for an existing table, while the border and
    // Edit2 stay usable.
    QCOMPARE(greyed, (QStringList{"SpinEdit1", "SpinEdit2", "Edit1", "CheckBox3"}));
}

// QTEST_MAIN builds the application object and runs every private slot, feeding each data-driven
// slot the rows of its table.
QTEST_MAIN(TestElementEdit)
#include "tst_elementedit.moc"
