#pragma once

#include "document/pagekind.h"

#include <QString>

class QWidget;
class SourceEditor;
class Workspace;

// All that a dialog or library window may do to "the active document". It is resolved afresh
// at every call, never remembered, so a window that outlives a document never writes into
// the wrong one. Every call is harmless while no document is open.
class ActiveDocument
{
  public:
    explicit ActiveDocument(Workspace &workspace) : m_workspace(workspace) {}

    bool isOpen() const;
    // The document's full path, or the untitled marker "Untitled" until its first Save As.
    QString fileName() const;
    bool isUntitled() const;
    // The page's kind, which decides the markup the commands write; Classic while none is open.
    PageKind pageKind() const;
    QString selectedText() const;
    int caretOffset() const;
    // Moves the caret to start (clamped) and selects length characters forward from it.
    void select(int start, int length);
    // The text takes the selection's place (or goes in at the caret); the caret ends after it;
    // one undo step.
    void replaceSelection(const QString &text);
    // open + selection + close, the same text selected again inside the tags; one undo step.
    void wrapSelection(const QString &open, const QString &close);
    // The whole text, line breaks as CR LF.
    QString text() const;
    // length characters from offset give way to text as one undo step; only the part that
    // differs is touched, and the caret keeps its place in the text around it. Nothing happens
    // when the text is already there.
    void replaceRange(int offset, int length, const QString &text);
    // The document's Save command; false when nothing was written (cancelled or failed).
    bool save();
    // The window that owns dialogs opened for this document (the frame).
    QWidget *dialogParent() const;

    Workspace &workspace() const { return m_workspace; }

  private:
    SourceEditor *editor() const; // the only place that reaches the editor
    Workspace &m_workspace;
};
