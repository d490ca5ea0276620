#pragma once

#include <QList>
#include <QObject>
#include <QString>

class DocumentWindow;
class HtmlHighlighter;
class QWidget;

// What a workspace announces to the windows that stay open beside the documents.
class WorkspaceEvents : public QObject
{
    Q_OBJECT

  signals:
    // Another document, or none, may be the active one now.
    void activeDocumentChanged();
};

// What the document layer and the windows above it may ask of the frame that hosts the
// documents. The frame implements it; nothing below the shell knows the frame itself.
class Workspace
{
  public:
    virtual ~Workspace() = default;
    // nullptr while no document is open.
    virtual DocumentWindow *activeDocument() const = 0;
    // Most recently focused first.
    virtual QList<DocumentWindow *> documentsByFocus() const = 0;
    // A new untitled window with the standard text, in the tab bar.
    virtual DocumentWindow *newDocument() = 0;
    // The open-document steps; nullptr when the file could not be read (already reported).
    virtual DocumentWindow *openDocument(const QString &path) = 0;
    virtual void saveAll() = 0;
    virtual void closeAll() = 0;
    virtual void addRecentFile(const QString &path) = 0;
    virtual QWidget *dialogParent() const = 0;
    // The highlighter the documents share, whose styles are the palette in force; nullptr
    // where there is none.
    virtual HtmlHighlighter *highlighter() const { return nullptr; }
    // The editor settings were rewritten: open documents take up the highlighting mode.
    virtual void editorSettingsChanged() {}

    WorkspaceEvents &events() { return m_events; }

  private:
    WorkspaceEvents m_events;
};
