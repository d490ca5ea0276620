#pragma once

#include "highlight/htmlscanner.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// The words of a page that a reader sees, for the spelling check: element content and the
// values of the attributes a browser shows (alt, title, placeholder, label, and the content
// of a description or keywords meta tag). Never tags, other attribute values, comments,
// scripts, style sheets, server blocks, URLs or e-mail addresses. Entities are read as the
// characters they stand for. Pure: text in, words out.

struct SpellWord {
    qint64 start = 0; // bytes of the UTF-8 source, in the caller's counting
    int length = 0;   // bytes of source: an entity counts whole
    QString text;     // the word as a reader sees it

    bool operator==(const SpellWord &o) const
    {
        return start == o.start && length == o.length && text == o.text;
    }
};

// What a line's words depend on from the lines before it: the scanner's state, and what the
// scanner does not track (being inside a style sheet, and whether an open tag is a style tag).
struct SpellState {
    enum PendingTag : quint8 { OtherTag = 0, StyleOpen = 1, StyleClose = 2 };

    HtmlScan::State scan;
    bool inStyle = false;
    PendingTag pending = OtherTag;

    // Inside a tag whose beginning lies on an earlier line.
    bool insideTag() const;
    // For a per-line integer; 0 is the state at the top of a page.
    quint32 pack() const;
    static SpellState unpack(quint32 packed);
    bool operator==(const SpellState &o) const
    {
        return scan == o.scan && inStyle == o.inStyle && pending == o.pending;
    }
    bool operator!=(const SpellState &o) const { return !(*this == o); }
};

// Reads a page line by line, from the state at the start of its first line. A tag that runs
// over several lines gives its attribute words when its ">" is read (or at finish()).
class SpellWordReader
{
  public:
    // Without words only the state is followed (cheaper: no tag is read).
    explicit SpellWordReader(SpellState start = {}, bool wantWords = true);

    // One line without its break, starting at offset in the caller's counting; the words
    // found are appended to words (which may be null when no words are wanted).
    void readLine(const char *utf8, int length, qint64 offset, QList<SpellWord> *words);
    // The end of what is read: a tag still open gives what it has.
    void finish(QList<SpellWord> *words);
    SpellState state() const { return m_state; }

  private:
    void appendToTag(const char *utf8, int from, int to, qint64 offset);
    void closeTag(QList<SpellWord> *words);
    void dropTag();

    SpellState m_state;
    bool m_wantWords;
    bool m_inTag = false;
    bool m_tagWhole = false; // the tag's text from its "<" is all in m_tag
    QByteArray m_tag;
    // Where each piece of m_tag came from: (position in m_tag, source offset).
    std::vector<std::pair<int, qint64>> m_pieces;
    std::vector<HtmlScan::Mark> m_marks;
};

// Every word of a text (lines broken by LF or CR LF), offsets counted from its start.
QList<SpellWord> spellWords(const QByteArray &utf8, SpellState start = {}, SpellState *end = nullptr);

// The words of a piece of readable text with entities in it (an attribute value, a run of
// element content); offsets are bytes of utf8 plus offset.
void textWords(const char *utf8, int length, qint64 offset, QList<SpellWord> *words);

// The language a page names for itself: the lang (or xml:lang) attribute of its <html> tag,
// looked for in the text given (the start of the page); empty when there is none.
QString pageLanguage(const char *utf8, int length);

// Text written back into a page whose word was spelled with entities: the characters that
// have a named entity written as that entity.
QString withEntities(const QString &text);
