#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

#include "document/pagekind.h"

class QComboBox;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QWidget;
class DocumentWindow;

// The completion pop-ups of one document window: tag names after "<", closing tags after
// "/" typed in the tag list, attributes on Ctrl+A and a quoted colour value after the "=" of
// a colour attribute or on Ctrl+R. Each pop-up is a hidden child of the window, shown just
// below the caret, and hides itself as soon as it loses the focus.
class CodeCompletion : public QObject
{
    Q_OBJECT

  public:
    // The pop-ups are made the first time they are wanted: a window that is never typed in
    // has no use for them.
    QListWidget *tagList() const { return makePopups(), m_tagList; }
    QListWidget *closingTagList() const { return makePopups(), m_closingTagList; }
    QListWidget *attributeList() const { return makePopups(), m_attributeList; }
    QComboBox *colourBox() const { return makePopups(), m_colourBox; }
    explicit CodeCompletion(DocumentWindow *form);

    struct BoxColour {
        const char *name;
        QRgb rgb;
    };

    // The entries, in the order the lists show them.
    // In an HTML5 page: the living standard's elements and attributes in lower case, and the
    // "data-" and "aria-" prefixes.
    static QStringList tagEntries(PageKind kind = PageKind::Classic);
    static QStringList closingTagEntries(PageKind kind = PageKind::Classic);
    static QStringList attributeEntries(PageKind kind = PageKind::Classic);
    static QList<BoxColour> boxColours();
    // The attribute names after whose "=" the colour box opens, lower case.
    static QStringList colourAttributes();
    // What the colour box writes for a colour: "\"#RRGGBB\"".
    static QString colourValue(const QColor &colour);

    void showColourBox();

    // Switches the pop-ups that typing opens; Ctrl+A and Ctrl+R always work.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void editorKeyPressed(QKeyEvent *event);
    void editorKeyDown(QKeyEvent *event);
    bool listKeyPress(QListWidget *list, QKeyEvent *event);
    void listChosen(QListWidget *list);
    void tagSlashTyped();
    void colourBoxKeyDown();

    void makePopups() const;
    void makePopupsNow();
    QListWidget *makeList(const char *name, const QStringList &entries);
    // Places a pop-up below the caret line (offset from the caret point), shows and focuses it.
    void showPopup(QWidget *popup, int dx, int dy);
    // Hides a pop-up and gives the focus back to the editor.
    void closePopup(QWidget *popup);
    bool insertSelectedEntry(QListWidget *list);
    // Fills the lists for the page's kind when it changed since they were last filled.
    void followPageKind();

    DocumentWindow *m_form;
    bool m_enabled = true;

  private:
    QListWidget *m_tagList = nullptr;
    QListWidget *m_closingTagList = nullptr;
    QListWidget *m_attributeList = nullptr;
    QComboBox *m_colourBox = nullptr;
    PageKind m_listsKind = PageKind::Classic;
};
