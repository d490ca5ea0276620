#pragma once

#include <QDialog>
#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class BusyProgress;
class DocumentWindow;
class RegexSearch;

// What the find and replace dialogs share: the search text and the options a search passes
// to the editor. The dialogs are modeless and keep their text and options while hidden.
class FindDialogBase : public QDialog
{
    Q_OBJECT

  public:
    QLineEdit *findEdit() const { return m_findEdit; }
    QCheckBox *wholeWordBox() const { return m_wholeWordBox; }
    QCheckBox *matchCaseBox() const { return m_matchCaseBox; }
    QPushButton *findNextButton() const { return m_findNextButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QString findText() const;
    void setFindText(const QString &text);
    bool matchCase() const;
    void setMatchCase(bool on);
    bool wholeWord() const;
    void setWholeWord(bool on);
    QCheckBox *regexBox() const { return m_regexBox; }
    QLabel *errorLabel() const { return m_errorLabel; }
    bool regularExpression() const;
    void setRegularExpression(bool on);
    virtual bool searchDown() const = 0;
    // Why the search cannot run as the fields stand (an invalid expression, a replacement
    // naming a group the expression lacks); empty when it can. Shown in the dialog.
    virtual QString fieldsError() const;

    // Shows the dialog (or brings it back to the front) with the search text ready to type over.
    void present();

  signals:
    void findNextClicked();

  protected:
    explicit FindDialogBase(QWidget *parent);
    void buildOptions();
    void updateButtons();

  protected:
    QLineEdit *m_findEdit = nullptr;
    QCheckBox *m_wholeWordBox = nullptr;
    QCheckBox *m_matchCaseBox = nullptr;
    QCheckBox *m_regexBox = nullptr;
    QLabel *m_errorLabel = nullptr;
    QPushButton *m_findNextButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

// The find dialog: search text, whole word, match case and the direction.
class FindDialog : public FindDialogBase
{
    Q_OBJECT

  public:
    QRadioButton *upButton() const { return m_upButton; }
    QRadioButton *downButton() const { return m_downButton; }
    explicit FindDialog(QWidget *parent);
    bool searchDown() const override;
    void setSearchDown(bool down);

  private:
    QRadioButton *m_upButton = nullptr;
    QRadioButton *m_downButton = nullptr;
};

// The replace dialog: search text, replacement, whole word and match case. It always
// searches down.
class ReplaceDialog : public FindDialogBase
{
    Q_OBJECT

  public:
    QLineEdit *replaceEdit() const { return m_replaceEdit; }
    QPushButton *replaceButton() const { return m_replaceButton; }
    QPushButton *replaceAllButton() const { return m_replaceAllButton; }
    explicit ReplaceDialog(QWidget *parent);
    bool searchDown() const override { return true; }
    QString replaceText() const;
    void setReplaceText(const QString &text);
    QString fieldsError() const override;

  signals:
    // Replace (all false) or Replace All (all true).
    void replaceClicked(bool all);

  private:
    QLineEdit *m_replaceEdit = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_replaceAllButton = nullptr;
};

// The find and replace commands of one document window: "Find ...", "Find again" and
// "Replace ..." of its Edit menu, the two dialogs, and the replacing itself.
class FindReplace : public QObject
{
    Q_OBJECT

  public:
    FindDialog *findDialog() const { return m_findDialog; }
    ReplaceDialog *replaceDialog() const { return m_replaceDialog; }
    explicit FindReplace(DocumentWindow *form);

    void findFromMenu();
    void findAgain();
    void replaceFromMenu();
    // Find Next of the find dialog; also "Find again".
    void findNext();
    // Find Next of the replace dialog: asks before replacing.
    void findNextToReplace();
    void replaceFromDialog(bool all);
    // Replaces the next occurrence from the caret (the selected one after Find Next).
    void replaceOne();
    // Replaces every occurrence from the caret to the end of the text, as one undo step.
    void replaceAll();

    static QString notFoundText(const QString &searchText);

  private:
    void presetSearchText(FindDialogBase *dialog);
    // False, with the dialog shown where its error can be read, when its fields cannot be
    // searched with.
    bool fieldsUsable(FindDialogBase *dialog);
    RegexSearch regexSearch(const FindDialogBase *dialog) const;
    bool search(const FindDialogBase *dialog, BusyProgress *busy);
    static QString searchingLabel(const QString &searchText);
    void dropForwardSelection();
    void notFound(const QString &searchText);
    void focusDocument();

    DocumentWindow *m_form;

  private:
    FindDialog *m_findDialog = nullptr;
    ReplaceDialog *m_replaceDialog = nullptr;
};
