#pragma once

#include <QDialog>
#include <QString>

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLayout;
class QPushButton;

// The base of every element dialog: caption, a form for the fields, OK / Cancel / Help.
// Enter is OK, Escape and the close box are Cancel; Help (only when a page is given) opens the
// dialog's help page and leaves the dialog open. The window takes the size its layout asks for
// and keeps it, so no label is cut in any font or language.
class ElementDialog : public QDialog
{
    Q_OBJECT
  public:
    ElementDialog(const QString &caption, const QString &helpPage, QWidget *parent = nullptr);

    // Where plain fields go: form()->addRow(label(tr("&Name:"), edit), edit).
    QFormLayout *form() const { return m_form; }
    // A label in the dialogs' maroon, with its buddy set so its accelerator reaches the field.
    QLabel *label(const QString &text, QWidget *buddy);
    // For fields that are not a plain form: placed below the form (which may stay empty),
    // above the buttons.
    void setContent(QLayout *layout);

    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; } // nullptr when the dialog has no page
    QString helpPage() const { return m_helpPage; }

    // The maroon of the dialogs' labels.
    static QColor labelColor();
    // Gives any label (explanations, group captions) the dialogs' label colour.
    static void paintAsLabel(QWidget *widget);

    void setVisible(bool visible) override;

  public slots:
    // Number fields take what was typed into them before the dialog is read.
    void accept() override;

  private:
    QString m_helpPage;
    QBoxLayout *m_main = nullptr;
    QFormLayout *m_form = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
    QWidget *m_buttonBox = nullptr;
};
