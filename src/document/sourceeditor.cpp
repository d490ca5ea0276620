#include "document/sourceeditor.h"

#include "core/shownfont.h"
#include "core/textcodec.h"
#include "document/commenttoggle.h"
#include "document/documentfile.h"
#include "document/regexsearch.h"
#include "document/tagmarks.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <vector>

namespace
{
// Added to Scintilla after the QScintilla headers were cut for some releases.
#ifndef SCI_LINEFROMINDEXPOSITION
constexpr unsigned SCI_LINEFROMINDEXPOSITION_ = 2713;
#else
constexpr unsigned SCI_LINEFROMINDEXPOSITION_ = SCI_LINEFROMINDEXPOSITION;
#endif
constexpr long kUtf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
qint64 s_colourLimit = MaxColouredDocumentBytes;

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

// From about this length a line takes Scintilla a visible moment to lay out again (after an
// edit in it, a move away and back, a change of font): the window then shows a wait cursor.
constexpr long kLongLineBytes = 256 * 1024;
// Counts over a span shorter than this are not worth remembering.
constexpr long kCountedSpan = 64 * 1024;
// From this length a line gets a position cache of its own size (see fitPositionCache).
constexpr long kCachedLineBytes = 64 * 1024;
// Markup changes style every few bytes; many runs repeat (tag names, punctuation).
constexpr long kBytesPerRun = 8;
// 64 MB of table before any run is stored in it: a longer line gets no more.
constexpr long kMaxPositionCache = 4L << 20;

// The wait cursor for the length of an event that may lay out a long line.
class WaitCursorWhile
{
  public:
    explicit WaitCursorWhile(bool on) : m_on(on)
    {
        if (m_on)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursorWhile()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
    }
    WaitCursorWhile(const WaitCursorWhile &) = delete;
    WaitCursorWhile &operator=(const WaitCursorWhile &) = delete;

  private:
    bool m_on;
};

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
    applyDocumentSettings();
    setEolVisibility(false);
    SendScintilla(SCI_SETMARGINLEFT, 0, 2L);
    for (int m = 0; m < 3; ++m)
        setMarginWidth(m, 0);
    setCaretWidth(2);
    setScrollWidthTracking(true);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    setWrapMode(WrapNone);
    // QScintilla answers every caret move with its cursorPositionChanged signal, for which it
    // counts the caret's column from the start of the line one character at a time: a tenth
    // of a second at the end of a 10 MB line, for a signal nothing here uses (the status bar
    // asks caretColumn). Its other work there is brace matching, which stays off.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));

    m_font = QFont(QStringLiteral("Courier New"), 9);
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    applyStyleColours();
    setOptions(m_options);

    // Text notices come from the "before" modifications only: QScintilla answers each
    // insert or delete notice with an accessibility event whose offset it counts from the
    // start of the text, which costs a tenth of a second per key in a 20 MB document.
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type) {
        ++m_textRevision;
        if (position < StartBytes)
            m_startEdited = true;
        if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
            textAboutToChange();
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        keepStreamSelection();
        checkSelMove();
    });

    // Folds open by themselves where an edit needs their lines. (Not on a change of fold levels:
    // the editor would then look for the fold's end, styling on from inside the highlighter.)
    SendScintilla(SCI_SETAUTOMATICFOLD, static_cast<unsigned long>(SC_AUTOMATICFOLD_SHOW));
    m_tagMarks = new TagMarks(this);
    // Keys of the document's own commands (comment, zoom) that the control would otherwise
    // keep for itself (word part left, its own zoom without bounds).
    for (const int key : {(Qt::CTRL | Qt::Key_Slash).toCombined(), (Qt::CTRL | Qt::Key_Plus).toCombined(),
                          (Qt::CTRL | Qt::Key_Minus).toCombined()}) {
        if (QsciCommand *cmd = standardCommands()->boundTo(key)) {
            if (cmd->key() == key)
                cmd->setKey(0);
            else
                cmd->setAlternateKey(0);
        }
    }
    connect(this, &SourceEditor::edited, this, &SourceEditor::fitLineNumberMargin);
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, [this] {
        m_lineNumberDigits = 0;
        fitLineNumberMargin();
    });
    connect(this, &SourceEditor::caretMoved, this, &SourceEditor::unfoldCaretLine);

    SendScintilla(SCI_INDICSETSTYLE, static_cast<unsigned long>(SpellingIndicator),
                  static_cast<long>(INDIC_SQUIGGLEPIXMAP));
    SendScintilla(SCI_INDICSETFORE, static_cast<unsigned long>(SpellingIndicator), spellingColor());
}

void SourceEditor::clearSpellingMarks(long from, long to)
{
    if (to <= from)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(SpellingIndicator));
    SendScintilla(SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
}

void SourceEditor::markMisspelled(long pos, long length)
{
    if (length <= 0)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(SpellingIndicator));
    SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(pos), length);
}

bool SourceEditor::misspelledAt(long pos, long *start, long *end) const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    for (long at : {pos, pos - 1}) {
        if (at < 0 || at >= length ||
            !SendScintilla(SCI_INDICATORVALUEAT, static_cast<unsigned long>(SpellingIndicator), at))
            continue;
        *start = SendScintilla(SCI_INDICATORSTART, static_cast<unsigned long>(SpellingIndicator), at);
        *end = SendScintilla(SCI_INDICATOREND, static_cast<unsigned long>(SpellingIndicator), at);
        return *end > *start;
    }
    return false;
}

void SourceEditor::applyDocumentSettings()
{
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    SendScintilla(SCI_SETBACKSPACEUNINDENTS, m_options.testFlag(Option::BackIndent) ? 1UL : 0UL);
}

