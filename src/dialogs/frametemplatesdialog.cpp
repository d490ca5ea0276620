/*
 * Offers eight ready-made frame layouts and inserts the chosen one as text. Each layout is kept
 * three times, matched only by position: a nullptr-terminated line table in Templates, a list of
 * panel rectangles in layoutPanels, and a description in the dialog's constructor. So template i+1
 * is drawn from panels i and described by description i. The dialog lays LayoutPicture drawings
 * over numbered radio buttons whose group ids are 1 to 8. runFrameTemplatesDialog passes the
 * checked id to frameTemplate, which joins the layout's lines and the shared NOFRAMES tail, each
 * ending in CR LF, and puts the result in place of the selection.
 */
#include "dialogs/frametemplatesdialog.h"

#include "core/services.h"
#include "document/activedocument.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QRectF>
#include <QStringList>
#include <QVBoxLayout>

namespace
{

// Each layout's own lines; the indents and trailing blanks differ between templates on purpose.
const char *const Template1[] = {"<FRAMESET COLS=\"20%,* \"> <!-- Specify the size of your frames --> ",
                                 "   <FRAME NAME=\"menu\" SRC=\"Src file\"> ",
                                 "   <FRAME NAME=\"main\" SRC=\"Src file\"> ", nullptr};
const char *const Template2[] = {
    "<FRAMESET ROWS=\"15%,* \" FRAMESPACING=2> <!-- Specify the size of your frames --> ",
    "   <FRAME NAME=\"top\" SRC=\"Src file\"> ", "   <FRAME NAME=\"main\" SRC=\"Src file\"> ", nullptr};
const char *const Template3[] = {
    "<FRAMESET ROWS=\"85%,* \" FRAMESPACING=2> <!-- Specify the size of your frames --> ",
    "   <FRAME NAME=\"main\" SRC=\"Src file\"> ", "   <FRAME NAME=\"bottom\" SRC=\"Src file\"> ", nullptr};
// Nested layouts close their inner FRAMESET in their own lines; the outermost one is closed only
// by NoFramesTail.
const char *const Template4[] = {
    "<FRAMESET ROWS=\"15%,* \" FRAMESPACING=2> <!-- Specify the size of your frames --> ",
    "   <FRAME NAME=\"top\" SRC=\"Src file\"> ",
    "   <FRAMESET COLS=\"20%,* \"> <!-- Specify the size of your frames --> ",
    "   <FRAME NAME=\"menu\" SRC=\"Src file\"> ",
    "   <FRAME NAME=\"main\" SRC=\"Src file\"> ",
    "   </FRAMESET>",
    nullptr};
const char *const Template5[] = {"<FRAMESET COLS=\"15%,*,15% \"> <!-- Specify the size of your frames --> ",
                                 "   <FRAME NAME=\"left\" SRC=\"Src file\"> ",
                                 "   <FRAME NAME=\"main\" SRC=\"Src file\"> ",
                                 "   <FRAME NAME=\"right\" SRC=\"Src file\"> ", nullptr};
const char *const Template6[] = {"<FRAMESET ROWS=\"15%,*,15% \"> <!-- Specify the size of your frames --> ",
                                 "   <FRAME NAME=\"top\" SRC=\"Src file\"> ",
                                 "   <FRAME NAME=\"main\" SRC=\"Src file\"> ",
                                 "   <FRAME NAME=\"bottom\" SRC=\"Src file\"> ", nullptr};
const char *const Template7[] = {
    "<FRAMESET ROWS=\"15%,*,15% \" FRAMESPACING=2> <!-- Specify the size of your frames --> ",
    "   <FRAME NAME=\"top\" SRC=\"Src file\"> ",
    "   <FRAMESET COLS=\"50%,* \"> <!-- Specify the size of your frames --> ",
    "    <FRAME NAME=\"left\" SRC=\"Src file\"> ",
    "    <FRAME NAME=\"main\" SRC=\"Src file\"> ",
    "    <FRAME NAME=\"right\" SRC=\"Src file\"> ",
    "   </FRAMESET> ",
    "   <FRAME NAME=\"bottom\" SRC=\"Src file\"> ",
    nullptr};
const char *const Template8[] = {
    "<FRAMESET ROWS=\"50%,* \" FRAMESPACING=2> <!-- Specify the size of your frames --> ",
    "   <FRAMESET COLS=\"50%,* \"> <!-- Specify the size of your frames --> ",
    "     <FRAME NAME=\"left\" SRC=\"Src file\"> ",
    "     <FRAME NAME=\"main\" SRC=\"Src file\"> ",
    "     <FRAME NAME=\"right\" SRC=\"Src file\"> ",
    "   </FRAMESET>",
    "   <FRAME NAME=\"bottom\" SRC=\"Src file\"> ",
    nullptr};

// Indexed by template number minus one; its order must match layoutPanels and the descriptions
// list, because all three are matched by index alone.
const char *const *const Templates[FrameTemplateCount] = {Template1, Template2, Template3, Template4,
                                                          Template5, Template6, Template7, Template8};

// Appended after every template: the NOFRAMES block, then the closing tag of the outermost
// FRAMESET, which no template table closes itself.
const char *const NoFramesTail[] = {
    "<NOFRAMES>", "<BODY>",      "This page uses frames but your browser does not support them.",
    "</BODY>",    "</NOFRAMES>", "</FRAMESET>",
    nullptr};

// Appends each line followed by CR LF until the nullptr entry, so every table passed here must end
// with nullptr.
void addLines(QString &text, const char *const *lines)
{
    for (; *lines; ++lines)
        text += QLatin1String(*lines) + QLatin1String("\r\n");
}

// Each layout's panels as fractions of the drawing: left, top, width, height.
const QList<QList<QRectF>> &layoutPanels()
{
    // Built on the first call and kept for the rest of the program; entry i draws template i+1.
    // Each layout's fractions cover the whole page, for example layout 5 splits the width 0.15 +
    // 0.7 + 0.15.
    static const QList<QList<QRectF>> panels{
        {{0, 0, 0.2, 1}, {0.2, 0, 0.8, 1}},
        {{0, 0, 1, 0.15}, {0, 0.15, 1, 0.85}},
        {{0, 0, 1, 0.85}, {0, 0.85, 1, 0.15}},
        {{0, 0, 1, 0.15}, {0, 0.15, 0.2, 0.85}, {0.2, 0.15, 0.8, 0.85}},
        {{0, 0, 0.15, 1}, {0.15, 0, 0.7, 1}, {0.85, 0, 0.15, 1}},
        {{0, 0, 1, 0.15}, {0, 0.15, 1, 0.7}, {0, 0.85, 1, 0.15}},
        {{0, 0, 1, 0.15},
         {0, 0.15, 0.2, 0.7},
         {0.2, 0.15, 0.6, 0.7},
         {0.8, 0.15, 0.2, 0.7},
         {0, 0.85, 1, 0.15}},
        {{0, 0, 0.2, 0.75}, {0.2, 0, 0.6, 0.75}, {0.8, 0, 0.2, 0.75}, {0, 0.75, 1, 0.25}},
    };
    return panels;
}

// A small page drawn as navy panels with white gutters; a click on it chooses its layout.
class LayoutPicture : public QLabel
{
  public:
    LayoutPicture(const QList<QRectF> &panels, QRadioButton *button, QWidget *parent)
        : QLabel(parent), m_button(button)
    {
        const QSize size(72, 54);
        QPixmap picture(size);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        // The page is inset one pixel inside the 72 by 54 pixmap, leaving the outer ring for the
        // grey frame drawn below.
        const QRectF page(1, 1, size.width() - 2, size.height() - 2);
        for (const QRectF &p : panels) {
            // Scales a fractional panel to pixels within the page; shrinking each panel by one
            // pixel on every side leaves a two-pixel white gutter between neighbours. In layout 1
            // the menu panel spans x 1 to 15 and is filled from 2 to 14, while the main panel
            // starts at 15 and is filled from 16.
            const QRectF r(page.left() + p.left() * page.width(), page.top() + p.top() * page.height(),
                           p.width() * page.width(), p.height() * page.height());
            painter.fillRect(r.adjusted(1, 1, -1, -1), QColor(0x00, 0x00, 0x80));
        }
        painter.setPen(Qt::gray);
        // The outline is drawn after the panels, along the pixmap's outermost pixels.
        painter.drawRect(QRectF(0, 0, size.width() - 1, size.height() - 1));
        painter.end();
        setPixmap(picture);
        setAlignment(Qt::AlignCenter);
    }

