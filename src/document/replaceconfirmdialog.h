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
    QLabel *questionLabel() const { return m_questionLabel; }
    QPushButton *replaceButton() const { return m_replaceButton; }
    QPushButton *replaceAllButton() const { return m_replaceAllButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    explicit ReplaceConfirmDialog(DocumentWindow *owner);

    // Replace, Replace all and Cancel.
    void replace();
    void replaceAll();
    void cancel();

  private:
    DocumentWindow *target() const;

    DocumentWindow *m_owner;

  private:
    QLabel *m_questionLabel = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_replaceAllButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