qint64 SourceEditor::colourLimit()
{
    return s_colourLimit;
}

void SourceEditor::setColourLimit(qint64 bytes)
{
    s_colourLimit = bytes > 0 ? bytes : MaxColouredDocumentBytes;
}

bool SourceEditor::isColoured() const
{
    return !(SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
}

void SourceEditor::useDocument(bool coloured)
{
    if (isColoured() == coloured)
        return;
    // The new document replaces the old one, which goes with its last reference.
    const long doc =
        SendScintilla(SCI_CREATEDOCUMENT, 0UL,
                      coloured ? long(SC_DOCUMENTOPTION_DEFAULT) : long(SC_DOCUMENTOPTION_STYLES_NONE));
    if (!doc)
        return;
    SendScintilla(SCI_SETDOCPOINTER, 0UL, reinterpret_cast<void *>(doc));
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, reinterpret_cast<void *>(doc));
    applyDocumentSettings();
    ++m_textRevision;
    m_lastCaret = m_lastAnchor = -1;
    emit colouringChanged();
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
    setFont(shownFont(m_font));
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
    beginLoad(utf8.size(), keepsColours(utf8.size()));
    appendLoaded(utf8.constData(), utf8.size());
    endLoad();
}

void SourceEditor::beginLoad(qint64 sizeHint, bool coloured)
{
    m_startEdited = true;
    ++m_changeSuppressed;
    useDocument(coloured);
    // The undo history would keep a second copy of everything loaded, and of everything the
    // clearing removes.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_CLEARALL);
    reserveText(sizeHint);
}

void SourceEditor::reserveText(qint64 bytes)
{
    // Scintilla grows its buffer (a copy of it all) when an insertion fills the gap exactly.
    if (bytes > 0)
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(bytes + bytes / 256 + 4096));
}

void SourceEditor::appendLoaded(const char *utf8, qsizetype size)
{
    if (size > 0)
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(size), utf8);
}

void SourceEditor::endLoad()
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    --m_changeSuppressed;
    m_forcedModified = true;
    // The caret and the view at the top without SCI_GOTOPOS's scrolling to the caret: that lays
    // out the whole first line, seconds for a line of megabytes, then again once it is coloured.
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    fitPositionCache(longestLine(kCachedLineBytes), true);
    notifyChange();
    checkSelMove();
}

long SourceEditor::longestLine(long above) const
{
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long length = SendScintilla(SCI_GETLENGTH);
    auto start = [&](long line) {
        return line >= lines ? length : SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    };
    // Halves the lines until a span is too short to hold such a line: a page of short lines
    // costs a few hundred calls, not one per line.
    long longest = 0;
    std::vector<std::pair<long, long>> spans{{0, lines}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        const long bytes = start(to) - start(from);
        if (bytes <= above || bytes <= longest)
            continue;
        if (to - from == 1) {
            longest = bytes;
            continue;
        }
        const long mid = from + (to - from) / 2;
        spans.emplace_back(from, mid);
        spans.emplace_back(mid, to);
    }
    return longest;
}

void SourceEditor::fitPositionCache(long lineBytes, bool mayShrink)
{
    // Any edit in a line makes Scintilla lay the whole line out again, measuring it run by run
    // (a run is text of one style). It remembers the widths of runs under 30 bytes in its
    // position cache, only 1024 of them by default: in a line of megabytes nearly every run
    // then misses and goes through Qt's text layout again, seconds per key. Room for about
    // every run of the longest line lets the layout after an edit find nearly all of them
    // measured: a key in a 10 MB line costs under half a second instead of three and a half.
    // Sizes go in powers of two, as each change empties the cache; Scintilla frees its table
    // only with the editor.
    long entries = DefaultPositionCache;
    if (lineBytes > kCachedLineBytes) {
        while (entries < lineBytes / kBytesPerRun && entries < kMaxPositionCache)
            entries *= 2;
    }
    if (entries == m_positionCache || (entries < m_positionCache && !mayShrink))
        return;
    m_positionCache = entries;
    SendScintilla(SCI_SETPOSITIONCACHE, static_cast<unsigned long>(entries));
}

void SourceEditor::fitPositionCacheToCaretLine()
{
    // Typing or pasting makes the line it happens in longer; a long line elsewhere comes with
    // a load, which measures them all. Shrinking waits for the next load.
    const long bytes = SendScintilla(SCI_LINELENGTH, static_cast<unsigned long>(caretLine()));
    if (bytes > kCachedLineBytes)
        fitPositionCache(bytes, false);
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
    return utf8ToText(utf8Text());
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
    return static_cast<int>(positionAfterUnits(linePos, offset - lineChar));
}

int SourceEditor::posToChar(int pos) const
{
    if (pos <= 0)
        return 0;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long lineChar =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16Index);
    const long linePos = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return static_cast<int>(lineChar + unitsBetween(linePos, pos));
}

// Scintilla's own counts within a line go character by character through its decoder, a
// tenth of a second at the end of a 10 MB line, several times for each caret move. These
// count on the raw UTF-8 bytes: every byte that starts a character is one UTF-16 unit, and
// a four-byte character is two.
long SourceEditor::unitsBetween(long from, long to) const
{
    // Inside a change batch edits send no notices: nothing is remembered then.
    if (to - from < kCountedSpan || m_batch > 0)
        return countUnits(from, to);
    // In a long line the last count is the starting point: the status panels ask again and
    // again near the caret, and the cost becomes the distance from the last answer. It holds
    // while no text changed (every change sends a notice or ends a batch) and the line is
    // the same.
    const long lineLength =
        SendScintilla(SCI_LINELENGTH, SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(from)));
    UnitCount &c = m_unitCount;
    long units;
    if (c.revision == m_textRevision && c.from == from && c.lineLength == lineLength)
        units = to >= c.to ? c.units + countUnits(c.to, to) : c.units - countUnits(to, c.to);
    else
        units = countUnits(from, to);
    c = {m_textRevision, from, lineLength, to, units};
    return units;
}

