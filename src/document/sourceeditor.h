#pragma once

#include "document/tagmatcher.h"

#include <Qsci/qsciscintilla.h>

#include <QFlags>

#include <functional>

class QKeyEvent;
class TagMarks;
class QRegularExpressionMatch;
class RegexReplacement;
class RegexSearch;

// The editor control of a document window. Every offset and length here counts characters
// (UTF-16 code units) in the whole text, a line break counting as its two characters CR LF;
// the text is always held with CR LF breaks.
//
// Selection model: the selection start is the caret; the selection length runs from the
// caret to the anchor, negative when the anchor lies before the caret.
class SourceEditor : public QsciScintilla
{
    Q_OBJECT
    // The plain look; the highlighter reads and re-applies it without knowing this class.
    Q_PROPERTY(QFont editorFont READ editorFont WRITE setEditorFont)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

  public:
    enum class Option {
        WrapCaret = 0x1,
        InsertKeyActive = 0x2,
        WideOverwriteCaret = 0x4,
        AutoScrollBars = 0x8,
        AutoIndent = 0x10,
        BackIndent = 0x20,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit SourceEditor(QWidget *parent = nullptr);

    // Whole text in the editor's own form: UTF-8 with CR LF breaks. Loading replaces the
    // text, empties the undo history and sets the modified flag.
    void loadUtf8(const QByteArray &utf8);
    QByteArray utf8Text() const;
    QString wholeText() const;
    int textLength() const; // in characters
    // At most the first maxBytes bytes of the text (a character cut at the end is dropped).
    QString leadingText(int maxBytes) const;
    // True once, after an edit or a load touched the first StartBytes bytes of the text; the
    // page's kind is decided again only then.
    static constexpr long StartBytes = 16384;
    bool takeStartEdited();

    int caretOffset() const;
    void setCaretOffset(int offset);
    int selectionLength() const;
    void setSelectionLength(int length);
    QString selectionText() const;
    // Replaces the selection (or inserts at the caret) as one undo step; the caret ends
    // after the text with nothing selected; fires edited once.
    void replaceSelection(const QString &text);
    // The same for length characters from offset: selects them and replaces them. Inside a
    // change batch the view does not follow each edit.
    void replaceRange(int offset, int length, const QString &text);
    void deleteSelection();
    // Selects the whole text with the caret at its end, the selection running back to the start.
    void selectAll(bool select = true) override;

    QString wordAtCaret() const;
    int caretLine() const;   // 0-based
    int caretColumn() const; // 0-based, in characters
    QPoint caretPoint() const;
    int LineHeight() const;
    int LineCount() const;

    bool hasUnsavedChanges() const;
    void setModified(bool modified);

    void undo() override;
    void redo() override;
    void cut() override;
    void paste() override;
    void removeSelectedText() override;
    bool canUndo() const;
    bool canRedo() const;

    // Told now and then during a long search, replace or load how far it has come (0 to 1);
    // answering false cancels it.
    using Progress = std::function<bool(double done)>;

    // Searches from the caret, never wrapping and never across a line break. A match is
    // selected: forward with the caret at its end, backward with the caret at its start.
    // The cost is the text passed over, however long its lines. False also when cancelled.
    bool findText(const QString &text, bool forward, bool matchCase, bool wholeWord,
                  const Progress &progress = {});
    // Replaces every occurrence from the caret to the end as one edit and one undo step,
    // built in one pass; the caret ends after the last replacement. Returns how many were
    // replaced, or -1 when cancelled, the text then untouched.
    int replaceAll(const QString &text, const QString &with, bool matchCase, bool wholeWord,
                   const Progress &progress = {});

    // The same with a regular expression: matches stay within lines, windows of the text are
    // decoded and searched as QStrings. A forward search passes over an empty match at the
    // caret. The match found is given in *match when asked for.
    bool findRegex(const RegexSearch &search, bool forward, const Progress &progress = {},
                   QRegularExpressionMatch *match = nullptr);
    int replaceAllRegex(const RegexSearch &search, const RegexReplacement &with,
                        const Progress &progress = {});

    // Makes every line break CR LF (a lone CR or LF stays in the text of a file of mixed
    // breaks) in one edit and one undo step; the caret stays on its line. False when every
    // break was CR LF already.
    bool normalizeLineBreaks();

    // How many bytes a search takes at a time between two looks at its progress; 0 puts
    // back the usual size. Tests make it small to cross many window edges.
    static void setSearchWindow(long bytes);

    // Loading in pieces, straight into the editor's buffer: beginLoad empties the text (with
    // room for sizeHint bytes), appendLoaded adds UTF-8 with CR LF breaks, endLoad finishes
    // as loadUtf8 does. An uncoloured load puts a new document without styles in place first
    // (see isColoured); a coloured one puts back a document with styles if it had none.
    void beginLoad(qint64 sizeHint, bool coloured = true);
    // Room for so many bytes of text: filling it then moves nothing.
    void reserveText(qint64 bytes);
    void appendLoaded(const char *utf8, qsizetype size);
    void endLoad();
    void scrollToCaret();

