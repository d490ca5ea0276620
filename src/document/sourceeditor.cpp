#include "document/sourceeditor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace
{
// Added to Scintilla after the QScintilla headers were cut for some releases.
#ifndef SCI_LINEFROMINDEXPOSITION
constexpr unsigned SCI_LINEFROMINDEXPOSITION_ = 2713;
#else
constexpr unsigned SCI_LINEFROMINDEXPOSITION_ = SCI_LINEFROMINDEXPOSITION;
#endif
constexpr long kUtf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// One pass, and no copy when every break is already CR LF: QString::replace with a longer
// or shorter text moves the tail again and again, minutes for a million-line fragment.
QString normalizeBreaks(const QString &text)
{
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *p = begin;
    for (; p < end; ++p) {
        if (*p == QLatin1Char('\r') && p + 1 < end && p[1] == QLatin1Char('\n'))
            ++p;
        else if (*p == QLatin1Char('\r') || *p == QLatin1Char('\n'))
            break;
    }
    if (p == end)
        return text;
    QString t;
    t.reserve(text.size() + (end - p) / 8 + 16);
    t.append(begin, p - begin);
    const QChar *run = p;
    for (; p < end; ++p) {
        if (*p != QLatin1Char('\r') && *p != QLatin1Char('\n'))
            continue;
        t.append(run, p - run);
        t.append(QLatin1String("\r\n"));
        if (*p == QLatin1Char('\r') && p + 1 < end && p[1] == QLatin1Char('\n'))
            ++p;
        run = p + 1;
    }
    t.append(run, end - run);
    return t;
}
// QScintilla's accessible text interface turns every caret move into a character count
// from the start of the text, a fifth of a second at the end of a 50 MB document. The
// editor gets it only while an assistive technology is listening; otherwise it is
// described as a plain editable widget.
QAccessibleInterface *plainEditorAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("SourceEditor") && object->isWidgetType() && !QAccessible::isActive())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
    return nullptr;
}

void installPlainEditorAccessible()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(plainEditorAccessible);
    }
}
} // namespace

SourceEditor::SourceEditor(QWidget *parent)
    : QsciScintilla(parent),
      m_options(Option::WrapCaret | Option::InsertKeyActive | Option::WideOverwriteCaret |
                Option::AutoScrollBars | Option::AutoIndent | Option::BackIndent),
      m_separators(QStringLiteral("\t \"#,.:;<=>")),
      m_textColor(Qt::black), // with the white paper, whatever colours the desktop theme has
      m_backColor(Qt::white)
{
    installPlainEditorAccessible();
    setUtf8(true);
    setEolMode(EolWindows);
    setEolVisibility(false);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    SendScintilla(SCI_SETMARGINLEFT, 0, 2L);
    for (int m = 0; m < 3; ++m)
        setMarginWidth(m, 0);
    setCaretWidth(2);
    setScrollWidthTracking(true);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    setWrapMode(WrapNone);

    m_font = QFont(QStringLiteral("Courier New"), 9);
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    applyStyleColours();
    setOptions(m_options);

    // Text notices come from the "before" modifications only: QScintilla answers each
    // insert or delete notice with an accessibility event whose offset it counts from the
    // start of the text, which costs a tenth of a second per key in a 20 MB document.
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
            textAboutToChange();
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        keepStreamSelection();
        checkSelMove();
    });
}

void SourceEditor::keepStreamSelection()
{
    // Every command here works on one run of text; a rectangular selection (Alt+drag,
    // Alt+Shift+arrows) becomes the run from its anchor to its caret.
    if (!SendScintilla(SCI_SELECTIONISRECTANGLE))
        return;
    const long anchor = SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR);
    const long caret = SendScintilla(SCI_GETRECTANGULARSELECTIONCARET);
    SendScintilla(SCI_SETSELECTIONMODE, static_cast<unsigned long>(SC_SEL_STREAM));
    SendScintilla(SCI_SETSEL, anchor, caret);
}

void SourceEditor::applyStyleColours()
{
    setFont(m_font);
    setColor(m_textColor);
    setPaper(m_backColor);
}

void SourceEditor::setTextColor(const QColor &c)
{
    m_textColor = c;
    applyStyleColours();
}

void SourceEditor::setBackgroundColor(const QColor &c)
{
    m_backColor = c;
    applyStyleColours();
}

