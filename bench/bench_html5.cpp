// Every command and dialog writing into an HTML5 page: builds pages through the real writers
// (tag commands, each dialog's writer, the body's head style, the wizard, the standard text and
// the HTML5 templates), once with each dialog's fields as it opens and once with typical fields,
// writes them into a folder and prints HTML Tidy's count of warnings and errors for each (its
// HTML5 check). The same files go through the Nu Html Checker in scripts/check-html5.sh.
#include "core/memorypolicy.h"
#include "dialogs/anchordialog.h"
#include "dialogs/embeddialog.h"
#include "dialogs/fontdialog.h"
#include "dialogs/formfragments.h"
#include "dialogs/imagedialog.h"
#include "dialogs/imagemapdialog.h"
#include "dialogs/internallinkdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/listfragment.h"
#include "dialogs/metatagsdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/stylesheetdialog.h"
#include "dialogs/commentdialog.h"
#include "dialogs/tablefragments.h"
#include "document/bodytag.h"
#include "document/documentwindow.h"
#include "document/tagcommands.h"
#include "document/tidyreport.h"
#include "newdoc/pagewizard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace
{

// Every writer below is called with this kind, so every fragment comes out in its HTML5 form.
constexpr PageKind H5 = PageKind::Html5;
// Blocks, head pieces and the page's own lines are joined with CRLF line ends.
const QString Crlf = QStringLiteral("\r\n");

// The markup of a wrap command around text, as the toolbar writes it in an HTML5 page.
QString wrapped(const char *button, const QString &text)
{
    // Finds the wrap command by its toolbar button name and puts its HTML5 opening and closing
    // tags around the text, so this markup comes from the same table the toolbar uses.
    for (const TagCommands::WrapTag &tag : TagCommands::wrapTags())
        if (qstrcmp(tag.button, button) == 0)
            return TagCommands::openingTag(tag, H5) + text + TagCommands::closingTag(tag, H5);
    // An unknown button name stops the whole run here, so a renamed command shows up at once
    // rather than going missing from the page.
    qFatal("no wrap command %s", button);
}

QString caret(TagCommands::CaretTag tag, const QString &selected = QString())
{
    // Writes what a caret command inserts at the caret, around the selected text, which is empty
    // by default.
    return TagCommands::caretText(tag, selected, H5);
}

QString joined(const QStringList &pieces)
{
    // Some writers return their output as a list of pieces: this puts them back together with
    // nothing between them.
    return pieces.join(QString());
}

// The body of the page: every command once, with the fields given.
QString commandsBody(bool typical)
{
    using TagCommands::CaretTag;
    // Each entry is one block of the body, and the blocks are joined with CRLF at the end.
    QStringList b;
    // Tag commands: text formatting, sizes, alignment, headings, blocks, colour.
    QString inlineText;
    // Each of these sixteen formatting and size buttons wraps the word "text" once. All of them,
    // with spaces between, go into a single paragraph.
    for (const char *button : {"grasbutton", "italiquebutton", "soulignebutton", "strikebutton", "supbutton",
                               "subbutton", "Grandeur5", "Grandeur4", "Grandeur3", "Grandeur2", "Grandeur1",
                               "Grandeur11", "Grandeur22", "Grandeur33", "Grandeur44", "Grandeur55"})
        inlineText += wrapped(button, QStringLiteral("text")) + QLatin1Char(' ');
    // The colour command gives its opening and closing separately, here around the word "red".
    inlineText += TagCommands::fontColorOpening(QColor(0x80, 0x00, 0x20), H5) + QStringLiteral("red") +
                  TagCommands::fontColorClosing(H5);
    // The paragraph's own closing tag is written by hand because the caret command only opens it.
    // A line break and a non-breaking space go inside it as well.
    b << caret(CaretTag::Paragraph) + inlineText + caret(CaretTag::NewLine) + QStringLiteral("a") +
             caret(CaretTag::NonBreakingSpace) + QStringLiteral("b</p>");
    // The heading, alignment, preformatted and block commands each wrap their own "Block".
    for (const char *button : {"Styledetitre", "Styledetitre11", "Styledetitre12", "Styledetitre13",
                               "Styledetitre51", "Styledetitre61", "alignleftbutton", "centerbutton",
                               "alignrightbutton", "prebutton", "blocbutton"})
        b << wrapped(button, QStringLiteral("Block"));
    // The list and definition item commands only write the item itself, so the lists around them
    // are written by hand.
    b << QStringLiteral("<ul>") + caret(CaretTag::ListItem, QStringLiteral("item")) + QStringLiteral("</ul>");
    b << QStringLiteral("<dl>") + caret(CaretTag::DefinitionItem, QStringLiteral("term")) +
             QStringLiteral("meaning</dl>");
    // A header cell and a data cell, nested in a row command, inside a table written by hand.
    b << QStringLiteral("<table>") +
             wrapped("trbutton", wrapped("thbutton", QStringLiteral("head")) + wrapped("TDbutton", QStringLiteral("cell"))) +
             QStringLiteral("</table>");

    // Links and anchors
    AnchorFields anchor;
    // Fields left at their defaults stand for each dialog as it opens. Only the link gets an
    // address in both runs.
    InternalLinkFields internal;
    LinkFields link;
    link.address = QStringLiteral("Http://www.example.com/");
    // The typical fields carry characters that matter in HTML attributes: an ampersand in the
    // query, quotes, an apostrophe and a space in a file name.
    if (typical) {
        anchor.name = QStringLiteral("part2");
        internal.page = QStringLiteral("other page.htm");
        internal.anchor = QStringLiteral("part2");
        link.address = QStringLiteral("https://example.com/search?q=a&lang=en");
        link.frameTarget = true;
        link.target = QStringLiteral("_blank");
        link.mouseOver = true;
        link.message = QStringLiteral("Go to \"example\"; it's near");
    }
    // The anchor, internal link and outside link share one paragraph, separated by spaces.
    b << QStringLiteral("<p>") + anchorFragment(anchor, QStringLiteral("anchor"), H5) + QLatin1Char(' ') +
             internalLinkFragment(internal, QStringLiteral("inside"), H5) + QLatin1Char(' ') +
             linkFragment(link, QStringLiteral("out"), H5) + QStringLiteral("</p>");

    // Pictures, map, sound
    ImageFields image;
    // The image source, the map's name and source and the sound file are set in both runs.
    // Everything else keeps what the dialog opens with.
    image.source = QStringLiteral("picture.png");
    ImageMapFields map;
    map.name = QStringLiteral("map1");
    map.source = QStringLiteral("plan.png");
    EmbedFields sound;
    sound.file = QStringLiteral("music.mp3");
    if (typical) {
        image.alt = QStringLiteral("A \"quoted\" view");
        image.width = 320;
        image.height = 200;
        image.border = 2;
        image.horizontalSpacing = 4;
        image.verticalSpacing = 6;
        image.alignment = ImageAlignment::Right;
        // Only the typical map gets areas, one circle and one rectangle. The default map is
        // written with none.
        map.areas << circleArea(10, 20, 5, QStringLiteral("a.htm"), H5)
                  << rectangleArea(0, 0, 50, 40, QStringLiteral("b.htm"), H5);
        sound.autostart = true;
        sound.hidePanel = true;
    }
    // The image's pieces are joined and set inside a paragraph of their own.
    b << QStringLiteral("<p>") + joined(imagePieces(image, H5)) + QStringLiteral("</p>");
    b << imageMapFragment(map, H5);
    b << joined(embedPieces(sound, H5));

    // Font, rule, comment
    FontFields font;
    RuleFields rule;
    if (typical) {
        font.size = 6;
        // A face holding ';', ':' and ',' shows how the font writer's output fares when a style
        // value carries them.
        font.face = QStringLiteral("Times New Roman; color: red, serif");
        font.color = QColor(0x20, 0x40, 0x60);
        rule.thickness = 4;
        rule.width = 50;
        rule.shaded = false;
    }
    b << QStringLiteral("<p>") + fontFragment(font, QStringLiteral("font"), H5) + QStringLiteral("</p>");
    b << joined(rulePieces(rule, H5));
    // In the default run the comment is empty.
    b << commentFragment(typical ? QStringLiteral("a note") : QString());

    // Forms
    FormFields form;
    TextBoxFields textBox;
    TextAreaFields textArea;
    FormButtonFields button;
    HiddenFieldFields hidden;
    ChoiceInputFields radio, checkbox;
    // Radio and checkbox share one field type. Only the checkbox sets its kind, so the radio keeps
    // the type's default.
    checkbox.kind = ChoiceInputFields::Kind::Checkbox;
    OptionListFields list, scrolling;
    scrolling.scrolling = true;
    FileBoxFields file;
    FormImageFields formImage;
    // The form image is given its picture in both runs.
    formImage.image = QStringLiteral("send.png");
    if (typical) {
        form.action = QStringLiteral("send.php");
        form.method = FormFields::Method::Post;
        form.encoding = FormFields::Encoding::Text;
        textBox.name = QStringLiteral("who");
        textBox.defaultText = QStringLiteral("Say \"hi\"");
        textBox.password = true;
        textArea.name = QStringLiteral("words");
        // The default text holds a newline, a "</textarea>" and an ampersand, which the text
        // area's content must survive.
        textArea.defaultText = QStringLiteral("line 1\n</textarea> & more");
        button.caption = QStringLiteral("Send");
        button.reset = true;
        hidden.name = QStringLiteral("id");
        hidden.value = QStringLiteral("7");
        radio.name = checkbox.name = QStringLiteral("pick");
        radio.value = checkbox.value = QStringLiteral("one");
        radio.checked = checkbox.checked = true;
        list.name = scrolling.name = QStringLiteral("choice");
        list.multiple = true;
        // Both option lists share the same two options, and one label holds angle brackets.
        list.options = scrolling.options = {optionLine(QStringLiteral("a"), QStringLiteral("A <one>"), H5),
                                            optionLine(QStringLiteral("b"), QStringLiteral("B"), H5)};
        file.name = QStringLiteral("upload");
        formImage.name = QStringLiteral("go");
        formImage.alt = QStringLiteral("Go");
        formImage.width = 40;
        formImage.height = 20;
        formImage.border = 1;
        formImage.align = FormImageFields::Align::Middle;
    }
    // All controls are written one after another into one string, which becomes the content of the
    // form below.
    const QString controls = textBoxFragment(textBox, H5) + joined(textAreaPieces(textArea, H5)) +
                             formButtonFragment(button, H5) + hiddenFieldFragment(hidden, H5) +
                             joined(choiceInputPieces(radio, H5)) + joined(choiceInputPieces(checkbox, H5)) +
                             optionListFragment(list, H5) + optionListFragment(scrolling, H5) +
                             fileBoxFragment(file, H5) + joined(formImagePieces(formImage, H5));
    b << joined(formPieces(form, controls, H5));

    // Tables and lists
    TableFields table;
    if (typical) {
        table.rows = 3;
        table.columns = 4;
        table.border = 3;
        table.padding = 5;
        table.spacing = 0;
        table.width = 600;
        table.widthPercent = false;
        table.height = 50;
        table.heightPercent = true;
        table.title = QStringLiteral("Prices");
        table.background = QColor(0xF0, 0xF0, 0xE0);
        table.borderColor = QColor(0x33, 0x33, 0x33);
        table.backgroundImage = QStringLiteral("paper's grain.png");
        table.headingRow = true;
    }
    b << tableFragment(table, H5);
    // Every table template from 1 to TableTemplateCount is written once.
    for (int i = 1; i <= TableTemplateCount; ++i)
        b << tableTemplate(i, H5);
    // Each of the five list kinds is written with three items in the typical run and one in the
    // default run.
    for (ListFields::Kind kind : {ListFields::Kind::Bullet, ListFields::Kind::Numbers, ListFields::Kind::Letters,
                                  ListFields::Kind::Roman, ListFields::Kind::Definition}) {
        ListFields l;
        l.kind = kind;
        l.items = typical ? 3 : 1;
        b << listFragment(l, H5);
    }
    return b.join(Crlf);
}

QString commandsPage(bool typical)
{
    MetatagsFields meta;
    BodyTag body;
    if (typical) {
        meta.description = QStringLiteral("Every \"command\" in one page");
        meta.keywords = QStringLiteral("html5, test");
        meta.author = QStringLiteral("Quillmere");
        body.background = QColor(0xFF, 0xFF, 0xF0);
        body.backgroundImage = QStringLiteral("tile (1).png");
        body.text = QColor(0x20, 0x20, 0x20);
        body.link = QColor(0x00, 0x66, 0xCC);
        body.watermark = true;
        body.topMargin = 0;
        body.leftMargin = 20;
    }
    // The head: the title and head commands, the metadata and the style sheet sample.
    const QString head = wrapped("headbutton", Crlf + QStringLiteral("<meta charset=\"utf-8\">") + Crlf +
                                                   wrapped("titrebutton", QStringLiteral("Every command")) + Crlf +
                                                   metatagsFragment(meta, H5) + styleSheetSample(H5));
    // The page is the doctype, the html element with its language, the head, the body dialog's
    // body tag, every command, and the closing tags.
    QString page = QStringLiteral("<!DOCTYPE html>") + Crlf + QStringLiteral("<html lang=\"en\">") + Crlf + head +
                   Crlf + bodyTagText(body, H5) + Crlf + commandsBody(typical) + Crlf +
                   QStringLiteral("</body>") + Crlf + QStringLiteral("</html>") + Crlf;
    // The body dialog's link colours go into the head's style sheet.
    const TextEdit edit = headStyleEdit(page, linkColourRules(body));
    // A negative start means the head style edit has nothing to change, and the page is left as it
    // is. Otherwise the edit replaces length characters from start with its text.
    if (edit.start >= 0)
        page.replace(edit.start, edit.length, edit.text);
    return page;
}

QString wizardPage(bool typical)
{
    PageWizardFields f;
    // The wizard is asked for an HTML5 page in both runs.
    f.html5 = true;
    if (typical) {
        // The typical title carries '&', an apostrophe and angle brackets, which the title and
        // head need to hold.
        f.title = QStringLiteral("Tom & Jerry's <page>");
        f.description = QStringLiteral("A \"wizard\" page");
        f.keywords = QStringLiteral("cats, mice");
        f.author = QStringLiteral("Someone");
        f.body.background = QColor(0x10, 0x10, 0x30);
        f.body.text = QColor(0xEE, 0xEE, 0xEE);
        f.body.backgroundImage = QStringLiteral("stars.gif");
        f.body.topMargin = 4;
    }
    return pageWizardText(f);
}

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The text is written as UTF-8, and the result is false when the file cannot be opened or the
    // write fails.
    return file.write(text.toUtf8()) >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse(); // as the program does at start
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Usage and file errors end with 2, and an unchecked or failing page ends with 1, so the two
    // can be told apart.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s output-folder [templates-folder]\n", argv[0]);
        return 2;
    }
    QDir out(args.at(1));
    // Making "." inside the folder creates the output folder itself, with any parents it lacks.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(args.at(1)));
        return 2;
    }
    // These five pages are always checked, and the templates are added only when their folder is
    // given.
    QList<QPair<QString, QString>> pages = {
        {QStringLiteral("commands-default.html"), commandsPage(false)},
        {QStringLiteral("commands-typical.html"), commandsPage(true)},
        {QStringLiteral("wizard-default.html"), wizardPage(false)},
        {QStringLiteral("wizard-typical.html"), wizardPage(true)},
        {QStringLiteral("standard.html"), DocumentWindow::standardText(H5)},
    };
    if (args.size() > 2) {
        // Each template is read from <templates>/html5/<name>/index.htm and saved as
        // template-<name>.html. A missing one ends the run with 2.
        for (const char *name : {"blank", "layout", "grid", "contact"}) {
            QFile t(args.at(2) + QStringLiteral("/html5/") + QLatin1String(name) + QStringLiteral("/index.htm"));
            if (!t.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(t.fileName()));
                return 2;
            }
            pages.append({QStringLiteral("template-%1.html").arg(QLatin1String(name)), QString::fromUtf8(t.readAll())});
        }
    }
    int total = 0;
    std::printf("%-28s %8s %8s\n", "page (HTML Tidy, HTML5)", "errors", "warnings");
    for (const auto &[name, text] : pages) {
        // A page that is not recognised as HTML5 fails the run before it is written or checked.
        if (pageKind(text) != H5) {
            std::fprintf(stderr, "%s is not an HTML5 page\n", qPrintable(name));
            return 1;
        }
        if (!write(out.filePath(name), text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 2;
        }
        int errors = 0, warnings = 0;
        // Each report counts as an error or a warning according to its flag, and is printed with
        // its line and column before the page's totals.
        for (const TidyReport &r : tidyReports(text.toUtf8(), H5)) {
            (r.error ? errors : warnings)++;
            std::printf("  %s: line %d column %d: %s\n", qPrintable(name), r.line, r.column, qPrintable(r.message));
        }
        std::printf("%-28s %8d %8d\n", qPrintable(name), errors, warnings);
        total += errors + warnings;
    }
    std::printf("total warnings and errors: %d\n", total);
    // Exits 0 only when no page got a single report, so the run can serve as a pass or fail check.
    return total == 0 ? 0 : 1;
}