long SourceEditor::countUnits(long from, long to) const
{
    if (to <= from)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), static_cast<long>(to - from)));
    if (!p)
        return SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(from), static_cast<long>(to));
    long units = 0;
    for (const uchar *end = p + (to - from); p < end; ++p)
        units += ((*p & 0xC0) != 0x80) + (*p >= 0xF0);
    return units;
}

long SourceEditor::positionAfterUnits(long from, long units) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
    const long lineEnd = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) +
                         SendScintilla(SCI_LINELENGTH, static_cast<unsigned long>(line));
    if (units <= 0 || lineEnd <= from)
        return from;
    const auto *base = reinterpret_cast<const uchar *>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), static_cast<long>(lineEnd - from)));
    if (!base)
        return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(from), units);
    const uchar *p = base;
    const uchar *end = base + (lineEnd - from);
    // Past as many units as asked for, then to the start of the next character.
    for (long seen = 0; p < end && seen < units; ++p)
        seen += ((*p & 0xC0) != 0x80) + (*p >= 0xF0);
    while (p < end && (*p & 0xC0) == 0x80)
        ++p;
    return from + (p - base);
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
    if (m_batch > 0) {
        // The same edit without SCI_REPLACESEL's caret scrolling.
        const long caret = caretPos();
        const long anchor = anchorPos();
        replaceInBatch(qMin(caret, anchor), qMax(caret, anchor), text);
        return;
    }
    const QByteArray utf8 = normalizeBreaks(text).toUtf8();
    ++m_changeSuppressed;
    beginUndoAction();
    SendScintilla(SCI_REPLACESEL, 0UL, utf8.constData());
    endUndoAction();
    --m_changeSuppressed;
    notifyChange();
    checkSelMove();
}

void SourceEditor::replaceRange(int offset, int length, const QString &text)
{
    const long from = charToPos(offset);
    const long to = charToPos(offset + length);
    if (m_batch > 0) {
        // Replaced where it stands, never selected first: on X11 each selection is offered to
        // the other programs as the primary selection, a round trip to the display per edit.
        replaceInBatch(from, to, text);
        return;
    }
    selectPositions(from, to);
    replaceSelection(text);
}

void SourceEditor::replaceInBatch(long from, long to, const QString &text)
{
    const QByteArray utf8 = normalizeBreaks(text).toUtf8();
    ++m_changeSuppressed;
    beginUndoAction();
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    const long inserted =
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(from + inserted));
    endUndoAction();
    --m_changeSuppressed;
    notifyChange();
    checkSelMove();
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
    return static_cast<int>(unitsBetween(linePos, caretPos()));
}

QString SourceEditor::wordAtCaret() const
{
    // Walks out from the caret to the separators on either side, never reading the rest of
    // the line (which may be megabytes long).
    const long line = caretLine();
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    long start = qBound(lineStart, caretPos(), lineEnd);
    long end = start;
    while (start > lineStart && !isSeparator(charBeforePos(start)))
        start = SendScintilla(SCI_POSITIONBEFORE, static_cast<unsigned long>(start));
    while (end < lineEnd && !isSeparator(charAtPos(end)))
        end = SendScintilla(SCI_POSITIONAFTER, static_cast<unsigned long>(end));
    return textBetween(start, end);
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

namespace
{
// A search window: long enough that the calls cost nothing, short enough that a long search
// can tell how far it has come and be cancelled.
constexpr long kSearchWindow = 4L << 20;
long s_searchWindow = kSearchWindow;

// Walks a decoded window in either direction and tells the byte position of a UTF-16 index.
class Utf8Cursor
{
  public:
    Utf8Cursor(const QString &text, long bytePos) : m_text(text), m_byte(bytePos) {}
    long byteAt(qsizetype index)
    {
        for (; m_index < index; ++m_index)
            m_byte += unitBytes(m_text.at(m_index));
        for (; m_index > index; --m_index)
            m_byte -= unitBytes(m_text.at(m_index - 1));
        return m_byte;
    }

  private:
    static int unitBytes(QChar c)
    {
        const char16_t u = c.unicode();
        return u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    const QString &m_text;
    qsizetype m_index = 0;
    long m_byte;
};

// out += s in UTF-8; most replacements are ASCII, copied without a conversion of their own.
void appendUtf8(QByteArray &out, QStringView s)
{
    for (const QChar c : s) {
        if (c.unicode() >= 0x80) {
            out.append(s.toUtf8());
            return;
        }
    }
    const qsizetype at = out.size();
    out.resize(at + s.size());
    char *d = out.data() + at;
    for (const QChar c : s)
        *d++ = static_cast<char>(c.unicode());
}

bool holdsLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}
} // namespace

void SourceEditor::setSearchWindow(long bytes)
{
    s_searchWindow = bytes > 0 ? bytes : kSearchWindow;
}

QString SourceEditor::leadingText(int maxBytes) const
{
    long end = qMin(long(maxBytes), long(SendScintilla(SCI_GETLENGTH)));
    // Back to the start of a character, so no half of one is decoded.
    while (end > 0 && (uchar(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(end))) & 0xC0) == 0x80)
        --end;
    return textBetween(0, end);
}

bool SourceEditor::takeStartEdited()
{
    const bool edited = m_startEdited;
    m_startEdited = false;
    return edited;
}

QString SourceEditor::textBetween(long start, long end) const
{
    if (end <= start)
        return QString();
    const auto *p = reinterpret_cast<const char *>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start)));
    return p ? utf8ToText(p, end - start) : QString();
}

