#pragma once

#include <QDialog>
#include <QObject>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class DocumentWindow;

// What the find and replace dialogs share: the search text and the options a search passes
// to the editor. The dialogs are modeless and keep their text and options while hidden.
class FindDialogBase : public QDialog
{
    Q_OBJECT

public:
    QString FindText() const;
    void setFindText(const QString &text);
    bool MatchCase() const;
    void setMatchCase(bool on);
    bool WholeWord() const;
    void setWholeWord(bool on);
    virtual bool Down() const = 0;

    // Shows the dialog (or brings it back to the front) with the search text ready to type over.
    void Execute();

    QLineEdit *FindEdit = nullptr;
    QCheckBox *WholeWordBox = nullptr;
    QCheckBox *MatchCaseBox = nullptr;
    QPushButton *FindNextButton = nullptr;
    QPushButton *CancelButton = nullptr;

signals:
    void OnFind();

protected:
    explicit FindDialogBase(QWidget *parent);
    void buildOptions();
    void updateButtons();
};

// The find dialog: search text, whole word, match case and the direction.
class FindDialog : public FindDialogBase
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent);
    bool Down() const override;
    void setDown(bool down);

    QRadioButton *UpButton = nullptr;
    QRadioButton *DownButton = nullptr;
};

// The replace dialog: search text, replacement, whole word and match case. It always
// searches down.
class ReplaceDialog : public FindDialogBase
{
    Q_OBJECT

public:
    explicit ReplaceDialog(QWidget *parent);
    bool Down() const override { return true; }
    QString ReplaceText() const;
    void setReplaceText(const QString &text);

    QLineEdit *ReplaceEdit = nullptr;
    QPushButton *ReplaceButton = nullptr;
    QPushButton *ReplaceAllButton = nullptr;

signals:
    // Replace (all false) or Replace All (all true).
    void OnReplace(bool all);
};

// The find and replace commands of one document window: "Find ...", "Find again" and
// "Replace ..." of its Edit menu, the two dialogs, and the replacing itself.
class FindReplace : public QObject
{
    Q_OBJECT

public:
    explicit FindReplace(DocumentWindow *form);

    FindDialog *FindDialog1 = nullptr;
    ReplaceDialog *ReplaceDialog1 = nullptr;

    void Rechercher1Click();
    void Rpter1Click();
    void Remplacer1Click();
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool all);
    // Replaces the next occurrence from the caret (the selected one after Find Next).
    void DoReplace();
    // Replaces every occurrence from the caret to the end of the text.
    void DoReplaceAll();

    static QString notFoundText(const QString &searchText);

private:
    void presetSearchText(FindDialogBase *dialog);
    bool search(const FindDialogBase *dialog);
    void dropForwardSelection();
    void notFound(const QString &searchText);
    void focusDocument();

    DocumentWindow *m_form;
};