    bool wordWrap() const;
    void setWordWrap(bool on);
    Options options() const { return m_options; }
    void setOptions(Options options);
    bool overwrite() const;
    void setOverwrite(bool on);
    QString Separators() const { return m_separators; }
    void setSeparators(const QString &separators) { m_separators = separators; }

    // Text and background colours of unstyled text.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    QColor backgroundColor() const { return m_backColor; }
    void setBackgroundColor(const QColor &c);
    QFont editorFont() const { return m_font; }
    void setEditorFont(const QFont &f);

    // A text of more than colourLimit() bytes is held without the style byte Scintilla keeps
    // beside every byte of text: it shows uncoloured and takes about its own size in memory
    // instead of twice that. loadUtf8 decides by this; a file's load decides by its size.
    static qint64 colourLimit();
    // Tests make it small; 0 or less puts back MaxColouredDocumentBytes.
    static void setColourLimit(qint64 bytes);
    static bool keepsColours(qint64 bytes) { return bytes <= colourLimit(); }
    // False while the document has no styles: no highlighter can colour it.
    bool isColoured() const;

    // Offset conversions between characters and QScintilla byte positions.
    int charToPos(int offset) const;
    int posToChar(int pos) const;

    // While a batch is open, edited and caretMoved are held back and fire once when the
    // outermost batch closes, and scrolling to the caret waits for that moment too: a run of
    // many edits (replace all) then updates the window's displays once instead of once per
    // edit. Every replace selection stays its own undo step.
    void beginChangeBatch();
    void endChangeBatch();

    // A key handler connected to keyPressed or charTyped may take the key for itself.
    void consumeKey() { m_keyConsumed = true; }

    // Editing aids. None of them changes the text but the commands that say so.
    // Line numbers in the left margin, as wide as the line count needs.
    void setLineNumbersShown(bool on);
    bool lineNumbersShown() const { return m_lineNumbers; }
    // The fold margin; the folds come from the highlighter, so an uncoloured text has none.
    void setFoldMarginShown(bool on);
    bool foldMarginShown() const;
    // Tabs, blanks and line ends drawn as visible marks.
    void setBlanksShown(bool on);
    bool blanksShown() const;
    // The tag at the caret and its partner marked as the caret moves.
    void setTagMarking(bool on);
    bool tagMarking() const;
    TagMarks *tagMarks() const { return m_tagMarks; }
    // Typing ">" after a start tag inserts its end tag after the caret; typing "</"
    // completes the end tag of the innermost open element.
    void setAutoClose(bool on) { m_autoClose = on; }
    bool autoClose() const { return m_autoClose; }

    // Moves the caret to a line and column (1-based; the column in characters, a column past
    // the line's end meaning its end) and shows the line in the middle of the view, unfolded.
    // False when there is no such line.
    bool goToLine(int line, int column = 1);
    // From a start or end tag (or a comment's ends) at the caret to its partner's "<".
    bool goToMatchingTag();
    // With no selection and the caret in a tag, selects its element; otherwise the element
    // around the selection, so that each use selects the next enclosing one.
    bool selectElement();
    // Comments out or back in the selection or, without one, the caret's line, by the kind of
    // text at the caret: HTML, CSS inside a style element, script inside a script element
    // (whole lines). One undo step; the changed text stays selected when it was.
    void toggleComment();
    // The lines of the selection one tab stop in or out (as Tab and Shift+Tab do on a block).
    void indentLines();
    void unindentLines();
    // Contracts every fold (styling the text first, so every fold is known) or opens them all.
    void foldAll();
    void unfoldAll();
    // Text zoom of this window only, in points added to every font; 0 is the normal size.
    int zoom() const;
    void setZoom(int points);

    // A tag matcher over the text around pos (bytes): window bytes on each side, the whole text
    // for 0; *base receives the position where its stretch starts. It reads the editor's
    // buffer, so it is good until the next change of the text.
    TagMatcher matcherAround(long pos, long window, long *base) const;
    // Misspelled words, underlined with a squiggle of their own colour. Positions here are
    // QScintilla's (bytes, as charToPos gives): the spelling check reads the text as bytes.
    static constexpr int SpellingIndicator = 8;
    static QColor spellingColor() { return QColor(0xD0, 0x10, 0x10); }
    void clearSpellingMarks(long from, long to);
    void markMisspelled(long pos, long length);
    // The marked word that holds pos or ends at it: false when there is none.
    bool misspelledAt(long pos, long *start, long *end) const;

