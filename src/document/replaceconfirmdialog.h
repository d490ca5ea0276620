#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class DocumentWindow;

// Asks before replacing an occurrence that the replace dialog's Find Next has selected.
// Its buttons act on the active document window (the owner while none is active).
class ReplaceConfirmDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReplaceConfirmDialog(DocumentWindow *owner);

    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr; // Replace
    QPushButton *Button2 = nullptr; // Replace all
    QPushButton *Button3 = nullptr; // Cancel

    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    DocumentWindow *target() const;

    DocumentWindow *m_owner;
};
