/*
 * Brings a file's editor window to the front and places its caret and selection. openWindowOf
 * compares canonical paths, so two spellings of one file find the same window. showPlace reuses
 * that window and activates its MDI subwindow, or else has the workspace open the file, then
 * clamps the line and column to the text.
 */
#include "showplace.h"

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{
QString samePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so the cleaned absolute path is
    // compared in that case.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
} // namespace

DocumentWindow *openWindowOf(Workspace &workspace, const QString &path)
{
    const QString wanted = samePath(path);
    for (DocumentWindow *doc : workspace.documentsByFocus()) {
        if (!doc->isUntitled() && samePath(doc->fileName()) == wanted)
            return doc;
    }
    return nullptr;
}

DocumentWindow *showPlace(Workspace &workspace, const QString &path, int line, int column, int length)
{
    DocumentWindow *doc = openWindowOf(workspace, path);
    if (doc) {
        if (QMdiSubWindow *sub = doc->subWindow(); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        doc = workspace.openDocument(path);
        if (!doc)
            return nullptr;
    }
    SourceEditor *e = doc->editor();
    const int lines = e->lines();
    const int l = qBound(0, line, qMax(0, lines - 1));
    const long lineStart =
        e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(l));
    // SCI_POSITIONFROMLINE gives a byte position, which posToChar turns into a character offset
    // before the column is added; the sum is capped at the text's length.
    const int offset = qMin(e->posToChar(int(lineStart)) + qMax(0, column), e->textLength());
    e->setCaretOffset(offset);
    // The selection is capped at what is left of the text after the caret.
    if (length > 0)
        e->setSelectionLength(qMin(length, e->textLength() - offset));
    e->ensureLineVisible(l);
    e->setFocus(Qt::OtherFocusReason);
    return doc;
}