  signals:
    // The modified flag was set or cleared from outside (a load, a save).
    void modifiedChanged();
    // A load put a document with styles in place of one without, or the other way round.
    void colouringChanged();
    void edited();
    // Edits made inside a change batch, which sent no per-edit notices, have ended.
    void batchEdited();
    void caretMoved();
    void keyPressed(QKeyEvent *event);
    void charTyped(QKeyEvent *event);
    void keyReleased(QKeyEvent *event);
    void returnPressed();
    void clicked();
    // Shift+F10 or the Menu key asked for the context menu at the caret.
    void menuKeyPressed();

  protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

  private:
    void textAboutToChange();
    void flushChange();
    void notifyChange();
    // Selects from anchor to caret (QScintilla positions).
    void selectPositions(long anchor, long caret);
    // One undoable replacement of bytes from..to inside a change batch; the caret ends after it.
    void replaceInBatch(long from, long to, const QString &text);
    void checkSelMove();
    void keepStreamSelection();
    void applyStyleColours();
    // The settings Scintilla keeps with the document rather than the view.
    void applyDocumentSettings();
    void useDocument(bool coloured);
    struct Match {
        long start = -1;
        long end = -1;
    };
    // Searches what (UTF-8, no line break) in byte positions: forward for a match in
    // [from, to), backward for the last match starting before from and at or after to.
    // Between windows it tells reached the position reached; *cancelled is set when it says stop.
    Match searchBytes(const QByteArray &what, bool forward, long from, long to, bool matchCase,
                      bool wholeWord, const std::function<bool(long pos)> &reached, bool *cancelled) const;
    // The same without case for a text holding letters beyond ASCII, which Scintilla only
    // compares with their case: windows of the text are decoded and searched as QStrings.
    Match searchFolded(const QString &what, bool forward, long from, long to, bool wholeWord,
                       const std::function<bool(long pos)> &reached, bool *cancelled) const;
    long charStartAtOrBefore(long pos) const;
    // The start of the line that holds pos, and the start of the line after it (or the end).
    long lineStartAt(long pos) const;
    long nextLineStart(long pos) const;
    // Replaces the bytes from..to with out in one edit and one undo step, the caret after it.
    void replaceSpan(long from, long to, QByteArray &out);
    // UTF-16 units of the text from one position to another, and the position so many units
    // after from (never past its line's break), counted on the bytes.
    long unitsBetween(long from, long to) const;
    long countUnits(long from, long to) const;
    long positionAfterUnits(long from, long units) const;
    bool isWholeWordAt(long start, long end) const;
    // The text of the bytes start..end (QScintilla positions).
    QString textBetween(long start, long end) const;
    QChar charBeforePos(long pos) const;
    QChar charAtPos(long pos) const;
    long caretPos() const;
    // A line so long that laying it out (Scintilla lays out whole lines) makes the window wait
    // is on screen or holds the caret.
    bool longLineInView() const;
    // So long that laying it out makes the window wait.
    bool isLongLine(long line) const;
    // Backspace in a long line, done here when it only deletes the character before the caret.
    bool deleteBackInLongLine();
    // A printable key typed in a long line, done here when it only inserts its text at the caret.
    bool typeInLongLine(const QKeyEvent *e);
    // Colours the caret line and the rest of the view, so that the caret's layout is the only one.
    void colourCaretLine();
    long anchorPos() const;
    // The length in bytes (its break included) of the longest line of more than above bytes,
    // 0 when there is none.
    long longestLine(long above) const;
    // Gives Scintilla's position cache room for the runs of a line so long; smaller only when
    // mayShrink.
    void fitPositionCache(long lineBytes, bool mayShrink);
    void fitPositionCacheToCaretLine();
    bool isSeparator(QChar c) const { return m_separators.contains(c); }
    void fitLineNumberMargin();
    // After a key typed with auto-close on.
    void autoCloseAfter(const QString &typed);
    // Shows the caret's line when a fold hides it.
    void unfoldCaretLine();

    Options m_options;
    QString m_separators;
    QColor m_textColor;
    QColor m_backColor;
    QFont m_font;
    bool m_forcedModified = false;
    int m_changeSuppressed = 0;
    bool m_changePending = false;
    bool m_flushQueued = false;
    bool m_keyConsumed = false;
    int m_batch = 0;
    bool m_batchChanged = false;
    bool m_batchScroll = false;
    long m_savedEventMask = 0;
    long m_lastCaret = -1;
    quint64 m_textRevision = 0; // moves on with every change of the text
    bool m_startEdited = true;
    struct UnitCount {
        quint64 revision = 0;
        long from = -1;
        long lineLength = -1;
        long to = -1;
        long units = 0;
    };
    mutable UnitCount m_unitCount; // the last count over a long span
    long m_lastAnchor = -1;
    // Entries in Scintilla's position cache: its own default to begin with.
    static constexpr long DefaultPositionCache = 1024;
    long m_positionCache = DefaultPositionCache;
    bool m_lineNumbers = false;
    int m_lineNumberDigits = 0;
    bool m_autoClose = false;
    TagMarks *m_tagMarks = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SourceEditor::Options)
