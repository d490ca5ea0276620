#pragma once

#include <QDialog>
#include <QUrl>

class ActiveDocument;
class PageView;
class QCheckBox;
class QStackedLayout;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class Workspace;

// The template catalogue: a tree of templates by group, a browser view that previews the
// selected one, and OK to open it as new untitled documents.
class NewDocumentDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit NewDocumentDialog(QWidget *parent = nullptr);
    ~NewDocumentDialog() override;

    // The catalogue index of the selected node, or -1 when nothing is selected.
    int selectedIndex() const;
    void selectIndex(int index);
    // The address last sent to the preview; empty while nothing was previewed.
    QUrl previewedUrl() const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void previewSelection();
    void ensurePreviewView();

    QTreeWidget *m_tree = nullptr;
    QCheckBox *m_showPreview = nullptr;
    QWidget *m_previewHost = nullptr;
    QStackedLayout *m_previewLayout = nullptr;
    PageView *m_pageView = nullptr;         // the browser engine, when the program has one
    QTextBrowser *m_fallbackView = nullptr; // a plain view otherwise
    QList<QTreeWidgetItem *> m_items;       // in catalogue order
    QUrl m_previewed;
};

// Opens catalogue entry index as the user's OK does: one untitled window per file, in order.
// A file that cannot be read stops there with "Cannot open file <path>"; windows opened
// before it stay. Groups open nothing.
void openTemplate(Workspace &workspace, int index);
void runNewDocumentDialog(ActiveDocument &doc);
