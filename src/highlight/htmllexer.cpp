#include "htmllexer.h"

#include "htmlfolding.h"
#include "embeddedcode.h"
#include "htmlhighlighter.h"

#include "core/shownfont.h"

#include <Qsci/qsciscintilla.h>

#include <cstring>

using namespace HtmlScan;

namespace
{
// Lines longer than this get their runs cut into pieces (alternateTwins).
constexpr long TwinsFrom = 64 * 1024;
bool s_embeddedColouring = true;
static_assert(HtmlLexer::StyleCount == EmbeddedCode::FirstStyle + EmbeddedCode::StyleCount,
              "the lexer has a look for every style");
static_assert(HtmlLexer::StyleCount <= 32, "styles from 32 on are Scintilla's own");
} // namespace

bool HtmlLexer::embeddedColouring()
{
    return s_embeddedColouring;
}

void HtmlLexer::setEmbeddedColouring(bool on)
{
    s_embeddedColouring = on;
}

namespace
{

// The editor's own font and colours, which plain text and "none" colours use.
struct EditorLook {
    QFont font;
    QColor fore;
    QColor back;
};

EditorLook editorLook(const QsciScintilla *editor)
{
    // A source editor publishes its own look as properties; a plain QsciScintilla has none.
    if (editor && editor->property("editorFont").isValid())
        return {shownFont(editor->property("editorFont").value<QFont>()),
                editor->property("textColor").value<QColor>(),
                editor->property("backgroundColor").value<QColor>()};
    return {editor ? editor->font() : QFont(), editor ? editor->color() : QColor(Qt::black),
            editor ? editor->paper() : QColor(Qt::white)};
}

// A stored colour, or an invalid one for "none".
QColor colourOrNone(int value)
{
    return value == HighlightStyle::clNone ? QColor() : Colors::toQColor(value);
}

} // namespace

HtmlLexer::HtmlLexer(HtmlHighlighter *highlighter, QObject *parent)
    : QsciLexerCustom(parent), m_highlighter(highlighter)
{
    takeSnapshot();
}

QString HtmlLexer::description(int style) const
{
    static const char *const names[CategoryCount] = {
        "Default",   "Bracket",       "DefaultText",   "HtmlKeyword",
        "HtmlTag",   "HtmlComment",   "HtmlAttribute", "HtmlAttributeValue",
        "ScriptTag", "ScriptContent", "UnknownTag"};
    static const char *const kinds[EmbeddedCode::KindCount] = {"Comment",  "String",   "Template",
                                                                "Number",   "Keyword",  "Regex",
                                                                "Selector", "Property", "Value",
                                                                "AtRule"};
    QString twin;
    if (style >= TwinStyle && style < TwinStyle + StyleCount) {
        style -= TwinStyle;
        twin = QStringLiteral("Twin");
    }
    if (style >= CategoryCount && style < StyleCount) {
        const int e = style - EmbeddedCode::FirstStyle;
        const bool attribute = e >= EmbeddedCode::KindCount;
        return QLatin1String(attribute ? "Attribute" : "Embedded") +
               QLatin1String(kinds[e % EmbeddedCode::KindCount]) + twin;
    }
    return style >= 0 && style < CategoryCount ? QString::fromLatin1(names[style]) + twin : QString();
}

size_t HtmlLexer::lookOf(int style)
{
    if (style >= TwinStyle && style < TwinStyle + StyleCount)
        style -= TwinStyle;
    return size_t(style >= 0 && style < StyleCount ? style : 0);
}

QColor HtmlLexer::colorOf(int style) const
{
    return m_looks[lookOf(style)].fore;
}

QColor HtmlLexer::paperOf(int style) const
{
    return m_looks[lookOf(style)].back;
}

QFont HtmlLexer::fontOf(int style) const
{
    return m_looks[lookOf(style)].font;
}