void SourceEditor::setEditorFont(const QFont &f)
{
    m_font = f;
    applyStyleColours();
}

void SourceEditor::loadUtf8(const QByteArray &utf8)
{
    ++m_changeSuppressed;
    SendScintilla(SCI_CLEARALL);
    if (!utf8.isEmpty())
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    --m_changeSuppressed;
    m_forcedModified = true;
    SendScintilla(SCI_GOTOPOS, 0L);
    notifyChange();
    checkSelMove();
}

QByteArray SourceEditor::utf8Text() const
{
    const long len = SendScintilla(SCI_GETLENGTH);
    const char *p = static_cast<const char *>(
        const_cast<SourceEditor *>(this)->SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QByteArray(p, len);
}

QString SourceEditor::wholeText() const
{
    return QString::fromUtf8(utf8Text());
}

int SourceEditor::textLength() const
{
    return posToChar(static_cast<int>(SendScintilla(SCI_GETLENGTH)));
}

int SourceEditor::charToPos(int offset) const
{
    if (offset <= 0)
        return 0;
    const long line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION_, static_cast<unsigned long>(offset), kUtf16Index);
    const long lineChar =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16Index);
    const long linePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return static_cast<int>(SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(linePos),
                                          static_cast<long>(offset - lineChar)));
}

int SourceEditor::posToChar(int pos) const
{
    if (pos <= 0)
        return 0;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long lineChar =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16Index);
    const long linePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return static_cast<int>(lineChar + SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(linePos),
                                                     static_cast<long>(pos)));
}

long SourceEditor::caretPos() const
{
    return SendScintilla(SCI_GETCURRENTPOS);
}
long SourceEditor::anchorPos() const
{
    return SendScintilla(SCI_GETANCHOR);
}

int SourceEditor::caretOffset() const
{
    return posToChar(static_cast<int>(caretPos()));
}

void SourceEditor::setCaretOffset(int offset)
{
    const int len = textLength();
    offset = qBound(0, offset, len);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(charToPos(offset)));
    checkSelMove();
}

int SourceEditor::selectionLength() const
{
    return posToChar(static_cast<int>(anchorPos())) - caretOffset();
}

void SourceEditor::setSelectionLength(int length)
{
    const long caret = caretPos();
    const int anchorChar = qBound(0, caretOffset() + length, textLength());
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(charToPos(anchorChar)), caret);
    checkSelMove();
}

QString SourceEditor::selectionText() const
{
    return selectedText();
}

void SourceEditor::replaceSelection(const QString &text)
{
    const QByteArray utf8 = normalizeBreaks(text).toUtf8();
    ++m_changeSuppressed;
    beginUndoAction();
    if (m_batch > 0) {
        // The same edit without SCI_REPLACESEL's caret scrolling.
        const long caret = caretPos();
        const long anchor = anchorPos();
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(qMin(caret, anchor)),
                      qMax(caret, anchor));
        const long inserted =
            SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(qMin(caret, anchor) + inserted));
    } else {
        SendScintilla(SCI_REPLACESEL, 0UL, utf8.constData());
    }
    endUndoAction();
    --m_changeSuppressed;
    notifyChange();
    checkSelMove();
}

void SourceEditor::replaceRange(int offset, int length, const QString &text)
{
    selectPositions(charToPos(offset), charToPos(offset + length));
    replaceSelection(text);
}

void SourceEditor::selectAll(bool select)
{
    if (!select) {
        QsciScintilla::selectAll(false);
    } else {
        SendScintilla(SCI_SETSEL, 0UL, SendScintilla(SCI_GETLENGTH));
    }
    checkSelMove();
}

void SourceEditor::deleteSelection()
{
    if (m_batch > 0 && selectionLength() != 0)
        m_batchChanged = true;
    SendScintilla(SCI_CLEAR);
    flushChange();
    checkSelMove();
}

int SourceEditor::caretLine() const
{
    return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caretPos())));
}

int SourceEditor::caretColumn() const
{
    const long line = caretLine();
    const long linePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return static_cast<int>(
        SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(linePos), caretPos()));
}