  protected:
    // A click anywhere on the drawing checks its radio button; the exclusive button group then
    // clears the previous choice.
    void mousePressEvent(QMouseEvent *) override { m_button->setChecked(true); }

  private:
    QRadioButton *m_button;
};

} // namespace

// Numbers outside 1 to FrameTemplateCount, including the -1 that QButtonGroup::checkedId gives
// when nothing is checked, yield an empty string. Template 2, for example, yields its three lines
// and then the six tail lines, nine CR LF-terminated lines in all.
QString frameTemplate(int number)
{
    if (number < 1 || number > FrameTemplateCount)
        return QString();
    QString text;
    addLines(text, Templates[number - 1]);
    addLines(text, NoFramesTail);
    return text;
}

FrameTemplatesDialog::FrameTemplatesDialog(QWidget *parent)
    : ElementDialog(tr("Frame templates"), QString(), parent)
{
    // Used for both tooltips and accessible descriptions, in template order: index i describes
    // template i+1.
    const QStringList descriptions{tr("Menu column and main page"),
                                   tr("Top banner and main page"),
                                   tr("Main page and bottom bar"),
                                   tr("Top banner over a menu column and the main page"),
                                   tr("Left column, main page, right column"),
                                   tr("Top bar, main page, bottom bar"),
                                   tr("Top bar; left, main and right; bottom bar"),
                                   tr("Left, main and right over a bottom bar")};
    auto *grid = new QGridLayout;
    auto *intro = new QLabel(tr("Choose the template that meets your needs."), this);
    paintAsLabel(intro);
    // The intro spans all four columns of row 0; the pictures fill rows 1 and 2 below it.
    grid->addWidget(intro, 0, 0, 1, 4);
    m_choices = new QButtonGroup(this);
    for (int i = 0; i < FrameTemplateCount; ++i) {
        auto *button = new QRadioButton(tr("&%1").arg(i + 1), this);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        button->setToolTip(descriptions.at(i));
        button->setAccessibleDescription(descriptions.at(i));
        // Group ids are the template numbers, so checkedId can be passed straight to
        // frameTemplate.
        m_choices->addButton(button, i + 1);
        auto *picture = new LayoutPicture(layoutPanels().at(i), button, this);
        picture->setToolTip(descriptions.at(i));
        auto *cell = new QVBoxLayout;
        cell->addWidget(picture);
        cell->addWidget(button, 0, Qt::AlignHCenter);
        // Four cells per row: template 6 (i = 5) goes to row 1 + 5 / 4 = 2, column 5 % 4 = 1.
        grid->addLayout(cell, 1 + i / 4, i % 4);
    }
    // Template 1 starts checked, so pressing OK at once inserts it.
    m_choices->button(1)->setChecked(true);
    setContent(grid);
}

int FrameTemplatesDialog::selectedTemplate() const
{
    // Stays within 1 to 8 here, since one button starts checked and clicks only move the check to
    // another button.
    return m_choices->checkedId();
}

void runFrameTemplatesDialog(ActiveDocument &document)
{
    FrameTemplatesDialog dialog(document.dialogParent());
    // A cancelled dialog inserts nothing.
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(frameTemplate(dialog.selectedTemplate()));
}
