// The program in French: every text of the frame and of each window in French, and the markup
// every command writes the same, byte for byte, in French and in English.
#include "dialogfixture.h"
#include "frenchcatalogue.h"

#include "core/commands.h"
#include "dialogs/dialogcommands.h"
#include "document/tagcommands.h"
#include "library/librarycommands.h"
#include "newdoc/newdoccommands.h"
#include "preferences/preferencescommands.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

namespace
{

// Names and codes that read the same in every language.
bool neutral(const QString &text)
{
    static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
    // Element names and other upper-case codes: "TR", "H1", "UTF-8", "CR LF", "HTML5".
    static const QRegularExpression codes(QStringLiteral("^[\\p{Lu}0-9 +\\-./()]+$"));
    // Element names as the buttons show them ("Br", "Pre", "sub", "css"), file names.
    // Colours as the swatches name them, applet names as the library lists them.
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-F]{6}$"));
    static const QRegularExpression applet(QStringLiteral("^- [A-Za-z0-9 ]+$"));
    if (colour.match(text).hasMatch() || applet.match(text).hasMatch())
        return true;
    static const QRegularExpression tags(QStringLiteral("^(Br|Pre|sub|css|\\S+\\.(html?|css|js|txt))$"));
    static const QSet<QString> names{QStringLiteral("HTML Quillmere"),
                                     QStringLiteral("JavaScript"),
                                     QStringLiteral("Netscape Navigator"),
                                     QStringLiteral("Internet Explorer"),
                                     QStringLiteral("Windows-1252"),
                                     QStringLiteral("OnMouseOver"),
                                     QStringLiteral("English"),
                                     QStringLiteral("Français"),
                                     QStringLiteral("AaFfKkQqTtWw")};
    // The frame's title: the program's name, then the document's file name.
    if (text.startsWith(QLatin1String("HTML Quillmere")))
        return true;
    return noWords.match(text).hasMatch() || codes.match(text).hasMatch() || tags.match(text).hasMatch() ||
           names.contains(text);
}

// Collects the texts of windows that the French catalogue does not account for.
class TextWalk
{
  public:
    explicit TextWalk(const FrenchTexts &french) : m_french(french) {}

    void check(const QString &where, const QString &raw)
    {
        QString text = raw;
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text = shownText(text);
        if (text.isEmpty())
            return;
        seen.insert(text);
        if (neutral(text) || m_french.contains(text))
            return;
        // A label may show a text of several lines, each a text of its own.
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.size() > 1) {
            bool each = true;
            for (const QString &line : lines)
                each = each && (neutral(line.trimmed()) || m_french.contains(line.trimmed()));
            if (each)
                return;
        }
        const QString entry = where + QStringLiteral(": \"") + text + QLatin1Char('"');
        if (!untranslated.contains(entry))
            untranslated << entry;
    }

    void action(const QString &where, QAction *a)
    {
        if (a->isSeparator())
            return;
        // The window menu of a document's frame is Qt's own, translated by Qt.
        if (auto *menu = qobject_cast<QMenu *>(a->parent()))
            if (auto *sub = qobject_cast<QMdiSubWindow *>(menu->parent()); sub && sub->systemMenu() == menu)
                return;
        const QString name = where + QLatin1Char('/') + a->objectName();
        check(name, a->text());
        if (a->toolTip() != shownText(a->text()))
            check(name + QStringLiteral(" tool tip"), a->toolTip());
        check(name + QStringLiteral(" status tip"), a->statusTip());
        if (QMenu *menu = a->menu())
            check(name + QStringLiteral(" menu"), menu->title());
    }

    void window(const QString &where, QWidget *root)
    {
        check(where + QStringLiteral(" title"), root->windowTitle());
        for (QAction *a : root->findChildren<QAction *>())
            action(where, a);
        for (QWidget *w : root->findChildren<QWidget *>()) {
            // The editor's text, the file explorer's files and the preview are the user's own.
            const bool ownItems = qobject_cast<QTreeWidget *>(w) || qobject_cast<QListWidget *>(w);
            if (qobject_cast<QsciScintilla *>(w) || (w->inherits("QAbstractItemView") && !ownItems))
                continue;
            // The system's own name for itself.
            if (w->objectName() == QLatin1String("OS") && w->window()->inherits("AboutBox"))
                continue;
            const QString name =
                where + QLatin1Char('/') +
                (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
            check(name + QStringLiteral(" tool tip"), w->toolTip());
            check(name + QStringLiteral(" status tip"), w->statusTip());
            if (auto *l = qobject_cast<QLabel *>(w))
                check(name, l->text());
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                check(name, b->text());
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                check(name, g->title());
            else if (auto *t = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < t->count(); ++i)
                    check(name + QStringLiteral(" tab"), t->tabText(i));
            } else if (auto *d = qobject_cast<QDockWidget *>(w))
                check(name, d->windowTitle());
            else if (auto *tb = qobject_cast<QToolBar *>(w))
                check(name, tb->windowTitle());
            else if (auto *m = qobject_cast<QMenu *>(w))
                check(name, m->title());
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                check(name + QStringLiteral(" placeholder"), e->placeholderText());
            else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    check(name + QStringLiteral(" header"), tree->headerItem()->text(c));
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    for (int c = 0; c < tree->columnCount(); ++c)
                        check(name + QStringLiteral(" item"), (*it)->text(c));
            } else if (auto *list = qobject_cast<QListWidget *>(w)) {
                for (int i = 0; i < list->count(); ++i)
                    check(name + QStringLiteral(" item"), list->item(i)->text());
            }
        }
    }

    // Lists the texts shown untranslated; true when there is none.
    bool report() const
    {
        for (const QString &t : untranslated)
            qWarning("untranslated: %s", qPrintable(t));
        return untranslated.isEmpty();
    }

    QStringList untranslated;
    QSet<QString> seen;

  private:
    const FrenchTexts &m_french;
};