QString SourceEditor::wordAtCaret() const
{
    QString line = text(caretLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const int col = qMin(caretColumn(), int(line.size()));
    int start = col;
    while (start > 0 && !isSeparator(line.at(start - 1)))
        --start;
    int end = col;
    while (end < line.size() && !isSeparator(line.at(end)))
        ++end;
    return line.mid(start, end - start);
}

QPoint SourceEditor::caretPoint() const
{
    const long p = caretPos();
    return QPoint(static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, p)),
                  static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, p)));
}

int SourceEditor::LineHeight() const
{
    return static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, 0UL));
}

int SourceEditor::LineCount() const
{
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

bool SourceEditor::hasUnsavedChanges() const
{
    return m_forcedModified || SendScintilla(SCI_GETMODIFY) != 0;
}

void SourceEditor::setModified(bool modified)
{
    const bool before = hasUnsavedChanges();
    m_forcedModified = modified;
    if (!modified)
        SendScintilla(SCI_SETSAVEPOINT);
    if (before != hasUnsavedChanges())
        emit modifiedChanged();
}

bool SourceEditor::canUndo() const
{
    return SendScintilla(SCI_CANUNDO) != 0;
}
bool SourceEditor::canRedo() const
{
    return SendScintilla(SCI_CANREDO) != 0;
}

QString SourceEditor::lineText(int line) const
{
    QString s = text(line);
    while (s.endsWith(QLatin1Char('\n')) || s.endsWith(QLatin1Char('\r')))
        s.chop(1);
    return s;
}

bool SourceEditor::findText(const QString &what, bool forward, bool matchCase, bool wholeWord)
{
    if (what.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int lines = LineCount();
    const long caret = caretPos();
    const int caretLine =
        static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret)));
    const long caretLinePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(caretLine));
    const int caretCol =
        static_cast<int>(SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(caretLinePos), caret));

    auto isWhole = [&](const QString &s, int at) {
        if (!wholeWord)
            return true;
        const int end = at + int(what.size());
        return (at == 0 || isSeparator(s.at(at - 1))) && (end >= s.size() || isSeparator(s.at(end)));
    };

    // Each line is searched on its own, so a text holding a line break never matches.
    int foundLine = -1, foundCol = -1;
    if (forward) {
        for (int l = caretLine; l < lines && foundLine < 0; ++l) {
            const QString s = lineText(l);
            int from = (l == caretLine) ? caretCol : 0;
            while (from <= s.size()) {
                const int at = s.indexOf(what, from, cs);
                if (at < 0)
                    break;
                if (isWhole(s, at)) {
                    foundLine = l;
                    foundCol = at;
                    break;
                }
                from = at + 1;
            }
        }
    } else {
        // The last match that starts before the caret; it may run on past it.
        for (int l = caretLine; l >= 0 && foundLine < 0; --l) {
            const QString s = lineText(l);
            int from = (l == caretLine) ? caretCol - 1 : int(s.size());
            while (from >= 0) {
                const int at = s.lastIndexOf(what, from, cs);
                if (at < 0)
                    break;
                if (isWhole(s, at)) {
                    foundLine = l;
                    foundCol = at;
                    break;
                }
                from = at - 1;
            }
        }
    }
    if (foundLine < 0)
        return false;

    const long linePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(foundLine));
    const long start = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(linePos),
                                     static_cast<long>(foundCol));
    const long end = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(start),
                                   static_cast<long>(what.size()));
    if (forward)
        selectPositions(start, end);
    else
        selectPositions(end, start);
    return true;
}

void SourceEditor::selectPositions(long anchor, long caret)
{
    if (m_batch > 0) {
        // Inside a batch nothing is painted: skip the caret scrolling (and the line layout
        // it needs) that SCI_SETSEL does on each call.
        SendScintilla(SCI_SETCURRENTPOS, static_cast<unsigned long>(caret));
        SendScintilla(SCI_SETANCHOR, static_cast<unsigned long>(anchor));
        return;
    }
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    checkSelMove();
}

void SourceEditor::scrollToCaret()
{
    if (m_batch > 0) {
        m_batchScroll = true;
        return;
    }
    ensureCursorVisible();
}

bool SourceEditor::wordWrap() const
{
    return wrapMode() != WrapNone;
}

void SourceEditor::setWordWrap(bool on)
{
    setWrapMode(on ? WrapWord : WrapNone);
}

