#pragma once

#include <QDialog>

class ActiveDocument;
class AppletMenu;
class QPlainTextEdit;

// The predefined applets: a column of names acting as a menu; a click shows the applet's
// description above and the markup that embeds it below, where the user may change the
// parameter values before OK inserts it.
class AppletLibraryDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit AppletLibraryDialog(QWidget *parent = nullptr);

    // The lower box's whole text as it stands, with CR LF breaks: what OK inserts.
    QString markup() const;
    // Shows an applet's texts as a click on its name does; index counts across the headings.
    void chooseApplet(int index);

  private:
    void showHelp();

    AppletMenu *m_menu;
    QPlainTextEdit *m_description;
    QPlainTextEdit *m_markup;
};

// Insert, Multimedia, "Predefined JAVA applet ...": runs the dialog and, on OK, puts the lower
// box's text in place of the active document's selection.
void runAppletLibraryDialog(ActiveDocument &document);