QChar SourceEditor::charBeforePos(long pos) const
{
    const QString s = textBetween(SendScintilla(SCI_POSITIONBEFORE, static_cast<unsigned long>(pos)), pos);
    return s.isEmpty() ? QChar() : s.back();
}

QChar SourceEditor::charAtPos(long pos) const
{
    const QString s = textBetween(pos, SendScintilla(SCI_POSITIONAFTER, static_cast<unsigned long>(pos)));
    return s.isEmpty() ? QChar() : s.front();
}

bool SourceEditor::isWholeWordAt(long start, long end) const
{
    // A separator or the line's edge on both sides.
    auto edgeOrSeparator = [this](QChar c) {
        return c.isNull() || c == QLatin1Char('\r') || c == QLatin1Char('\n') || isSeparator(c);
    };
    const long length = SendScintilla(SCI_GETLENGTH);
    return (start == 0 || edgeOrSeparator(charBeforePos(start))) &&
           (end >= length || edgeOrSeparator(charAtPos(end)));
}

SourceEditor::Match SourceEditor::searchBytes(const QByteArray &what, bool forward, long from, long to,
                                              bool matchCase, bool wholeWord,
                                              const std::function<bool(long pos)> &reached,
                                              bool *cancelled) const
{
    *cancelled = false;
    if (!matchCase && firstNonAscii(what.constData(), what.size()) < what.size())
        return searchFolded(utf8ToText(what), forward, from, to, wholeWord, reached, cancelled);
    SendScintilla(SCI_SETSEARCHFLAGS, matchCase ? static_cast<unsigned long>(SCFIND_MATCHCASE) : 0UL);
    const long length = SendScintilla(SCI_GETLENGTH);
    // Without case a match may be longer in bytes than the text looked for; windows overlap
    // by more than any match can be long, so none is lost at their edges.
    const long overlap = 4L * what.size() + 4;
    const long window = qMax(s_searchWindow, 4 * overlap);
    auto search = [&](long start, long end, Match *m) {
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), end);
        m->start =
            SendScintilla(SCI_SEARCHINTARGET, static_cast<unsigned long>(what.size()), what.constData());
        m->end = m->start < 0 ? -1 : SendScintilla(SCI_GETTARGETEND);
        return m->start >= 0;
    };
    auto goOn = [&](long pos) {
        if (reached && !reached(pos))
            *cancelled = true;
        return !*cancelled;
    };

    Match m;
    if (forward) {
        long pos = from;
        while (pos < to) {
            const long windowEnd = qMin(to, pos + window);
            long at = pos;
            while (at < windowEnd && search(at, windowEnd, &m)) {
                if (!wholeWord || isWholeWordAt(m.start, m.end))
                    return m;
                at = SendScintilla(SCI_POSITIONAFTER, static_cast<unsigned long>(m.start));
            }
            if (windowEnd >= to || !goOn(windowEnd))
                break;
            // Back to a character's start inside the overlap (but never back before at).
            long next = qMax(at, windowEnd - overlap);
            while (next > at &&
                   (uchar(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(next))) & 0xC0) == 0x80)
                --next;
            pos = next;
        }
        return {};
    }

    // Backward: the last match that starts before from; it may run on past from.
    long limit = qMin(length, from + overlap);
    while (limit > to) {
        const long windowLow = qMax(to, limit - window);
        long lim = limit;
        while (lim > windowLow && search(lim, windowLow, &m)) {
            if (m.start < from && (!wholeWord || isWholeWordAt(m.start, m.end)))
                return m;
            // Only matches that end before this one's end from now on.
            lim = m.end - 1;
        }
        if (windowLow <= to || !goOn(windowLow))
            break;
        limit = qMin(lim, windowLow + overlap);
    }
    return {};
}

long SourceEditor::charStartAtOrBefore(long pos) const
{
    while (pos > 0 && (uchar(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(pos))) & 0xC0) == 0x80)
        --pos;
    return pos;
}

SourceEditor::Match SourceEditor::searchFolded(const QString &what, bool forward, long from, long to,
                                               bool wholeWord, const std::function<bool(long pos)> &reached,
                                               bool *cancelled) const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const long overlap = 4L * what.size() + 4;
    const long window = qMax(s_searchWindow, 4 * overlap);
    auto goOn = [&](long pos) {
        if (reached && !reached(pos))
            *cancelled = true;
        return !*cancelled;
    };

    if (forward) {
        long pos = from;
        while (pos < to) {
            long windowEnd = qMin(to, pos + window);
            if (windowEnd < to)
                windowEnd = qMax(pos + 1, charStartAtOrBefore(windowEnd));
            const QString w = textBetween(pos, windowEnd);
            Utf8Cursor cursor(w, pos);
            for (qsizetype i = w.indexOf(what, 0, Qt::CaseInsensitive); i >= 0;
                 i = w.indexOf(what, i + 1, Qt::CaseInsensitive)) {
                const Match m{cursor.byteAt(i), cursor.byteAt(i + what.size())};
                if (!wholeWord || isWholeWordAt(m.start, m.end))
                    return m;
            }
            if (windowEnd >= to || !goOn(windowEnd))
                break;
            pos = qMax(pos + 1, charStartAtOrBefore(windowEnd - overlap));
        }
        return {};
    }

    long limit = qMin(length, from + overlap);
    if (limit < length)
        limit = charStartAtOrBefore(limit);
    while (limit > to) {
        const long windowLow = charStartAtOrBefore(qMax(to, limit - window));
        const QString w = textBetween(windowLow, limit);
        Utf8Cursor cursor(w, windowLow);
        for (qsizetype i = w.lastIndexOf(what, -1, Qt::CaseInsensitive); i >= 0;
             i = i > 0 ? w.lastIndexOf(what, i - 1, Qt::CaseInsensitive) : -1) {
            const Match m{cursor.byteAt(i), cursor.byteAt(i + what.size())};
            if (m.start < from && (!wholeWord || isWholeWordAt(m.start, m.end)))
                return m;
        }
        if (windowLow <= to || !goOn(windowLow))
            break;
        limit = qMin(limit - 1, charStartAtOrBefore(windowLow + overlap));
    }
    return {};
}

