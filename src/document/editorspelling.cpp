#include "document/editorspelling.h"

#include "document/sourceeditor.h"
#include "document/spelling.h"
#include "document/spellwords.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace
{
using SB = QsciScintillaBase;

// Lines on either side of the view checked with it, at least.
constexpr long MarginLines = 20;
// How far back a check looks for the start of a tag that runs into the view.
constexpr long TagLookBack = 100;
// Lines longer than this keep their state but their words are not checked: reading a line of
// megabytes at each pause in typing would be felt.
constexpr long LongLineBytes = 256 * 1024;
// The page's own language is looked for in its first bytes.
constexpr long LanguageBytes = 16 * 1024;
// How long one step of reading on may take before the window gets its events again.
constexpr qint64 StepNs = 8'000'000;
// Bytes taken at once while reading on.
constexpr long ChunkBytes = 1 << 20;

// Calls f(start, length) for each line of text (Scintilla's breaks: CR LF, CR or LF), lines
// counted from firstLine; stops after lastLine. Returns the position after the last line read.
template <typename F>
long forEachLine(const char *text, long length, long base, F f, long count)
{
    long at = 0;
    for (long n = 0; n < count && at <= length; ++n) {
        long end = at;
        while (end < length && text[end] != '\n' && text[end] != '\r')
            ++end;
        f(base + at, text + at, end - at);
        if (end >= length)
            return base + length;
        at = end + (text[end] == '\r' && end + 1 < length && text[end + 1] == '\n' ? 2 : 1);
    }
    return base + at;
}
} // namespace

EditorSpelling::EditorSpelling(SourceEditor *editor, Spelling &spelling, QObject *parent)
    : QObject(parent), m_editor(editor), m_spelling(spelling), m_timer(new QTimer(this))
{
    m_lineStates.push_back(0);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &EditorSpelling::check);
    connect(editor, &SB::SCN_MODIFIED, this, [this](int pos, int type) {
        if (m_spelling.isEnabled() && (type & (SB::SC_MOD_BEFOREINSERT | SB::SC_MOD_BEFOREDELETE)))
            textChanging(pos);
    });
    // A run of edits sent no notices; a load may have put another document in place.
    for (auto signal : {&SourceEditor::batchEdited, &SourceEditor::colouringChanged}) {
        connect(editor, signal, this, [this] {
            forgetFrom(0);
            if (m_spelling.isEnabled())
                schedule(TypingDelay);
        });
    }
    connect(editor, &SB::SCN_UPDATEUI, this, [this](int updated) {
        // Only other lines come into view by scrolling down or up: a line in view is checked whole.
        if (m_spelling.isEnabled() && (updated & SB::SC_UPDATE_V_SCROLL))
            schedule(ScrollDelay);
    });
    connect(&spelling, &Spelling::changed, this, [this] {
        clearAll();
        if (m_spelling.isEnabled())
            schedule(0);
    });
    if (spelling.isEnabled())
        schedule(TypingDelay);
}

void EditorSpelling::schedule(int delay)
{
    // A later change pushes the check back; a scroll never waits behind typing's longer pause.
    if (m_timer->isActive() && delay > m_timer->remainingTime() && delay != TypingDelay)
        return;
    m_timer->start(delay);
}