QString tsFile()
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/translations/quillmere_fr.ts");
}

// The object names of the frame's commands that open a window of their own.
QStringList windowCommands()
{
    QStringList names;
    for (const auto *table :
         {&dialogCommands(), &newDocumentCommands(), &libraryCommands(), &preferencesCommands()})
        for (const DialogCommand &c : *table)
            names << QLatin1String(c.menuItem ? c.menuItem : c.button);
    names << QLatin1String(Cmd::Find) << QLatin1String(Cmd::Replace) << QLatin1String(Cmd::GoToLine)
          << QLatin1String(Cmd::Open) << QLatin1String(Cmd::About) << QLatin1String(Cmd::EditTag)
          << QLatin1String(Cmd::FindInFiles) << QLatin1String(Cmd::ReplaceInFiles) << QLatin1String(Cmd::CheckSite);
    names.removeDuplicates();
    return names;
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

// Every dialog left as it opened but for one change per field, the same in both languages:
// every box ticked or cleared, the last choice of every list and of every group of radio
// buttons, "x" in every empty line.
void changeEveryField(QDialog *d)
{
    for (auto *c : d->findChildren<QCheckBox *>())
        if (c->isEnabled())
            c->click();
    for (auto *c : d->findChildren<QComboBox *>())
        if (c->isEnabled() && c->count() > 0)
            c->setCurrentIndex(c->count() - 1);
    QRadioButton *last = nullptr;
    for (auto *r : d->findChildren<QRadioButton *>())
        if (r->isEnabled())
            last = r;
    if (last)
        last->click();
    for (auto *e : d->findChildren<QLineEdit *>())
        if (e->isEnabled() && !e->isReadOnly() && e->text().isEmpty() &&
            !e->parent()->inherits("QAbstractSpinBox") && !e->parent()->inherits("QComboBox"))
            e->setText(QStringLiteral("x"));
}

// OK as the user presses it: the dialog's own OK button, else its accept.
int pressOk(QDialog *d)
{
    d->show();
    if (auto *ok = d->findChild<QAbstractButton *>(QStringLiteral("okButton")); ok && ok->isEnabled())
        ok->click();
    else
        d->accept();
    const int result = d->result();
    d->hide();
    return result;
}

// A command of the frame or of the document in front, by its object name.
QAction *command(const DocFixture &f, const QString &name)
{
    if (QAction *a = f.frame->action(name))
        return a;
    DocumentWindow *doc = f.frame->activeDocument();
    return doc ? doc->findChild<QAction *>(name) : nullptr;
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT
  private slots:
    void catalogueIsBuilt();
    void frameInFrench();
    void windowsInFrench();
    void messagesInFrench();
    void markupSameInBothLanguages_data();
    void markupSameInBothLanguages();
    void settingsSameInBothLanguages();
};

void TestTranslation::catalogueIsBuilt()
{
    FrenchTranslation french;
    QVERIFY2(french.loaded(), "quillmere_fr.qm is built beside the program");
    // A text of each layer comes out in French.
    QCOMPARE(QCoreApplication::translate("MainFrame", "Insert"), QStringLiteral("Insertion"));
    QCOMPARE(QCoreApplication::translate("DocumentWindow", "E&dit"), QStringLiteral("É&dition"));
    QCOMPARE(QCoreApplication::translate("ProblemsDock", "%n error(s)", nullptr, 2),
             QStringLiteral("2 erreurs"));
    QCOMPARE(QCoreApplication::translate("ProblemsDock", "%n error(s)", nullptr, 1),
             QStringLiteral("1 erreur"));
    // French typography: a no-break space before the colon, guillemets around what is quoted.
    QCOMPARE(QCoreApplication::translate("FindReplace", "Can not find string \"%1\"."),
             QStringLiteral("Impossible de trouver «\u00a0%1\u00a0»."));
    QCOMPARE(QCoreApplication::translate("TableDialog", "&Rows:"), QStringLiteral("&Lignes\u00a0:"));
    // Qt's own dialogs come translated too.
    QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:").startsWith(QStringLiteral("Voir dans")));
}

void TestTranslation::frameInFrench()
{
    const FrenchTexts texts(tsFile());
    QVERIFY(!texts.isEmpty());
    FrenchTranslation french;
    DocFixture f;
    f.trigger(Cmd::CheckPage); // brings up the problems window
    TextWalk walk(texts);
    walk.window(QStringLiteral("frame"), f.frame);
    for (int i = 0; i < 8; ++i)
        walk.check(QStringLiteral("status panel %1").arg(i), f.panel(i));
    // The document's own menus, shown in the frame while it is active.
    walk.window(QStringLiteral("document"), f.doc);
    QVERIFY(walk.seen.contains(QStringLiteral("Insertion")));
    QVERIFY(walk.seen.contains(QStringLiteral("Ligne\u00a0: 1    Col\u00a0: 1")));
    QVERIFY2(walk.report(), "texts shown in English, listed above");
}

void TestTranslation::windowsInFrench()
{
    const FrenchTexts texts(tsFile());
    FrenchTranslation french;
    DocFixture f;
    // A table tag under the caret, so that "Edit tag" opens the table dialog.
    f.setText(QStringLiteral("<TABLE BORDER=\"1\">\n</TABLE>\n"), 2);
    TextWalk walk(texts);
    for (const QString &name : windowCommands()) {
        QAction *a = command(f, name);
        QVERIFY2(a, qPrintable(name));
        const QSet<QWidget *> before = shownWindows();
        int modal = 0;
        f.env.prompts.dialogAnswers = {[&](QDialog *d) {
            ++modal;
            d->show();
            walk.window(name + QLatin1Char(' ') + QString::fromLatin1(d->metaObject()->className()), d);
            return int(QDialog::Rejected);
        }};
        // A window run straight by exec() rather than through the prompts.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++modal;
                walk.window(name + QLatin1Char(' ') + QString::fromLatin1(d->metaObject()->className()), d);
                d->reject();
            }
        });
        poll.start(50);
        a->setEnabled(true);
        a->trigger();
        poll.stop();
        // Windows that stay open beside the documents (find, replace, special characters).
        for (QWidget *w : shownWindows() - before) {
            ++modal;
            walk.window(name + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className()), w);
            w->close();
        }
        QVERIFY2(modal > 0, qPrintable(name + QStringLiteral(" opened no window")));
    }
    QVERIFY2(walk.report(), "texts shown in English, listed above");
}