bool SourceEditor::findText(const QString &what, bool forward, bool matchCase, bool wholeWord,
                            const Progress &progress)
{
    // A text holding a line break never matches: searches stay within lines.
    if (what.isEmpty() || holdsLineBreak(what))
        return false;
    bool cancelled = false;
    const long caret = caretPos();
    const long length = SendScintilla(SCI_GETLENGTH);
    std::function<bool(long)> reached;
    if (progress) {
        reached = [&](long pos) {
            const double span = forward ? length - caret : caret;
            return progress(span > 0 ? qAbs(pos - caret) / span : 1.0);
        };
    }
    const Match m =
        forward ? searchBytes(what.toUtf8(), true, caret, length, matchCase, wholeWord, reached, &cancelled)
                : searchBytes(what.toUtf8(), false, caret, 0, matchCase, wholeWord, reached, &cancelled);
    if (m.start < 0)
        return false;
    if (forward)
        selectPositions(m.start, m.end);
    else
        selectPositions(m.end, m.start);
    return true;
}

int SourceEditor::replaceAll(const QString &what, const QString &with, bool matchCase, bool wholeWord,
                             const Progress &progress)
{
    if (what.isEmpty() || holdsLineBreak(what))
        return 0;
    const QByteArray pattern = what.toUtf8();
    const QByteArray replacement = normalizeBreaks(with).toUtf8();
    const long from = caretPos();
    const long length = SendScintilla(SCI_GETLENGTH);
    const double span = qMax(1.0, double(length - from));

    // The new text of the span from the first match to the end of the last one, built in one
    // pass; it then replaces that span in one edit.
    QByteArray out;
    long spanStart = -1;
    long copied = from;
    int count = 0;
    auto copyUpTo = [&](long pos) {
        if (pos > copied) {
            const auto *p = reinterpret_cast<const char *>(SendScintilla(
                SCI_GETRANGEPOINTER, static_cast<unsigned long>(copied), static_cast<long>(pos - copied)));
            out.append(p, pos - copied);
        }
    };
    std::function<bool(long)> reached;
    if (progress)
        reached = [&](long p) { return progress((p - from) / span); };
    long pos = from;
    bool cancelled = false;
    while (pos < length) {
        const Match m = searchBytes(pattern, true, pos, length, matchCase, wholeWord, reached, &cancelled);
        if (cancelled || m.start < 0)
            break;
        if (spanStart < 0)
            spanStart = copied = m.start;
        copyUpTo(m.start);
        out.append(replacement);
        copied = pos = m.end;
        ++count;
        if (progress && (count & 255) == 0 && !progress((pos - from) / span)) {
            cancelled = true;
            break;
        }
    }
    if (cancelled)
        return -1;
    if (count == 0)
        return 0;

    replaceSpan(spanStart, copied, out);
    return count;
}

void SourceEditor::replaceSpan(long from, long to, QByteArray &out)
{
    ++m_changeSuppressed;
    beginUndoAction();
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(out.size()), out.constData());
    endUndoAction();
    --m_changeSuppressed;
    const long caret = from + out.size();
    out = QByteArray();
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    notifyChange();
    // A long caret line is coloured before the caret's layout, or the paint colours it and lays
    // it out a second time.
    if (isLongLine(caretLine()))
        colourCaretLine();
    scrollToCaret();
    checkSelMove();
}

bool SourceEditor::normalizeLineBreaks()
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const auto *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    if (!p || length == 0)
        return false;
    const QByteArray text = QByteArray::fromRawData(p, length);
    QByteArray out = convertLineBreaks(text, LineBreak::CrLf);
    if (out.constData() == text.constData())
        return false;
    const long line = caretLine();
    replaceSpan(0, length, out);
    setCursorPosition(line, 0);
    scrollToCaret();
    checkSelMove();
    return true;
}

long SourceEditor::lineStartAt(long pos) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    return SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

long SourceEditor::nextLineStart(long pos) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    if (line + 1 >= SendScintilla(SCI_GETLINECOUNT))
        return SendScintilla(SCI_GETLENGTH);
    return SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
}