void EditorSpelling::textChanging(long pos)
{
    forgetFrom(m_editor->SendScintilla(SB::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
    schedule(TypingDelay);
}

void EditorSpelling::forgetFrom(long line)
{
    // The state at the start of the changed line still holds: only the lines before it count.
    if (line + 1 < long(m_lineStates.size()))
        m_lineStates.resize(size_t(qMax(1L, line + 1)));
}

void EditorSpelling::clearAll()
{
    if (m_marked)
        m_editor->clearSpellingMarks(0, m_editor->SendScintilla(SB::SCI_GETLENGTH));
    m_marked = false;
}

bool EditorSpelling::readUpTo(long line, qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    const long lines = m_editor->SendScintilla(SB::SCI_GETLINECOUNT);
    const long docLength = m_editor->SendScintilla(SB::SCI_GETLENGTH);
    line = qMin(line, lines - 1);
    while (long(m_lineStates.size()) <= line) {
        if (budgetNs >= 0 && clock.nsecsElapsed() > budgetNs)
            return false;
        const long first = long(m_lineStates.size()) - 1;
        const long from = m_editor->SendScintilla(SB::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
        // Whole lines, about a chunk of them (one longer line whole), never past the line wanted.
        long last = m_editor->SendScintilla(SB::SCI_LINEFROMPOSITION,
                                            static_cast<unsigned long>(qMin(docLength, from + ChunkBytes)));
        last = qBound(first, last, line - 1);
        const long to = last + 1 < lines
                            ? m_editor->SendScintilla(SB::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1))
                            : docLength;
        const auto *text = reinterpret_cast<const char *>(
            m_editor->SendScintilla(SB::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
        if (!text && to > from)
            return false;
        SpellWordReader reader(SpellState::unpack(m_lineStates.back()), false);
        forEachLine(
            text, to - from, from,
            [&](long, const char *p, long length) {
                reader.readLine(p, int(length), 0, nullptr);
                m_lineStates.push_back(reader.state().pack());
            },
            last - first + 1);
    }
    return true;
}

void EditorSpelling::check()
{
    if (!m_spelling.isEnabled())
        return;
    const long lines = m_editor->SendScintilla(SB::SCI_GETLINECOUNT);
    const long firstShown = m_editor->SendScintilla(SB::SCI_DOCLINEFROMVISIBLE,
                                                    m_editor->SendScintilla(SB::SCI_GETFIRSTVISIBLELINE));
    const long shown = qMax(1L, long(m_editor->SendScintilla(SB::SCI_LINESONSCREEN)));
    const long lastShown = m_editor->SendScintilla(
        SB::SCI_DOCLINEFROMVISIBLE,
        static_cast<unsigned long>(m_editor->SendScintilla(SB::SCI_GETFIRSTVISIBLELINE) + shown));
    const long margin = qMax(MarginLines, shown / 2);
    const long first = qMax(0L, firstShown - margin);
    const long last = qMin(lines - 1, lastShown + margin);
    // Far down a long page: the lines above are read in steps, the window answering in between.
    if (!readUpTo(first, StepNs)) {
        m_timer->start(0);
        return;
    }
    checkLines(first, last);
}

double EditorSpelling::checkNow()
{
    m_timer->stop();
    if (!m_spelling.isEnabled())
        return 0;
    const long firstShown = m_editor->SendScintilla(SB::SCI_DOCLINEFROMVISIBLE,
                                                    m_editor->SendScintilla(SB::SCI_GETFIRSTVISIBLELINE));
    readUpTo(qMax(0L, firstShown - qMax(MarginLines, long(m_editor->SendScintilla(SB::SCI_LINESONSCREEN)) / 2)), -1);
    QElapsedTimer clock;
    clock.start();
    check();
    return double(clock.nsecsElapsed()) / 1e6;
}

void EditorSpelling::checkLines(long first, long last)
{
    const long docLength = m_editor->SendScintilla(SB::SCI_GETLENGTH);
    const long lines = m_editor->SendScintilla(SB::SCI_GETLINECOUNT);
    {
        const long head = qMin(docLength, LanguageBytes);
        const auto *text = reinterpret_cast<const char *>(
            m_editor->SendScintilla(SB::SCI_GETRANGEPOINTER, 0UL, head));
        m_dictionary = m_spelling.dictionaryFor(text ? pageLanguage(text, int(head)) : QString());
    }
    if (m_dictionary.isEmpty()) {
        clearAll();
        return;
    }
    // A tag that began above the lines is read from its start, so its attributes are known.
    long start = first;
    while (start > 0 && start > first - TagLookBack && SpellState::unpack(m_lineStates[size_t(start)]).insideTag())
        --start;
    const long from = m_editor->SendScintilla(SB::SCI_POSITIONFROMLINE, static_cast<unsigned long>(start));
    const long to = last + 1 < lines
                        ? m_editor->SendScintilla(SB::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1))
                        : docLength;
    const auto *text = reinterpret_cast<const char *>(
        m_editor->SendScintilla(SB::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    if (!text && to > from)
        return;
    SpellWordReader reader(SpellState::unpack(m_lineStates[size_t(start)]));
    QList<SpellWord> words;
    long line = start;
    forEachLine(
        text, to - from, from,
        [&](long pos, const char *p, long length) {
            ++line;
            if (length > LongLineBytes && line < long(m_lineStates.size())) {
                // Its words are not checked and where it ends is known: not read again.
                reader.finish(&words);
                reader = SpellWordReader(SpellState::unpack(m_lineStates[size_t(line)]));
                return;
            }
            reader.readLine(p, int(length), pos, length > LongLineBytes ? nullptr : &words);
            if (line == long(m_lineStates.size()))
                m_lineStates.push_back(reader.state().pack());
        },
        last - start + 1);
    reader.finish(&words);

    m_editor->clearSpellingMarks(from, to);
    for (const SpellWord &w : std::as_const(words)) {
        if (!m_spelling.isCorrect(m_dictionary, w.text)) {
            m_editor->markMisspelled(long(w.start), w.length);
            m_marked = true;
        }
    }
}

EditorSpelling::Word EditorSpelling::misspelledAt(int offset) const
{
    Word word;
    long start = 0;
    long end = 0;
    if (!m_spelling.isEnabled() || !m_editor->misspelledAt(m_editor->charToPos(offset), &start, &end))
        return word;
    const auto *text = reinterpret_cast<const char *>(
        m_editor->SendScintilla(SB::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    if (!text)
        return word;
    QList<SpellWord> found;
    textWords(text, int(end - start), 0, &found);
    word.offset = m_editor->posToChar(int(start));
    word.length = m_editor->posToChar(int(end)) - word.offset;
    word.text = found.isEmpty() ? QString::fromUtf8(text, int(end - start)) : found.first().text;
    word.usesEntities = memchr(text, '&', size_t(end - start)) != nullptr;
    return word;
}

QStringList EditorSpelling::suggestions(const Word &word) const
{
    if (!word.isValid() || m_dictionary.isEmpty())
        return {};
    return m_spelling.suggestions(m_dictionary, word.text);
}

void EditorSpelling::replace(const Word &word, const QString &with)
{
    if (!word.isValid())
        return;
    m_editor->replaceRange(word.offset, word.length, word.usesEntities ? withEntities(with) : with);
}
