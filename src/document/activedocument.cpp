/*
 * Each call looks up the workspace's active document window and its editor afresh. When there is
 * none, it does nothing or returns an empty or default value. Most calls pass straight through to
 * the editor. replaceRange narrows a replacement to the part that really differs and then puts the
 * caret back, calling caretInRewrite when the caret sat inside that part.
 */
#include "document/activedocument.h"

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/tagcommands.h"
#include "document/workspace.h"

SourceEditor *ActiveDocument::editor() const
{
    DocumentWindow *doc = m_workspace.activeDocument();
    return doc ? doc->editor() : nullptr;
}

bool ActiveDocument::isOpen() const
{
    return m_workspace.activeDocument() != nullptr;
}

QString ActiveDocument::fileName() const
{
    DocumentWindow *doc = m_workspace.activeDocument();
    return doc ? doc->fileName() : QString();
}

bool ActiveDocument::isUntitled() const
{
    DocumentWindow *doc = m_workspace.activeDocument();
    return doc && doc->isUntitled();
}

PageKind ActiveDocument::pageKind() const
{
    DocumentWindow *doc = m_workspace.activeDocument();
    return doc ? doc->pageKind() : PageKind::Classic;
}

QString ActiveDocument::selectedText() const
{
    SourceEditor *e = editor();
    return e ? e->selectionText() : QString();
}

int ActiveDocument::caretOffset() const
{
    SourceEditor *e = editor();
    return e ? e->caretOffset() : 0;
}

void ActiveDocument::select(int start, int length)
{
    if (SourceEditor *e = editor()) {
        e->setCaretOffset(start);
        e->setSelectionLength(length);
    }
}

void ActiveDocument::replaceSelection(const QString &text)
{
    if (SourceEditor *e = editor())
        e->replaceSelection(text);
}

void ActiveDocument::wrapSelection(const QString &open, const QString &close)
{
    if (SourceEditor *e = editor())
        TagCommands::wrapSelection(*e, open, close);
}

QString ActiveDocument::text() const
{
    SourceEditor *e = editor();
    return e ? e->wholeText() : QString();
}

namespace
{

bool isTagEdge(QChar c)
{
    return c == QLatin1Char('<') || c == QLatin1Char('>');
}

// Where the caret goes when the text around it is rewritten (attributes of several tags of a
// table, say): when the text keeps its tags, in the same piece between tag edges, as far from
// that piece's start as it was (at most its end); otherwise where it was.
int caretInRewrite(QStringView old, QStringView now, int caret)
{
    // Whatever happens, the caret is clamped to the new text's length.
    const int fallback = int(qMin<qsizetype>(caret, now.size()));
    // Pieces are bounded by '<' and '>' together, so a mapping is tried only when both counts
    // match.
    if (old.count(QLatin1Char('<')) != now.count(QLatin1Char('<')) ||
        old.count(QLatin1Char('>')) != now.count(QLatin1Char('>')))
        return fallback;
    qsizetype edges = 0, oldPiece = 0;
    // Counts the edges before the caret and notes where the caret's piece starts. For old
    // "<a>xy<b>" with caret 5, edges is 2, oldPiece is 3, and the caret lies 2 into its piece.
    for (qsizetype i = 0; i < caret; ++i)
        if (isTagEdge(old[i])) {
            ++edges;
            oldPiece = i + 1;
        }
    qsizetype nowPiece = 0;
    // Walks the new text to the same edge. With now "<a class=q>xyz<b>", the second edge is at 10,
    // so nowPiece is 11; nowEnd stops at 14, and the result is min(11 + 2, 14) = 13.
    for (qsizetype i = 0; edges > 0; ++i)
        if (isTagEdge(now[i])) {
            --edges;
            nowPiece = i + 1;
        }
    qsizetype nowEnd = nowPiece;
    while (nowEnd < now.size() && !isTagEdge(now[nowEnd]))
        ++nowEnd;
    return int(qMin(nowPiece + (caret - oldPiece), nowEnd));
}

} // namespace

void ActiveDocument::replaceRange(int offset, int length, const QString &text)
{
    SourceEditor *e = editor();
    if (!e)
        return;
    const QString old = e->wholeText().mid(offset, length);
    // Only the changed middle is replaced, so the rest keeps its place for undo and marks.
    int head = 0;
    // head is the common prefix. tail is the common suffix, capped at shortest - head so the two
    // never overlap. For old "abc" and text "abXc", head is 2 and tail is 1, so nothing is removed
    // and "X" goes in at offset + 2.
    const int shortest = int(qMin(old.size(), text.size()));
    while (head < shortest && old[head] == text[head])
        ++head;
    int tail = 0;
    while (tail < shortest - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    // Identical text: no edit, and so no undo step.
    if (head == old.size() && head == text.size())
        return;
    const int from = offset + head;
    const int removed = int(old.size()) - head - tail;
    const QString inserted = text.mid(head, text.size() - head - tail);
    // The caret is read before the edit, since replacing text in the editor can move it.
    const int caret = e->caretOffset();
    e->replaceRange(from, removed, inserted);
    const int delta = int(inserted.size()) - removed;
    // A caret before the change stays, and one after it shifts by delta. One inside the old middle
    // is mapped by caretInRewrite, relative to from.
    if (caret <= from)
        e->setCaretOffset(caret);
    else if (caret >= from + removed)
        e->setCaretOffset(caret + delta);
    else
        e->setCaretOffset(from + caretInRewrite(QStringView(old).mid(head, removed), inserted, caret - from));
}

bool ActiveDocument::save()
{
    DocumentWindow *doc = m_workspace.activeDocument();
    // False as well when no document is open.
    return doc && doc->save();
}

QWidget *ActiveDocument::dialogParent() const
{
    return m_workspace.dialogParent();
}