bool SourceEditor::findRegex(const RegexSearch &search, bool forward, const Progress &progress,
                             QRegularExpressionMatch *match)
{
    if (!search.isValid())
        return false;
    const long caret = caretPos();
    const long length = SendScintilla(SCI_GETLENGTH);
    auto goOn = [&](long pos) {
        const double span = forward ? length - caret : caret;
        return !progress || progress(span > 0 ? qAbs(pos - caret) / span : 1.0);
    };
    // Windows run from a line start to a line start, so no match is cut at their edges.
    if (forward) {
        long windowStart = lineStartAt(caret);
        qsizetype from = textBetween(windowStart, caret).size();
        bool first = true;
        while (windowStart < length) {
            const long target = qMin(length, qMax(windowStart, caret) + s_searchWindow);
            const long windowEnd = target >= length ? length : nextLineStart(target);
            const QString w = textBetween(windowStart, windowEnd);
            RegexSearch::Hit hit = search.next(w, first ? from : 0, first);
            if (hit.found()) {
                Utf8Cursor cursor(w, windowStart);
                const long start = cursor.byteAt(hit.start);
                selectPositions(start, cursor.byteAt(hit.end));
                if (match)
                    *match = hit.match;
                return true;
            }
            if (windowEnd >= length || !goOn(windowEnd))
                break;
            windowStart = windowEnd;
            first = false;
        }
        return false;
    }

    long windowEnd = caret < length ? nextLineStart(caret) : length;
    for (;;) {
        const long windowStart = windowEnd - s_searchWindow <= 0 ? 0 : lineStartAt(windowEnd - s_searchWindow);
        const QString w = textBetween(windowStart, windowEnd);
        const qsizetype before = caret < windowEnd ? textBetween(windowStart, caret).size() : w.size();
        RegexSearch::Hit hit = search.last(w, before);
        if (hit.found()) {
            Utf8Cursor cursor(w, windowStart);
            const long start = cursor.byteAt(hit.start);
            selectPositions(cursor.byteAt(hit.end), start);
            if (match)
                *match = hit.match;
            return true;
        }
        if (windowStart <= 0 || !goOn(windowStart))
            break;
        windowEnd = windowStart;
    }
    return false;
}

int SourceEditor::replaceAllRegex(const RegexSearch &search, const RegexReplacement &with,
                                  const Progress &progress)
{
    if (!search.isValid())
        return 0;
    const long caret = caretPos();
    const long length = SendScintilla(SCI_GETLENGTH);
    const double span = qMax(1.0, double(length - caret));

    // As replaceAll: the new text of the span from the first match to the end of the last is
    // built in one pass, a window at a time, and replaces that span in one edit. The bytes
    // between matches are copied as they stand; only the replacements are encoded.
    const char *doc = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    QByteArray out;
    QString replacement;
    long spanStart = -1;
    long copied = -1; // the bytes up to here are in out
    int count = 0;
    long windowStart = lineStartAt(caret);
    qsizetype from = textBetween(windowStart, caret).size();
    while (windowStart < length) {
        const long target = qMin(length, qMax(windowStart, caret) + s_searchWindow);
        const long windowEnd = target >= length ? length : nextLineStart(target);
        const QString w = textBetween(windowStart, windowEnd);
        // A window of ASCII has one byte per character: no walk to find a match's bytes.
        const bool ascii = w.size() == windowEnd - windowStart;
        Utf8Cursor cursor(w, windowStart);
        const auto byteAt = [&](qsizetype index) {
            return ascii ? windowStart + long(index) : cursor.byteAt(index);
        };
        bool skipEmpty = false;
        for (RegexSearch::Hit hit = search.next(w, from); hit.found();
             hit = search.next(w, from, skipEmpty)) {
            const long start = byteAt(hit.start);
            if (spanStart < 0) {
                spanStart = copied = start;
                out.reserve(length - start + 64);
            }
            out.append(doc + copied, start - copied);
            replacement.resize(0);
            with.appendTo(replacement, hit.match);
            appendUtf8(out, replacement);
            copied = byteAt(hit.end);
            from = hit.end;
            skipEmpty = hit.start == hit.end;
            ++count;
        }
        if (windowEnd >= length)
            break;
        if (progress && !progress((windowEnd - caret) / span))
            return -1;
        windowStart = windowEnd;
        from = 0;
    }
    if (count == 0)
        return 0;
    replaceSpan(spanStart, copied, out);
    return count;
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
        fitPositionCacheToCaretLine();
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
    ++m_textRevision; // the batch's edits sent no notices
    m_startEdited = true;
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
        fitPositionCacheToCaretLine();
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

bool SourceEditor::isLongLine(long line) const
{
    return SendScintilla(SCI_LINELENGTH, static_cast<unsigned long>(line)) > kLongLineBytes;
}

bool SourceEditor::longLineInView() const
{
    if (isLongLine(caretLine()))
        return true;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long first = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const long shown = SendScintilla(SCI_LINESONSCREEN) + 1;
    for (long line = first; line < lines && line <= first + shown; ++line)
        if (isLongLine(line))
            return true;
    return false;
}

void SourceEditor::paintEvent(QPaintEvent *e)
{
    WaitCursorWhile busy(longLineInView());
    QsciScintilla::paintEvent(e);
}

void SourceEditor::mousePressEvent(QMouseEvent *e)
{
    WaitCursorWhile busy(longLineInView());
    QsciScintilla::mousePressEvent(e);
}

void SourceEditor::keyPressEvent(QKeyEvent *e)
{
    // The context menu from the keyboard belongs to the caret's place.
    if (contextMenuPolicy() == Qt::CustomContextMenu &&
        ((e->key() == Qt::Key_Menu && e->modifiers() == Qt::NoModifier) ||
         (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier))) {
        e->accept();
        emit menuKeyPressed();
        return;
    }
    WaitCursorWhile busy(longLineInView());
    m_keyConsumed = false;
    emit keyPressed(e);
    if (!m_keyConsumed && !e->text().isEmpty() && e->text().at(0).isPrint())
        emit charTyped(e);
    if (m_keyConsumed) {
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Backspace && e->modifiers() == Qt::NoModifier && deleteBackInLongLine()) ||
        typeInLongLine(e)) {
        e->accept();
        flushChange();
        if (m_autoClose)
            autoCloseAfter(e->text());
        checkSelMove();
        return;
    }
    QsciScintilla::keyPressEvent(e);
    flushChange();
    if (m_autoClose)
        autoCloseAfter(e->text());
    checkSelMove();
}