void HtmlLexer::takeSnapshot()
{
    // Before it is attached, the lexer's parent is the editor it is made for.
    const EditorLook own = editorLook(editor() ? editor() : qobject_cast<QsciScintilla *>(parent()));
    m_looks[0] = {own.fore, own.back, own.font, false};
    m_anyStrike = false;
    for (int c = Bracket; c < CategoryCount; ++c) {
        Look &look = m_looks[size_t(c)];
        if (!m_highlighter) {
            look = m_looks[0];
            continue;
        }
        const HighlightStyle &rec = m_highlighter->info(Category(c));
        const QColor fore = colourOrNone(rec.Foreground());
        const QColor back = colourOrNone(rec.Background());
        look.fore = fore.isValid() ? fore : own.fore;
        look.back = back.isValid() ? back : own.back;
        // The editor has a single font, so the alternative-font flag has nothing to switch to.
        look.font = own.font;
        look.font.setBold(rec.Style() & HighlightStyle::fsBold);
        look.font.setItalic(rec.Style() & HighlightStyle::fsItalic);
        look.font.setUnderline(rec.Style() & HighlightStyle::fsUnderline);
        look.strike = rec.Style() & HighlightStyle::fsStrikeOut;
        m_anyStrike = m_anyStrike || look.strike;
    }
    // Embedded code: the script content's look (or the attribute value's), in the colour and
    // the weight and slant the palette gives the kind's category, where it gives a colour.
    for (int b = 0; b < EmbeddedCode::BaseCount; ++b) {
        const Look &base = m_looks[b == EmbeddedCode::ScriptBase ? ScriptContent : HtmlAttributeValue];
        for (int k = 0; k < EmbeddedCode::KindCount; ++k) {
            Look look = base;
            look.strike = false;
            if (m_highlighter) {
                const HighlightStyle &rec = m_highlighter->info(EmbeddedCode::sourceCategory(EmbeddedCode::Kind(k)));
                const QColor fore = colourOrNone(rec.Foreground());
                if (fore.isValid()) {
                    look.fore = fore;
                    look.font.setBold(rec.Style() & HighlightStyle::fsBold);
                    look.font.setItalic(rec.Style() & HighlightStyle::fsItalic);
                }
            }
            m_looks[size_t(EmbeddedCode::styleOf(EmbeddedCode::Base(b), EmbeddedCode::Kind(k)))] = look;
        }
    }
}

void HtmlLexer::pushStyles()
{
    QsciScintilla *ed = editor();
    if (!ed)
        return;
    emit colorChanged(m_looks[0].fore, QsciScintillaBase::STYLE_DEFAULT);
    emit paperChanged(m_looks[0].back, QsciScintillaBase::STYLE_DEFAULT);
    emit fontChanged(m_looks[0].font, QsciScintillaBase::STYLE_DEFAULT);
    for (int s = 0; s < StyleCount; ++s) {
        for (int style : {s, s + TwinStyle}) {
            emit colorChanged(m_looks[size_t(s)].fore, style);
            emit paperChanged(m_looks[size_t(s)].back, style);
            emit fontChanged(m_looks[size_t(s)].font, style);
        }
    }
    for (int c = Bracket; c < CategoryCount; ++c) {
        const int ind = FirstStrikeIndicator + c - 1;
        ed->SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, ind, QsciScintillaBase::INDIC_STRIKE);
        ed->SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, ind, m_looks[size_t(c)].fore);
    }
}

void HtmlLexer::rehighlight()
{
    QsciScintilla *ed = editor();
    if (!ed)
        return;
    takeSnapshot();
    pushStyles();
    for (int c = Bracket; c < CategoryCount; ++c) {
        ed->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, FirstStrikeIndicator + c - 1);
        ed->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0L,
                          ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    }
    // Everything is unstyled from the top; the editor asks again for what it shows.
    ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0L, 0L);
    ed->viewport()->update();
}

void HtmlLexer::alternateTwins(char *styles, const char *text, size_t length)
{
    // The editor lays out a changed line whole, measuring it run by run (a run is text of one
    // style, or about a hundred bytes of it), and remembers the widths only of runs under 30
    // bytes: in a line of megabytes with long stretches of text, every key measured them all
    // again, seconds per key. Pieces of a few bytes, never splitting a character, keep every
    // run short enough to be remembered; cut from each run's start, they stay the same pieces
    // when something changes elsewhere in the line.
    constexpr size_t Piece = 24;
    size_t runStart = 0;
    while (runStart < length) {
        const char style = styles[runStart];
        size_t runEnd = runStart + 1;
        while (runEnd < length && styles[runEnd] == style)
            ++runEnd;
        bool twin = false;
        for (size_t at = runStart; at < runEnd;) {
            size_t next = qMin(runEnd, at + Piece);
            while (next < runEnd && (uchar(text[next]) & 0xC0) == 0x80)
                ++next;
            if (twin)
                std::memset(styles + at, style + TwinStyle, next - at);
            twin = !twin;
            at = next;
        }
        runStart = runEnd;
    }
}