void TestTranslation::messagesInFrench()
{
    const FrenchTexts texts(tsFile());
    FrenchTranslation french;
    DocFixture f;
    f.setText(QStringLiteral("<P>caf\u00e9</P>\n"));
    f.ed->setModified(true);
    // A question (convert special characters), then the close question of a changed page.
    command(f, QLatin1String(Cmd::ConvertSpecialCharacters))->trigger();
    f.env.prompts.questionAnswers = {QMessageBox::Cancel};
    f.doc->close();
    QVERIFY(f.env.prompts.questions.size() >= 2);
    TextWalk walk(texts);
    for (const QString &q : std::as_const(f.env.prompts.questions))
        walk.check(QStringLiteral("question"), q);
    QVERIFY2(walk.report(), "texts shown in English, listed above");
    QVERIFY2(f.env.prompts.questions.last().contains(QStringLiteral("Enregistrer les modifications de")),
             qPrintable(f.env.prompts.questions.last()));
}

void TestTranslation::markupSameInBothLanguages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("html5");
    QTest::addColumn<bool>("changed");
    QStringList commands;
    for (const TagCommands::WrapTag &t : TagCommands::wrapTags())
        commands << QLatin1String(t.button ? t.button : t.menuItem);
    for (const TagCommands::CaretCommand &c : TagCommands::caretCommands())
        commands << QLatin1String(c.button ? c.button : c.menuItem);
    for (const auto *table : {&dialogCommands(), &newDocumentCommands(), &libraryCommands()})
        for (const DialogCommand &c : *table)
            commands << QLatin1String(c.menuItem ? c.menuItem : c.button);
    commands << QLatin1String(Cmd::NewStandard);
    commands.removeDuplicates();
    for (const QString &c : std::as_const(commands))
        for (bool html5 : {false, true})
            for (bool changed : {false, true})
                QTest::addRow("%s %s %s", qPrintable(c), html5 ? "html5" : "classic",
                              changed ? "changed" : "as opened")
                    << c << html5 << changed;
}

