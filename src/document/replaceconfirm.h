#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TEditForm;

// Asks before replacing an occurrence that the replace dialog's Find Next has selected.
// Its buttons act on the active document window (the owner while none is active).
class Treplacefrm : public QDialog
{
    Q_OBJECT

public:
    explicit Treplacefrm(TEditForm *owner);

    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr; // Replace
    QPushButton *Button2 = nullptr; // Replace all
    QPushButton *Button3 = nullptr; // Cancel

    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    TEditForm *target() const;

    TEditForm *m_owner;
};