bool SourceEditor::deleteBackInLongLine()
{
    // Scintilla's Backspace first asks whether the caret stands in the line's indentation
    // (to unindent instead), counting the caret's column from the start of the line one
    // character at a time: a twentieth of a second in the middle of a 10 MB line. After anything
    // but a space or a tab the caret is past the indentation, and Backspace only deletes the
    // character before it, as here: the same edit, undone the same way.
    const long caret = caretPos();
    if (caret != anchorPos() || SendScintilla(SCI_SELECTIONISRECTANGLE) || !isLongLine(caretLine()))
        return false;
    const long before = SendScintilla(SCI_POSITIONBEFORE, static_cast<unsigned long>(caret));
    const QChar c = charBeforePos(caret);
    if (before >= caret || c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
        c == QLatin1Char('\r'))
        return false;
    SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(before), caret - before);
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
    return true;
}

void SourceEditor::colourCaretLine()
{
    // From the caret line's start to the end of the view or of that line, as a paint would.
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long line = caretLine();
    const long lastShown =
        qMax(line, long(SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE) +
                                                                  SendScintilla(SCI_LINESONSCREEN) + 1)));
    const long end = lastShown + 1 < lines
                         ? SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastShown + 1))
                         : SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_COLOURISE, SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)), end);
}

bool SourceEditor::typeInLongLine(const QKeyEvent *e)
{
    // Scintilla types a letter, then lays the line out for the caret, and colours the letter
    // only when it paints: the line is laid out a second time (and every letter of it compared
    // with the layout) whenever the letter's colour is not the plain one, a third of a second
    // each in a 10 MB line. Here the letter is coloured before the only layout. Just plain
    // typing of one caret into unwrapped text; the rest goes Scintilla's way.
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (e->modifiers() & ~Qt::ShiftModifier) ||
        wrapMode() != WrapNone || overwrite() || isReadOnly() || caretPos() != anchorPos() ||
        SendScintilla(SCI_SELECTIONISRECTANGLE) || !isLongLine(caretLine()))
        return false;
    const QByteArray utf8 = text.toUtf8();
    SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    colourCaretLine();
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
    return true;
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

void SourceEditor::wheelEvent(QWheelEvent *e)
{
    // Ctrl+wheel zooms this window's text, whatever the control does by itself.
    if (e->modifiers() & Qt::ControlModifier) {
        const int steps = e->angleDelta().y() / 120;
        if (steps != 0)
            setZoom(zoom() + steps);
        e->accept();
        return;
    }
    QsciScintilla::wheelEvent(e);
}

void SourceEditor::setLineNumbersShown(bool on)
{
    m_lineNumbers = on;
    m_lineNumberDigits = 0;
    setMarginLineNumbers(0, on);
    if (on)
        fitLineNumberMargin();
    else
        setMarginWidth(0, 0);
}

void SourceEditor::fitLineNumberMargin()
{
    if (!m_lineNumbers)
        return;
    int digits = 1;
    for (long lines = SendScintilla(SCI_GETLINECOUNT); lines >= 10; lines /= 10)
        ++digits;
    digits = qMax(digits, 3); // room for a few hundred lines from the start: no jump at 10, 100
    if (digits == m_lineNumberDigits)
        return;
    m_lineNumberDigits = digits;
    // Measured in the margin's own font at the zoom in force.
    const QByteArray sample = QByteArray(digits, '9');
    const long width = SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_LINENUMBER), sample.constData());
    setMarginWidth(0, int(width) + 8);
}

void SourceEditor::setFoldMarginShown(bool on)
{
    if (on == foldMarginShown())
        return;
    if (!on)
        SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
    setFolding(on ? BoxedTreeFoldStyle : NoFoldStyle, 2);
    // QScintilla's fold markers: drawn in the margin's colours.
}

bool SourceEditor::foldMarginShown() const
{
    return folding() != NoFoldStyle;
}

void SourceEditor::setBlanksShown(bool on)
{
    SendScintilla(SCI_SETVIEWWS, static_cast<unsigned long>(on ? SCWS_VISIBLEALWAYS : SCWS_INVISIBLE));
    SendScintilla(SCI_SETVIEWEOL, on ? 1UL : 0UL);
}

bool SourceEditor::blanksShown() const
{
    return SendScintilla(SCI_GETVIEWWS) != SCWS_INVISIBLE;
}

void SourceEditor::setTagMarking(bool on)
{
    m_tagMarks->setEnabled(on);
}

bool SourceEditor::tagMarking() const
{
    return m_tagMarks->isEnabled();
}

TagMatcher SourceEditor::matcherAround(long pos, long window, long *base) const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const long from = window > 0 ? qMax(0L, pos - window) : 0;
    const long to = window > 0 ? qMin(length, pos + window) : length;
    *base = from;
    const char *text = nullptr;
    if (to > from)
        text = reinterpret_cast<const char *>(
            SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), static_cast<long>(to - from)));
    return TagMatcher(text ? text : "", text ? to - from : 0, from == 0, to == length);
}

void SourceEditor::unfoldCaretLine()
{
    const long line = caretLine();
    if (!SendScintilla(SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)))
        SendScintilla(SCI_ENSUREVISIBLE, static_cast<unsigned long>(line));
}

bool SourceEditor::goToLine(int line, int column)
{
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    if (line < 1 || line > lines)
        return false;
    const long docLine = line - 1;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(docLine));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(docLine));
    const long pos = qMin(end, positionAfterUnits(start, qMax(0, column - 1)));
    SendScintilla(SCI_ENSUREVISIBLE, static_cast<unsigned long>(docLine));
    // The line in the middle of the view, then the caret on it (which then needs no scroll).
    const long visible = SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(docLine));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(qMax(0L, visible - SendScintilla(SCI_LINESONSCREEN) / 2)));
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(pos));
    checkSelMove();
    return true;
}