void TestTranslation::markupSameInBothLanguages()
{
    QFETCH(QString, name);
    QFETCH(bool, html5);
    QFETCH(bool, changed);
    const QString page =
        (html5 ? QStringLiteral("<!DOCTYPE html>\n<html><body>\n") : QStringLiteral("<HTML><BODY>\n")) +
        QStringLiteral("<P>un mot</P>\n</body></html>\n");
    // The same steps in each language, on a fresh frame: the text of the document in front.
    const auto run = [&] {
        DocFixture f;
        f.setText(page, page.indexOf(QStringLiteral("mot")), 3);
        f.env.prompts.dialogAnswers = {[changed](QDialog *d) {
            d->show();
            if (changed)
                changeEveryField(d);
            return pressOk(d);
        }};
        f.env.prompts.questionAnswers = {QMessageBox::No, QMessageBox::No};
        QAction *a = ::command(f, name);
        if (!a)
            qFatal("no command %s", qPrintable(name));
        a->trigger();
        // The special characters window inserts with its own button and stays open.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != f.frame && w->inherits("QWidget") && w->isWindow()) {
                if (auto *insert = w->findChild<QAbstractButton *>(QStringLiteral("BitBtn1")))
                    insert->click();
                w->close();
            }
        return f.frame->activeDocument() ? f.frame->activeDocument()->editor()->wholeText() : QString();
    };
    const QString english = run();
    QString french;
    {
        FrenchTranslation fr;
        QVERIFY(fr.loaded());
        french = run();
    }
    QCOMPARE(french, english);
}

void TestTranslation::settingsSameInBothLanguages()
{
    // The preferences confirmed with every field changed: the settings file gets the same keys
    // and values whatever the language of the dialog.
    const auto run = [] {
        FrameFixture f;
        f.env.prompts.dialogAnswers = {[](QDialog *d) {
            d->show();
            changeEveryField(d);
            return pressOk(d);
        }};
        f.frame->action(QLatin1String(Cmd::Preferences))->trigger();
        return f.env.readFile(f.env.settingsFile());
    };
    const QByteArray english = run();
    QVERIFY(english.contains("[editeur]"));
    FrenchTranslation french;
    QCOMPARE(run(), english);
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
