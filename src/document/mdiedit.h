#pragma once

#include "textcodec.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class QAction;
class QMdiSubWindow;
class QMenu;
class QTabWidget;
class TCodeCompletion;
class TFindReplace;
class TPlusMemo;
class Tframeform;

// One open document: the editor on its "Edit" tab, its own "&File" and "E&dit" menus that
// the frame shows while this window is active, and the document's file name and format.
class TEditForm : public QWidget
{
    Q_OBJECT

public:
    // The untitled marker: the file name of a document never saved.
    static const QString Untitled;

    explicit TEditForm(Tframeform *frame, QWidget *parent = nullptr);
    ~TEditForm() override;

    TPlusMemo *Editor = nullptr;
    QString FileName;
    TextFormat format() const { return m_format; }

    QMenu *FileMenu = nullptr;
    QMenu *EditMenu = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // "&File"
    QAction *Nouveau1 = nullptr;
    QAction *Assistant1 = nullptr;
    QAction *Nouveaudocumentstandard1 = nullptr;
    QAction *Ouvrir1 = nullptr;
    QAction *FileSaveItem = nullptr;
    QAction *FileSaveAsitem = nullptr;
    QAction *Sauvegardertout1 = nullptr;
    QAction *Fermer1 = nullptr;
    QAction *Fermertout1 = nullptr;
    QAction *Configurerlimprimante1 = nullptr;
    QAction *FilePrintSetupItem = nullptr;
    QAction *FileExitItem = nullptr;
    // "E&dit"
    QAction *EditUndoItem = nullptr;
    QAction *redoitem = nullptr;
    QAction *EditCutItem = nullptr;
    QAction *EditCopyItem = nullptr;
    QAction *EditPasteItem = nullptr;
    QAction *Supprimer1 = nullptr;
    QAction *Slectionnertout1 = nullptr;
    QAction *Rechercher1 = nullptr;
    QAction *Rpter1 = nullptr;
    QAction *Remplacer1 = nullptr;
    QAction *rephtmlcaracitem = nullptr;
    // Editor pop-up
    QAction *Cut2 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste2 = nullptr;
    QAction *Supprimer2 = nullptr;
    QAction *Slectionnertout2 = nullptr;

    // Find and replace with their dialogs (findreplace.h), the completion pop-ups (completion.h).
    TFindReplace *FindReplace = nullptr;
    TCodeCompletion *Completion = nullptr;

    // Reads the file into the editor; false (with *error set) when it cannot be read.
    bool loadFile(const QString &path, QString *error);
    bool isUntitled() const { return FileName == Untitled; }

    // The sub-window that holds this document in the frame.
    QMdiSubWindow *subWindow() const { return m_sub; }
    void setSubWindow(QMdiSubWindow *sub) { m_sub = sub; }

    // Save; false when the document is still not written (cancelled or failed).
    bool FileSaveItemClick();
    bool FileSaveAsitemClick();
    void Fermer1Click();
    void Sauvegardertout1Click();
    void Fermertout1Click();
    void EditUndoItemClick();
    void redoitemClick();
    void EditCutItemClick();
    void EditCopyItemClick();
    void EditPasteItemClick();
    void Supprimer1Click();
    void Slectionnertout1Click();

    // The close question; true when the window may close.
    bool FormCloseQuery();
    // What a window does once its close goes ahead, and when it goes away.
    void FormClose();
    void FormDestroy();
    void FormActivate();

    void setModifiedDisplay(bool modified);
    void ReadFont();
    void UpdateMenuItems();
    void enablebtns();
    void disablebtns();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void EditorChange();
    void EditorSelMove();
    void EditorKeyDown(QKeyEvent *event);
    bool saveTo(const QString &path);

    Tframeform *m_frame;
    QPointer<QMdiSubWindow> m_sub;
    QTabWidget *PageControl1 = nullptr;
    TextFormat m_format;
    bool m_destroyed = false;
};