bool SourceEditor::goToMatchingTag()
{
    WaitCursorWhile busy(true);
    const long caret = caretPos();
    long base = 0;
    const TagMatcher matcher = matcherAround(caret, 0, &base);
    const TagMatcher::Match m = matcher.matchAt(caret - base);
    if (m.result != TagMatcher::Result::Pair)
        return false;
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(base + m.partner.start));
    checkSelMove();
    return true;
}

bool SourceEditor::selectElement()
{
    WaitCursorWhile busy(true);
    const long caret = caretPos();
    const long anchor = anchorPos();
    const long from = qMin(caret, anchor);
    const long to = qMax(caret, anchor);
    long base = 0;
    const TagMatcher matcher = matcherAround(caret, 0, &base);
    long start = -1;
    long end = -1;
    if (from == to) {
        const TagMatcher::Match m = matcher.matchAt(caret - base);
        if (m.result == TagMatcher::Result::Pair) {
            start = qMin(m.tag.start, m.partner.start);
            end = qMax(m.tag.end, m.partner.end);
        } else if (m.result != TagMatcher::Result::None) {
            start = m.tag.start;
            end = m.tag.end;
            if (m.tag.kind == TagMatcher::Tag::Comment) {
                const TagMatcher::Tag whole = matcher.tagAt(m.tag.start);
                end = whole.end;
            }
        }
    }
    if (start < 0) {
        const TagMatcher::Range r = matcher.enclosingElement(from - base, to - base);
        start = r.start;
        end = r.end;
    }
    if (start < 0)
        return false;
    selectPositions(base + start, base + end);
    return true;
}

void SourceEditor::toggleComment()
{
    if (isReadOnly())
        return;
    const long caret = caretPos();
    const long anchor = anchorPos();
    long from = qMin(caret, anchor);
    long to = qMax(caret, anchor);
    const bool hadSelection = from != to;
    long base = 0;
    TagMatcher::Place place;
    TagMatcher::Tag comment;
    {
        const TagMatcher matcher = matcherAround(from, 1L << 20, &base);
        place = matcher.placeAt(from - base);
        if (place.context == TagMatcher::Context::Comment && !hadSelection)
            comment = matcher.tagAt(place.openedAt);
    }
    CommentToggle::Syntax syntax = CommentToggle::Syntax::Html;
    if (place.context == TagMatcher::Context::Script)
        syntax = CommentToggle::Syntax::Script;
    else if (place.context == TagMatcher::Context::Style)
        syntax = CommentToggle::Syntax::Css;

    if (comment.isValid() && comment.kind == TagMatcher::Tag::Comment && base + comment.end >= to) {
        // The caret inside a comment: out of it comes that comment.
        from = base + comment.start;
        to = base + comment.end;
    } else if (syntax == CommentToggle::Syntax::Script || !hadSelection) {
        const long first = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
        long last = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(to));
        if (last > first && to == SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(last)))
            --last; // a selection that ends at a line's start leaves that line alone
        from = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
        to = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last));
    }
    const QString replaced = CommentToggle::toggle(textBetween(from, to), syntax);
    selectPositions(from, to);
    replaceSelection(replaced);
    if (hadSelection)
        selectPositions(from, caretPos());
}

void SourceEditor::indentLines()
{
    SendScintilla(SCI_TAB);
    flushChange();
    checkSelMove();
}

void SourceEditor::unindentLines()
{
    SendScintilla(SCI_BACKTAB);
    flushChange();
    checkSelMove();
}

void SourceEditor::foldAll()
{
    WaitCursorWhile busy(true);
    // Folds are known as far as the text is styled.
    SendScintilla(SCI_COLOURISE, 0L, -1L);
    // The caret stays where it is, hidden or not: its line shows again as soon as it moves.
    SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_CONTRACT));
    // That hides what the outermost folds hold; every inner fold is marked folded too, so that
    // opening one fold shows the next level, not everything below it.
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line) {
        if (SendScintilla(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)) & SC_FOLDLEVELHEADERFLAG)
            SendScintilla(SCI_SETFOLDEXPANDED, static_cast<unsigned long>(line), 0L);
    }
}

void SourceEditor::unfoldAll()
{
    SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
}

int SourceEditor::zoom() const
{
    return int(SendScintilla(SCI_GETZOOM));
}

void SourceEditor::setZoom(int points)
{
    // Scintilla's own bounds.
    zoomTo(qBound(-10, points, 20));
}

void SourceEditor::autoCloseAfter(const QString &typed)
{
    if (typed != QLatin1String(">") && typed != QLatin1String("/"))
        return;
    const long caret = caretPos();
    if (caret != anchorPos() || isReadOnly())
        return;
    long base = 0;
    QByteArray insert;
    bool caretAfter = false;
    {
        const TagMatcher matcher = matcherAround(caret, TagMarks::Window, &base);
        const long at = caret - base;
        if (typed == QLatin1String(">")) {
            insert = matcher.endTagFor(at);
            // Not a second time when the end tag is there already.
            const long length = SendScintilla(SCI_GETLENGTH);
            if (!insert.isEmpty() && caret + insert.size() <= length &&
                textBetween(caret, caret + insert.size()).compare(QString::fromLatin1(insert), Qt::CaseInsensitive) == 0)
                insert.clear();
        } else if (caret >= 2 && charBeforePos(caret - 1) == QLatin1Char('<')) {
            const QByteArray name = matcher.innermostOpen(at - 2);
            if (!name.isEmpty())
                insert = name + '>';
            caretAfter = true;
        }
    }
    if (insert.isEmpty())
        return;
    ++m_changeSuppressed;
    beginUndoAction();
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(caret), insert.constData());
    endUndoAction();
    --m_changeSuppressed;
    if (caretAfter)
        SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret + insert.size()));
    notifyChange();
}