void SourceEditor::setOptions(Options options)
{
    m_options = options;
    setAutoIndent(options.testFlag(Option::AutoIndent));
    setBackspaceUnindents(options.testFlag(Option::BackIndent));
}

bool SourceEditor::overwrite() const
{
    return SendScintilla(SCI_GETOVERTYPE) != 0;
}

void SourceEditor::setOverwrite(bool on)
{
    SendScintilla(SCI_SETOVERTYPE, on ? 1UL : 0UL);
}

void SourceEditor::textAboutToChange()
{
    if (m_changeSuppressed > 0)
        return;
    m_changePending = true;
    // Every path that edits ends by flushing; this catches any that does not.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &SourceEditor::flushChange, Qt::QueuedConnection);
    }
}

void SourceEditor::flushChange()
{
    m_flushQueued = false;
    if (!m_changePending)
        return;
    m_changePending = false;
    notifyChange();
}

void SourceEditor::notifyChange()
{
    if (m_batch > 0) {
        m_batchChanged = true;
    } else {
        emit textChanged();
        emit edited();
    }
}

void SourceEditor::beginChangeBatch()
{
    if (m_batch++ > 0)
        return;
    // QScintilla turns every text notice into an accessibility event whose offset it counts
    // from the start of the text: over a run of edits in a big text that alone is quadratic.
    // No notice goes out during the batch; the changes are announced once at its end.
    m_savedEventMask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
}

void SourceEditor::endChangeBatch()
{
    if (m_batch == 0 || --m_batch > 0)
        return;
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(m_savedEventMask));
    if (m_batchScroll) {
        m_batchScroll = false;
        ensureCursorVisible();
    }
    if (m_batchChanged) {
        m_batchChanged = false;
        if (QAccessible::isActive()) {
            QAccessibleEvent ev(this, QAccessible::TextUpdated);
            QAccessible::updateAccessibility(&ev);
        }
        // Everyone listening for text changes hears of the run once.
        emit batchEdited();
        emit textChanged();
        emit edited();
    }
    checkSelMove();
}

void SourceEditor::checkSelMove()
{
    if (m_batch > 0)
        return;
    const long caret = caretPos();
    const long anchor = anchorPos();
    if (caret == m_lastCaret && anchor == m_lastAnchor)
        return;
    m_lastCaret = caret;
    m_lastAnchor = anchor;
    emit caretMoved();
}

void SourceEditor::keyPressEvent(QKeyEvent *e)
{
    m_keyConsumed = false;
    emit keyPressed(e);
    if (!m_keyConsumed && !e->text().isEmpty() && e->text().at(0).isPrint())
        emit charTyped(e);
    if (m_keyConsumed) {
        e->accept();
        return;
    }
    QsciScintilla::keyPressEvent(e);
    flushChange();
    checkSelMove();
}

void SourceEditor::keyReleaseEvent(QKeyEvent *e)
{
    QsciScintilla::keyReleaseEvent(e);
    emit keyReleased(e);
}

void SourceEditor::focusInEvent(QFocusEvent *e)
{
    QsciScintilla::focusInEvent(e);
    emit returnPressed();
}

void SourceEditor::mouseReleaseEvent(QMouseEvent *e)
{
    QsciScintilla::mouseReleaseEvent(e);
    flushChange();
    checkSelMove();
    emit clicked();
}

// Edits reached through QScintilla's own commands announce themselves as soon as they are done.
void SourceEditor::undo()
{
    QsciScintilla::undo();
    flushChange();
    checkSelMove();
}

void SourceEditor::redo()
{
    QsciScintilla::redo();
    flushChange();
    checkSelMove();
}

void SourceEditor::cut()
{
    QsciScintilla::cut();
    flushChange();
    checkSelMove();
}

void SourceEditor::paste()
{
    QsciScintilla::paste();
    flushChange();
    checkSelMove();
}

void SourceEditor::removeSelectedText()
{
    QsciScintilla::removeSelectedText();
    flushChange();
    checkSelMove();
}

void SourceEditor::dropEvent(QDropEvent *e)
{
    QsciScintilla::dropEvent(e);
    flushChange();
    checkSelMove();
}

void SourceEditor::inputMethodEvent(QInputMethodEvent *e)
{
    QsciScintilla::inputMethodEvent(e);
    flushChange();
    checkSelMove();
}
