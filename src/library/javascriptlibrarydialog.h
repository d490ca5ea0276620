#pragma once

#include <QDialog>

class ActiveDocument;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The script library: a tree of ready-made scripts by category; choosing one shows its text,
// which the user may edit before OK inserts it.
class JavaScriptLibraryDialog : public QDialog
{
    Q_OBJECT
  public:
    // The number that an item of the tree carries: a script's catalogue number, 0 for a category.
    static constexpr int NumberRole = Qt::UserRole + 1;

    explicit JavaScriptLibraryDialog(QWidget *parent = nullptr);

    // The text box's whole text as it stands, with CR LF breaks: what OK inserts.
    QString scriptText() const;
    // Selects the tree item of a catalogue number (0 does nothing), as a click would.
    void chooseScript(int number);

  private:
    void itemChosen(QTreeWidgetItem *item);
    void showHelp();

    QTreeWidget *m_tree;
    QPlainTextEdit *m_text;
};

// Insert, Multimedia, "Javascripts ...": runs the dialog and, on OK, puts the text box's text
// in place of the active document's selection.
void runJavaScriptLibraryDialog(ActiveDocument &document);
