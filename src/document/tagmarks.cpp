/*
 * Highlights the tag at a SourceEditor's caret and its partner with two Scintilla indicators: one
 * colour for a tag that has its partner or needs none, another for a tag left without one. Caret
 * moves and edits only start a single-shot timer, so a burst of them leads to one update. update
 * clears the old marks, asks the editor for a TagMatcher over a window around the caret and fills
 * the ranges the match reports. m_marked records whether any mark is on screen, so clear can skip
 * its pass over the whole text.
 */
#include "document/tagmarks.h"

#include "document/sourceeditor.h"
#include "document/tagmatcher.h"

TagMarks::TagMarks(SourceEditor *editor) : QObject(editor), m_editor(editor)
{
    // A zero-interval single shot fires once the events in hand are done; since schedule does not
    // restart a running timer, many keystrokes give one update.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TagMarks::update);
    using SB = QsciScintillaBase;
    for (int ind : {PairIndicator, LoneIndicator}) {
        const QColor c = ind == PairIndicator ? QColor(0, 110, 220) : QColor(220, 30, 30);
        editor->SendScintilla(SB::SCI_INDICSETSTYLE, ind, SB::INDIC_STRAIGHTBOX);
        editor->SendScintilla(SB::SCI_INDICSETFORE, ind, c);
        editor->SendScintilla(SB::SCI_INDICSETALPHA, ind, 40L);
        editor->SendScintilla(SB::SCI_INDICSETOUTLINEALPHA, ind, 190L);
        // Drawn under the text, so the box does not cover the letters it marks.
        editor->SendScintilla(SB::SCI_INDICSETUNDER, ind, 1L);
    }
    connect(editor, &SourceEditor::caretMoved, this, &TagMarks::schedule);
    connect(editor, &SourceEditor::edited, this, &TagMarks::schedule);
}

void TagMarks::setEnabled(bool on)
{
    m_enabled = on;
    if (on)
        schedule();
    else
        clear();
}

void TagMarks::schedule()
{
    if (m_enabled && !m_timer.isActive())
        m_timer.start();
}

void TagMarks::clear()
{
    if (!m_marked)
        return;
    m_marked = false;
    using SB = QsciScintillaBase;
    const long length = m_editor->SendScintilla(SB::SCI_GETLENGTH);
    // The marks moved with any edit since: cleared over the whole text, which only touches
    // the runs that hold them.
    for (int ind : {PairIndicator, LoneIndicator}) {
        m_editor->SendScintilla(SB::SCI_SETINDICATORCURRENT, ind);
        m_editor->SendScintilla(SB::SCI_INDICATORCLEARRANGE, 0L, length);
    }
}

void TagMarks::mark(int indicator, long from, long to)
{
    // An empty or reversed range marks nothing and leaves m_marked as it was.
    if (to <= from)
        return;
    using SB = QsciScintillaBase;
    m_editor->SendScintilla(SB::SCI_SETINDICATORCURRENT, indicator);
    m_editor->SendScintilla(SB::SCI_INDICATORFILLRANGE, from, to - from);
    m_marked = true;
}

void TagMarks::update()
{
    // Stopping the timer lets a direct call to update take the place of a pending scheduled one.
    m_timer.stop();
    clear();
    if (!m_enabled)
        return;
    using SB = QsciScintillaBase;
    const long caret = m_editor->SendScintilla(SB::SCI_GETCURRENTPOS);
    if (caret != m_editor->SendScintilla(SB::SCI_GETANCHOR))
        return; // a selection shows itself
    // The matcher's offsets count from the window's first byte, which base receives, so the caret
    // goes in as caret - base and ranges come back as base + offset; with base 1000, a tag at 5..9
    // in the window is marked at 1005..1009.
    long base = 0;
    const TagMatcher matcher = m_editor->matcherAround(caret, Window, &base);
    const TagMatcher::Match m = matcher.matchAt(caret - base);
    switch (m.result) {
    case TagMatcher::Result::None:
        break;
    case TagMatcher::Result::Pair:
        mark(PairIndicator, base + m.tag.start, base + m.tag.end);
        mark(PairIndicator, base + m.partner.start, base + m.partner.end);
        break;
    case TagMatcher::Result::Single:
    // An OutOfReach partner may still exist beyond the window, so its tag gets the pair colour
    // rather than the lone one.
    case TagMatcher::Result::OutOfReach:
        mark(PairIndicator, base + m.tag.start, base + m.tag.end);
        break;
    case TagMatcher::Result::Unmatched:
        mark(LoneIndicator, base + m.tag.start, base + m.tag.end);
        break;
    }
}