void HtmlLexer::styleText(int start, int end)
{
    QsciScintilla *ed = editor();
    if (!ed || end <= start)
        return;
    using SB = QsciScintillaBase;
    const long docLength = ed->SendScintilla(SB::SCI_GETLENGTH);
    end = int(qMin<long>(end, docLength));
    int line = int(ed->SendScintilla(SB::SCI_LINEFROMPOSITION, long(start)));
    const int lastLine = int(ed->SendScintilla(SB::SCI_LINEFROMPOSITION, long(qMax(start, end - 1))));
    const int lineCount = int(ed->SendScintilla(SB::SCI_GETLINECOUNT));

    // The line state holds the scanner's state in its low 16 bits, the embedded code's above.
    const int carried = line > 0 ? int(ed->SendScintilla(SB::SCI_GETLINESTATE, line - 1)) : 0;
    State state = State::unpack(carried & 0xFFFF);
    EmbeddedCode::LineState embedded = EmbeddedCode::LineState::unpack(carried >> 16);
    const bool colourEmbedded = s_embeddedColouring;
    const long from = ed->SendScintilla(SB::SCI_POSITIONFROMLINE, line);
    const long to =
        lastLine + 1 < lineCount ? ed->SendScintilla(SB::SCI_POSITIONFROMLINE, lastLine + 1) : docLength;
    if (to <= from)
        return;
    // One look at the text and one styling call per large block: every styling call makes the
    // editor invalidate what it covers, which costs far more than the scan itself.
    const char *text = static_cast<const char *>(
        reinterpret_cast<void *>(ed->SendScintilla(SB::SCI_GETRANGEPOINTER, from, to - from)));
    if (!text)
        return;
    startStyling(int(from));
    constexpr size_t FlushAt = 1 << 20;
    m_styles.clear();
    long lineStart = from;
    int foldLevel = line > 0 ? int(ed->SendScintilla(SB::SCI_GETFOLDLEVEL, line) & SB::SC_FOLDLEVELNUMBERMASK)
                             : int(SB::SC_FOLDLEVELBASE);
    for (; line <= lastLine; ++line) {
        const long contentEnd = ed->SendScintilla(SB::SCI_GETLINEENDPOSITION, line);
        const long nextStart =
            line + 1 < lineCount ? ed->SendScintilla(SB::SCI_POSITIONFROMLINE, line + 1) : docLength;
        const int length = int(contentEnd - lineStart);
        const State before = state;
        state = HtmlScan::scanParagraph(text + (lineStart - from), length, state, m_marks);
        foldLevel = setFoldLevel(line, foldLevel,
                                 HtmlFolding::lineDelta(text + (lineStart - from), length, m_marks, before, state));

        const size_t base = m_styles.size();
        m_styles.resize(base + size_t(nextStart - lineStart), char(categoryOf(state.code)));
        for (size_t i = 0; i < m_marks.size(); ++i) {
            const int runEnd = i + 1 < m_marks.size() ? m_marks[i + 1].pos : length;
            if (runEnd > m_marks[i].pos)
                std::memset(&m_styles[base + size_t(m_marks[i].pos)], categoryOf(m_marks[i].state.code),
                            size_t(runEnd - m_marks[i].pos));
        }

        if (colourEmbedded)
            embedded = EmbeddedCode::colourLine(text + (lineStart - from), length, before, m_marks,
                                                embedded, &m_styles[base]);

        if (nextStart - lineStart > TwinsFrom)
            alternateTwins(&m_styles[base], text + (lineStart - from), size_t(nextStart - lineStart));

        if (m_anyStrike) {
            for (int c = Bracket; c < CategoryCount; ++c) {
                ed->SendScintilla(SB::SCI_SETINDICATORCURRENT, FirstStrikeIndicator + c - 1);
                ed->SendScintilla(SB::SCI_INDICATORCLEARRANGE, lineStart, nextStart - lineStart);
            }
            for (size_t i = 0; i < m_marks.size(); ++i) {
                const int cat = categoryOf(m_marks[i].state.code);
                const int runEnd = i + 1 < m_marks.size() ? m_marks[i + 1].pos : length;
                if (runEnd > m_marks[i].pos && m_looks[size_t(cat)].strike) {
                    ed->SendScintilla(SB::SCI_SETINDICATORCURRENT, FirstStrikeIndicator + cat - 1);
                    ed->SendScintilla(SB::SCI_INDICATORFILLRANGE, lineStart + m_marks[i].pos,
                                      long(runEnd - m_marks[i].pos));
                }
            }
        }
        ed->SendScintilla(SB::SCI_SETLINESTATE, line,
                          long(state.pack() | (colourEmbedded ? embedded.pack() << 16 : 0)));
        if (m_styles.size() >= FlushAt) {
            ed->SendScintilla(SB::SCI_SETSTYLINGEX, m_styles.size(), m_styles.data());
            m_styles.clear();
        }
        lineStart = nextStart;
    }
    if (!m_styles.empty())
        ed->SendScintilla(SB::SCI_SETSTYLINGEX, m_styles.size(), m_styles.data());
    m_styles.clear();
    // The next line starts at the level this one leaves; its own styling adds its header flag.
    if (line < lineCount) {
        const long next = ed->SendScintilla(SB::SCI_GETFOLDLEVEL, line);
        if ((next & SB::SC_FOLDLEVELNUMBERMASK) != foldLevel)
            ed->SendScintilla(SB::SCI_SETFOLDLEVEL, line, long(foldLevel | (next & SB::SC_FOLDLEVELHEADERFLAG)));
    }
}

int HtmlLexer::setFoldLevel(int line, int level, int delta)
{
    using SB = QsciScintillaBase;
    const int next = qMax(int(SB::SC_FOLDLEVELBASE), qMin(level + delta, int(SB::SC_FOLDLEVELNUMBERMASK)));
    const long wanted = level | (next > level ? SB::SC_FOLDLEVELHEADERFLAG : 0);
    QsciScintilla *ed = editor();
    const long old = ed->SendScintilla(SB::SCI_GETFOLDLEVEL, line);
    if (old == wanted)
        return next;
    ed->SendScintilla(SB::SCI_SETFOLDLEVEL, line, wanted);
    // A folded line that no longer starts a fold shows what it hid. Done here, line by line:
    // the editor's own way looks for the fold's end, which would style on from inside this.
    if ((old & SB::SC_FOLDLEVELHEADERFLAG) && !(wanted & SB::SC_FOLDLEVELHEADERFLAG) &&
        !ed->SendScintilla(SB::SCI_GETFOLDEXPANDED, line)) {
        ed->SendScintilla(SB::SCI_SETFOLDEXPANDED, line, 1L);
        const long lines = ed->SendScintilla(SB::SCI_GETLINECOUNT);
        long last = line + 1;
        while (last < lines && !ed->SendScintilla(SB::SCI_GETLINEVISIBLE, last))
            ++last;
        if (last > line + 1)
            ed->SendScintilla(SB::SCI_SHOWLINES, line + 1, last - 1);
    }
    return next;
}

HtmlLexer *htmlLexerOf(const QsciScintilla *editor)
{
    return editor ? qobject_cast<HtmlLexer *>(editor->lexer()) : nullptr;
}

HtmlLexer *attachHtmlHighlighter(QsciScintilla *editor, HtmlHighlighter *highlighter)
{
    if (!editor)
        return nullptr;
    // A document held without styles (a huge one) is never scanned: it shows uncoloured.
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS) &
        QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE) {
        detachHtmlHighlighter(editor);
        return nullptr;
    }
    HtmlLexer *lexer = htmlLexerOf(editor);
    if (lexer && lexer->highlighter() == highlighter) {
        lexer->rehighlight();
        return lexer;
    }
    QsciLexer *old = editor->lexer();
    lexer = new HtmlLexer(highlighter, editor);
    editor->setLexer(lexer);
    if (old && old->parent() == editor)
        old->deleteLater();
    lexer->rehighlight();
    return lexer;
}

void detachHtmlHighlighter(QsciScintilla *editor)
{
    if (!editor)
        return;
    QsciLexer *old = editor->lexer();
    if (!old)
        return;
    using SB = QsciScintillaBase;
    const long length = editor->SendScintilla(SB::SCI_GETLENGTH);
    for (int c = Bracket; c < CategoryCount; ++c) {
        editor->SendScintilla(SB::SCI_SETINDICATORCURRENT, HtmlLexer::FirstStrikeIndicator + c - 1);
        editor->SendScintilla(SB::SCI_INDICATORCLEARRANGE, 0L, length);
    }
    editor->setLexer(nullptr);
    if (old->parent() == editor)
        old->deleteLater();
    // Back to the editor's own font and colours for all of the text.
    for (const char *look : {"editorFont", "textColor", "backgroundColor"}) {
        const QVariant value = editor->property(look);
        if (value.isValid())
            editor->setProperty(look, value);
    }
    editor->SendScintilla(SB::SCI_STYLECLEARALL);
    editor->SendScintilla(SB::SCI_CLEARDOCUMENTSTYLE);
    editor->viewport()->update();
}
