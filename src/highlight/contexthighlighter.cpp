/*
 * Keeps two lists of highlighter items, writes and reads them in a tagged little-endian binary
 * form, and applies them to a paragraph's context marks. Adding or removing a start/stop item
 * recomputes key lengths, the longest keys and links between items sharing a start key, and marks
 * the list dirty. Each search calls prepare first, which works out the whole-word tests for the
 * current separators. Marks stay sorted by position behind the carried mark at index 0.
 * settleParagraph drives the searches: findContextEnd may close the context in force,
 * findContextStart may open one before that end, and both move the shared limit to where the
 * paragraph goes on.
 */
#include "contexthighlighter.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace
{

// ASCII-only folding: bytes outside a-z, including every byte of a multi-byte UTF-8 character,
// pass unchanged, so matching without case folds only ASCII letters.
char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

QByteArray upperAscii(QByteArray s)
{
    for (char &c : s)
        c = upper(c);
    return s;
}

// When case is ignored only the text byte is folded, so the key must already be upper-cased, as
// addStartStopKey stores it. A key running past the end fails: text "abc", pos 2, key "CD" gives 2
// + 2 > 3, false.
bool matchAt(const QByteArray &text, int pos, const QByteArray &key, bool matchCase)
{
    if (pos < 0 || pos + key.size() > text.size())
        return false;
    for (int k = 0; k < key.size(); ++k) {
        const char c = matchCase ? text[pos + k] : upper(text[pos + k]);
        if (c != key[k])
            return false;
    }
    return true;
}

// The value types of the stored form, as the platform's filer writes them.
enum ValueType : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaString = 6,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12
};

// The smallest of three encodings, low byte first: -1 becomes vaInt8 0xFF, 200 becomes vaInt16
// 0xC8 0x00, 40000 takes vaInt32 and four bytes.
void writeInt(QByteArray &out, int v)
{
    if (v >= -128 && v <= 127) {
        out += char(vaInt8);
        out += char(qint8(v));
    } else if (v >= -32768 && v <= 32767) {
        out += char(vaInt16);
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    } else {
        out += char(vaInt32);
        for (int i = 0; i < 4; ++i)
            out += char((quint32(v) >> (8 * i)) & 0xFF);
    }
}

// Up to 255 bytes take a one-byte length, longer strings a four-byte little-endian length; an
// empty string is vaString followed by 0.
void writeStr(QByteArray &out, const QByteArray &s)
{
    if (s.size() <= 255) {
        out += char(vaString);
        out += char(quint8(s.size()));
    } else {
        out += char(vaLString);
        for (int i = 0; i < 4; ++i)
            out += char((quint32(s.size()) >> (8 * i)) & 0xFF);
    }
    out += s;
}

// A property name has a single length byte and no type tag, so the names passed here must be
// shorter than 256 bytes.
void writeName(QByteArray &out, const char *name)
{
    out += char(quint8(std::strlen(name)));
    out += name;
}

// Reads at the caller's offset and moves it forward, so the caller can go on from where a read
// stopped. Once a read runs out of data or meets an unexpected tag, ok() stays false and later
// reads return zeros.
class Reader
{
  public:
    Reader(const QByteArray &in, int *offset) : d(in), o(offset) {}
    bool ok() const { return good; }
    // Past the end this gives 0xFF, which no tag uses, so a loop waiting for vaNull goes on and
    // then fails in byte() instead of ending early.
    quint8 peek() const { return *o < d.size() ? quint8(d[*o]) : 0xFF; }
    quint8 byte()
    {
        if (*o >= d.size()) {
            good = false;
            return 0;
        }
        return quint8(d[(*o)++]);
    }
    // Bytes 0xC8, 0x00 give 200; bytes missing at the end count as 0 and turn ok() false.
    quint32 raw(int n)
    {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v |= quint32(byte()) << (8 * i);
        return v;
    }
    // The offset moves past the name even when it differs from the expected one.
    bool name(const char *expected)
    {
        const int n = byte();
        if (!good || *o + n > d.size())
            return good = false;
        const bool same = d.mid(*o, n) == expected;
        *o += n;
        return good = good && same;
    }
    // The casts sign-extend: vaInt8 then 0xFF reads as -1, vaInt16 then 0x00 0x80 as -32768.
    int integer()
    {
        switch (byte()) {
        case vaInt8:
            return qint8(byte());
        case vaInt16:
            return qint16(raw(2));
        case vaInt32:
            return qint32(raw(4));
        default:
            good = false;
            return 0;
        }
    }
    bool boolean()
    {
        const quint8 t = byte();
        if (t != vaTrue && t != vaFalse)
            good = false;
        return t == vaTrue;
    }
    // A four-byte length above the int range turns negative in the cast, and n < 0 rejects it; on
    // failure nothing past the prefix is consumed.
    QByteArray string()
    {
        const quint8 t = byte();
        int n = 0;
        if (t == vaString)
            n = byte();
        else if (t == vaLString)
            n = int(raw(4));
        else
            good = false;
        if (!good || n < 0 || *o + n > d.size()) {
            good = false;
            return QByteArray();
        }
        const QByteArray s = d.mid(*o, n);
        *o += n;
        return s;
    }

  private:
    const QByteArray &d;
    int *o;
    bool good = true;
};

// Keyword and start/stop records store the same eight numbers, in this order.
template <typename Record> void writeRecordNumbers(QByteArray &out, const Record &r)
{
    for (int v : {int(r.options), int(r.style), int(r.contextCode), int(r.pointer), r.background,
                  r.foreground, int(r.requiredContext), int(r.level)})
        writeInt(out, v);
}

// Each value is narrowed back to its field's type; after a failed read the fields hold 0 and the
// caller checks ok().
template <typename Record> void readRecordNumbers(Reader &r, Record &rec)
{
    rec.options = quint8(r.integer());
    rec.style = quint8(r.integer());
    rec.contextCode = quint16(r.integer());
    rec.pointer = quint16(r.integer());
    rec.background = r.integer();
    rec.foreground = r.integer();
    rec.requiredContext = quint16(r.integer());
    rec.level = quint16(r.integer());
}

} // namespace

// All 16 stack entries are compared, including those above depth; settleParagraph uses this to
// tell whether a step changed the mark in force.
bool ContextMark::operator==(const ContextMark &o) const
{
    return pos == o.pos && style == o.style && depth == o.depth && background == o.background &&
           foreground == o.foreground && contextCode == o.contextCode && pointer == o.pointer &&
           stack == o.stack && startLength == o.startLength && stopLength == o.stopLength;
}

// The carried mark is moved to position 0 so it governs the paragraph's start; no other code
// removes index 0, so marks is never empty.
MarkedParagraph::MarkedParagraph(QByteArray t, ContextMark carried) : text(std::move(t))
{
    carried.pos = 0;
    marks.push_back(carried);
}

// The backward scan stops at index 1, so 0 is the answer when no later mark is at or before pos.
// Marks at 0, 3, 3, 7 and pos 5 give index 2, the second mark at 3.
size_t MarkedParagraph::inForceIndex(int pos) const
{
    for (size_t i = marks.size(); i-- > 1;)
        if (marks[i].pos <= pos)
            return i;
    return 0;
}

// Both bounds are strict, so marks exactly at after or before stay; the carried mark is never
// touched.
void MarkedParagraph::removeBetween(int after, int before)
{
    marks.erase(std::remove_if(marks.begin() + 1, marks.end(),
                               [&](const ContextMark &m) { return m.pos > after && m.pos < before; }),
                marks.end());
}

// upper_bound places m behind every mark at the same position, so it becomes the mark in force
// there.
void MarkedParagraph::insert(const ContextMark &m)
{
    auto it = std::upper_bound(marks.begin() + 1, marks.end(), m.pos,
                               [](int p, const ContextMark &k) { return p < k.pos; });
    marks.insert(it, m);
}

// ---- keyword lists ----

void KeywordList::addKeyword(const QString &word, const KeywordInfo &info)
{
    KeywordInfo rec = info;
    // The length is the UTF-8 byte count, since occurrences are found and marked in the
    // paragraph's bytes.
    rec.length = int(word.toUtf8().size());
    m_words << word;
    m_base.push_back(rec);
}

void KeywordList::removeAt(int i)
{
    m_words.removeAt(i);
    m_base.erase(m_base.begin() + i);
}

void KeywordList::clear()
{
    m_words.clear();
    m_base.clear();
}

void ExtKeywordList::addKeyword(const QString &word, const KeywordInfo &info)
{
    ExtKeywordInfo ext;
    // Only the base fields are copied in; required context and level stay 0.
    static_cast<KeywordInfo &>(ext) = info;
    addExtKeyword(word, ext);
}

void ExtKeywordList::addExtKeyword(const QString &word, const ExtKeywordInfo &info)
{
    // The qualified call skips the override and records the word and byte length; copying that
    // length keeps m_ext aligned index for index with m_words and m_base.
    KeywordList::addKeyword(word, info);
    ExtKeywordInfo rec = info;
    rec.length = m_base.back().length;
    m_ext.push_back(rec);
}

void ExtKeywordList::removeAt(int i)
{
    KeywordList::removeAt(i);
    m_ext.erase(m_ext.begin() + i);
}

void ExtKeywordList::clear()
{
    KeywordList::clear();
    m_ext.clear();
}

// 0 for an empty list.
int ExtKeywordList::longest() const
{
    int n = 0;
    for (const auto &r : m_ext)
        n = std::max(n, r.length);
    return n;
}

void ExtKeywordList::assign(const KeywordList &source)
{
    // Without this guard, clear() would empty the source before it is copied.
    if (&source == this)
        return;
    if (auto ext = dynamic_cast<const ExtKeywordList *>(&source)) {
        clear();
        for (int i = 0; i < ext->count(); ++i)
            addExtKeyword(ext->word(i), ext->info(i));
        return;
    }
    // The exact type test takes only a plain KeywordList, not some other subclass of it.
    if (typeid(source) != typeid(KeywordList))
        return; // another kind of list: nothing to take
    clear();
    for (int i = 0; i < source.count(); ++i)
        addKeyword(source.word(i), source.baseInfo(i));
}

// Written as the name, vaList, then per item the word and its eight numbers, closed by vaNull;
// readStrings reads the same layout.
void ExtKeywordList::writeStrings(QByteArray &out) const
{
    if (m_ext.empty())
        return;
    writeName(out, "Strings");
    out += char(vaList);
    for (int i = 0; i < count(); ++i) {
        const ExtKeywordInfo &r = m_ext[size_t(i)];
        writeStr(out, m_words.at(i).toUtf8());
        writeRecordNumbers(out, r);
    }
    out += char(vaNull);
}

// A failure before clear() leaves the list as it was; a failure after it leaves the list cleared
// or partly refilled, and *offset wherever reading stopped.
bool ExtKeywordList::readStrings(const QByteArray &in, int *offset)
{
    Reader r(in, offset);
    if (!r.name("Strings") || r.byte() != vaList)
        return false;
    clear();
    while (r.ok() && r.peek() != vaNull) {
        const QString word = QString::fromUtf8(r.string());
        ExtKeywordInfo rec;
        readRecordNumbers(r, rec);
        if (!r.ok())
            return false;
        addExtKeyword(word, rec); // the length comes from the string
    }
    // The closing byte must be the vaNull that ended the loop.
    return r.byte() == vaNull && r.ok();
}

// ---- start/stop list ----

int StartStopList::addStartStopKey(const QByteArray &startKey, const QByteArray &stopKey,
                                   const StartStopInfo &info)
{
    StartStopInfo rec = info;
    const bool matchCase = rec.options & eoMatchCase;
    // Keys that ignore case are stored upper-cased, so matchAt needs to fold only the text.
    rec.startKey = matchCase ? startKey : upperAscii(startKey);
    rec.stopKey = matchCase ? stopKey : upperAscii(stopKey);
    m_items.push_back(rec);
    // Recomputed after every add, so lengths and same-start links hold by the time the index of
    // the new item is returned.
    recompute();
    return count() - 1;
}

void StartStopList::removeAt(int i)
{
    m_items.erase(m_items.begin() + i);
    recompute();
}

void StartStopList::clear()
{
    m_items.clear();
    recompute();
}

// sameStartIndex links an item to the first earlier item with the same options and start key.
// Items "<!--", "<B", "<!--" with equal options give -1, -1, 0. A line-end item counts at least 2
// toward the longest stop key.
void StartStopList::recompute()
{
    m_longestStart = 0;
    m_longestStop = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        StartStopInfo &r = m_items[i];
        r.startLength = quint16(r.startKey.size());
        r.stopLength = quint16(r.stopKey.size());
        r.sameStartIndex = -1;
        for (size_t j = 0; j < i; ++j) {
            if (m_items[j].options == r.options && m_items[j].startKey == r.startKey) {
                r.sameStartIndex = qint8(j);
                break;
            }
        }
        m_longestStart = std::max<int>(m_longestStart, r.startLength);
        m_longestStop = std::max<int>(m_longestStop, r.stopLength);
        if (r.endsAtLineEnd)
            m_longestStop = std::max(m_longestStop, 2);
    }
    m_dirty = true;
}

// A whole-word test is needed only at a key end whose character is not itself a separator. With
// whole words, key "IF" tests both sides; a key ending in ';' needs no test after it while ';' is
// a separator.
void StartStopList::prepare(const std::bitset<256> &separators)
{
    // The separators are stored so that a later change to them makes prepare work again even when
    // no item changed.
    if (!m_dirty && separators == m_preparedFor)
        return;
    for (StartStopInfo &r : m_items) {
        const bool whole = r.options & eoWholeWords;
        auto test = [&](const QByteArray &key, bool atStart) {
            return whole && !key.isEmpty() && !separators.test(quint8(atStart ? key.front() : key.back()));
        };
        r.startKeyBefore = test(r.startKey, true);
        r.startKeyAfter = test(r.startKey, false);
        r.stopKeyBefore = test(r.stopKey, true);
        r.stopKeyAfter = test(r.stopKey, false);
    }
    m_preparedFor = separators;
    m_dirty = false;
}

// Per item the start key, stop key, eight numbers and a true/false tag for endsAtLineEnd, closed
// by vaNull.
void StartStopList::writeKeys(QByteArray &out) const
{
    if (m_items.empty())
        return;
    writeName(out, "Keys");
    out += char(vaList);
    for (const StartStopInfo &r : m_items) {
        writeStr(out, r.startKey);
        writeStr(out, r.stopKey);
        writeRecordNumbers(out, r);
        out += char(r.endsAtLineEnd ? vaTrue : vaFalse);
    }
    out += char(vaNull);
}

bool StartStopList::readKeys(const QByteArray &in, int *offset)
{
    Reader r(in, offset);
    if (!r.name("Keys") || r.byte() != vaList)
        return false;
    clear();
    while (r.ok() && r.peek() != vaNull) {
        const QByteArray start = r.string();
        const QByteArray stop = r.string();
        StartStopInfo rec;
        readRecordNumbers(r, rec);
        rec.endsAtLineEnd = r.boolean();
        if (!r.ok())
            return false;
        // Adding through addStartStopKey recomputes lengths and same-start links rather than
        // trusting stored ones.
        addStartStopKey(start, stop, rec);
    }
    return r.byte() == vaNull && r.ok();
}

// ---- the highlighter ----

ContextHighlighter::ContextHighlighter(QObject *parent) : QObject(parent)
{
    // The default separators; callers change them through separators(), and prepare notices the
    // change.
    for (char c : {'\t', ' ', ',', '.', ';'})
        m_separators.set(quint8(c));
}

int ContextHighlighter::levelOf(const ContextMark &m, int base) const
{
    if (m.depth < 0)
        return 0;
    if (!m.isHighlighterContext())
        return 32767; // one of the editor's own start/stop keys
    // Numbers are offset by base: with base 100, a top number of 102 is item 2; numbers outside
    // the list count as another highlighter's.
    const int index = m.topNumber() - base;
    if (index >= 0 && index < m_startStopKeys.count())
        return m_startStopKeys.item(index).level;
    return 0;
}

// A required context needs an open context with that code; otherwise the item's level must exceed
// the place's. So level 1 matches in plain text but not inside a level-1 context, and level 0
// without a required context never matches.
bool ContextHighlighter::allowed(quint16 requiredContext, quint16 level, const ContextMark &m, int base) const
{
    if (requiredContext != 0)
        return m.depth >= 0 && m.contextCode == requiredContext;
    return levelOf(m, base) < level;
}

// All occurrences are gathered first, keyword by keyword, then applied in that order, not by
// position.
void ContextHighlighter::markKeywords(MarkedParagraph &p, int from, int to, int base)
{
    if (m_keywords.count() == 0)
        return;
    const QByteArray &text = p.text;
    const QByteArray upperText = upperAscii(text);
    from = std::max(0, from);
    to = std::min(p.length(), to);
    struct Hit {
        int pos;
        int index;
    };
    std::vector<Hit> hits;
    for (int k = 0; k < m_keywords.count(); ++k) {
        const ExtKeywordInfo &info = m_keywords.info(k);
        const bool matchCase = info.options & eoMatchCase;
        const QByteArray key =
            matchCase ? m_keywords.word(k).toUtf8() : upperAscii(m_keywords.word(k).toUtf8());
        const QByteArray &hay = matchCase ? text : upperText;
        if (key.isEmpty())
            continue;
        // The search restarts one byte after each hit, so overlapping occurrences are found; the
        // first that would run past to ends the loop.
        for (int pos = hay.indexOf(key, from); pos >= 0 && pos + key.size() <= to;
             pos = hay.indexOf(key, pos + 1)) {
            if (info.options & eoWholeWords) {
                const int end = pos + int(key.size());
                // The range's ends count as separators: in [4, 10) a keyword at 4 passes the test
                // before it whatever text[3] is.
                if (!(pos == from || isSeparator(text[pos - 1])) || !(end == to || isSeparator(text[end])))
                    continue;
            }
            hits.push_back({pos, k});
        }
    }
    // Each hit is checked against the marks as they stand, including marks inserted for earlier
    // hits, so an occurrence overlapping an accepted one is blocked.
    for (const Hit &h : hits) {
        const ExtKeywordInfo &info = m_keywords.info(h.index);
        const int end = h.pos + info.length;
        const size_t at = p.inForceIndex(h.pos);
        const ContextMark here = p.marks[at];
        // The depth limit keeps depth + 1 inside the 16-entry stack.
        if (here.depth >= ContextMark::MaxDepth || !allowed(info.requiredContext, info.level, here, base))
            continue;
        // Nothing may open or close a context inside the occurrence.
        bool blocked = false;
        // A mark exactly at the occurrence does not block; any mark strictly between its start and
        // end does.
        for (size_t i = at + 1; i < p.marks.size() && p.marks[i].pos < end; ++i)
            blocked = blocked || p.marks[i].pos > h.pos;
        if (blocked)
            continue;
        bool accept = true;
        if (m_onKeyword)
            m_onKeyword(h.pos, &accept, h.index, end);
        if (!accept)
            continue;
        ContextMark m = here;
        m.pos = h.pos;
        m.depth = qint8(here.depth + 1);
        // Keywords are numbered from the same base as start/stop items.
        m.stack[size_t(m.depth)] = quint16((base + h.index) | ContextMark::HighlighterFlag);
        m.style = quint8(info.style | ContextMark::HighlighterBits);
        m.background = info.background;
        m.foreground = info.foreground;
        m.contextCode = info.contextCode;
        m.pointer = info.pointer;
        // Lengths are capped at 255 to fit the byte-wide fields.
        m.startLength = m.stopLength = quint8(std::min(info.length, 255));
        p.insert(m);
        ContextMark after = here; // the text after the keyword goes on as before it
        after.pos = end;
        p.insert(after);
    }
}

// With no enclosing level the default mark, depth -1, is returned.
ContextMark ContextHighlighter::enclosingOf(const MarkedParagraph &p, size_t openIndex, int base) const
{
    const ContextMark &open = p.marks[openIndex];
    const int depth = open.depth - 1;
    if (depth < 0)
        return ContextMark();
    // The enclosing level as it stood before this context opened, when this paragraph has it.
    for (size_t i = openIndex; i-- > 0;)
        if (p.marks[i].depth == depth)
            return p.marks[i];
    // Otherwise rebuilt from the item that opened it, when it is one of ours.
    ContextMark m = open;
    m.depth = qint8(depth);
    m.startLength = m.stopLength = 0;
    // The low 15 bits minus base give the item; only for one of this list's items are style,
    // colours and codes restored, otherwise they stay those of the closing context.
    const int index = (open.stack[size_t(depth)] & 0x7FFF) - base;
    if ((open.stack[size_t(depth)] & ContextMark::HighlighterFlag) && index >= 0 &&
        index < m_startStopKeys.count()) {
        const StartStopInfo &r = m_startStopKeys.item(index);
        m.style = quint8(r.style | ContextMark::HighlighterBits);
        m.background = r.background;
        m.foreground = r.foreground;
        m.contextCode = r.contextCode;
        m.pointer = r.pointer;
    }
    return m;
}

bool ContextHighlighter::findContextStart(MarkedParagraph &p, int current, int &limit, int base)
{
    const ContextMark &atCurrent = p.inForce(current);
    if (atCurrent.depth >= ContextMark::MaxDepth || m_startStopKeys.count() == 0)
        return false;
    m_startStopKeys.prepare(m_separators);
    const QByteArray &text = p.text;
    const int n = p.length();
    const int longest = m_startStopKeys.longestStart();
    // Starting longest + 1 bytes back lets a start key that began before current but ends after it
    // be found: with current 10 and longest 4 the scan begins at 5, and "<!--" at 7 ends at 11.
    const int first = std::max(0, current - (longest + 1));
    for (int pos = first; pos <= limit && pos < n; ++pos) {
        const ContextMark here = p.inForce(pos);
        if (here.depth >= ContextMark::MaxDepth)
            continue;
        for (int i = 0; i < m_startStopKeys.count(); ++i) {
            const StartStopInfo &r = m_startStopKeys.item(i);
            const int end = pos + r.startLength;
            // A key must end after current and may run past limit by up to the longest start key
            // plus one byte.
            if (r.startLength == 0 || end <= current || end > std::min(n, limit + longest + 1))
                continue;
            if (!allowed(r.requiredContext, r.level, here, base))
                continue;
            if (!matchAt(text, pos, r.startKey, r.options & eoMatchCase))
                continue;
            if (r.startKeyBefore && pos > 0 && !isSeparator(text[pos - 1]))
                continue;
            if (r.startKeyAfter && end < n && !isSeparator(text[end]))
                continue;
            // The same key closing its own context is not a new start.
            if (here.isHighlighterContext() && here.topNumber() == base + i && r.startKey == r.stopKey)
                continue;
            bool accept = true;
            if (m_onStart)
                m_onStart(pos, &accept, i);
            if (!accept)
                continue;
            // Marks from pos up to the key's end are dropped, so the new mark stands alone over
            // the start key.
            p.removeBetween(pos - 1, end);
            ContextMark m = p.inForce(pos);
            m.pos = pos;
            m.depth = qint8(m.depth + 1);
            m.stack[size_t(m.depth)] = quint16((base + i) | ContextMark::HighlighterFlag);
            m.style = quint8(r.style | ContextMark::HighlighterBits);
            m.background = r.background;
            m.foreground = r.foreground;
            m.contextCode = r.contextCode;
            m.pointer = r.pointer;
            // A start key needing a separator after it counts that byte too: whole-word "IF" gets
            // a start length of 3.
            m.startLength = quint8(std::min(r.startLength + (r.startKeyAfter ? 1 : 0), 255));
            m.stopLength = quint8(std::min<int>(r.stopLength, 255));
            p.insert(m);
            // The first match wins, by position and then list order; the caller resumes at the
            // key's end.
            limit = end;
            return true;
        }
    }
    return false;
}

// Only a context of this list's start/stop items is closed here.
bool ContextHighlighter::findContextEnd(MarkedParagraph &p, int current, int &limit, int base)
{
    const size_t at = p.inForceIndex(current);
    const ContextMark here = p.marks[at];
    if (!here.isHighlighterContext())
        return false;
    const int index = here.topNumber() - base;
    if (index < 0 || index >= m_startStopKeys.count())
        return false;
    m_startStopKeys.prepare(m_separators);
    const StartStopInfo &r = m_startStopKeys.item(index);
    const QByteArray &text = p.text;
    const int n = p.length();

    // The opening mark: walking back over marks of this context and of contexts nested in it,
    // the earliest of this context's own level.
    size_t open = at;
    for (size_t i = at; i-- > 0;) {
        const ContextMark &m = p.marks[i];
        if (m.depth > here.depth)
            continue;
        if (m.depth < here.depth || m.stack[size_t(here.depth)] != here.stack[size_t(here.depth)])
            break;
        open = i;
    }
    // A context carried in from an earlier paragraph has its opening text behind it.
    const bool openedHere = open > 0;
    const int openingEnd = openedHere ? p.marks[open].pos + p.marks[open].startLength : 0;

    // The stop key may begin before current by its length plus one, but never inside the opening
    // key: for "<!-->" opened at 0, openingEnd is 4, so "-->" at 2 is refused.
    const int back = r.stopLength + (r.stopKeyBefore ? 1 : 0);
    const int from = std::max({0, openingEnd, current - back});
    const int to = std::min(n, limit + r.stopLength);
    int found = -1;
    // An empty stop key never matches.
    for (int pos = from; r.stopLength > 0 && pos + r.stopLength <= to; ++pos) {
        if (!matchAt(text, pos, r.stopKey, r.options & eoMatchCase))
            continue;
        const int end = pos + r.stopLength;
        if (r.stopKeyBefore && pos > 0 && !isSeparator(text[pos - 1]))
            continue;
        if (r.stopKeyAfter && end < n && !isSeparator(text[end]))
            continue;
        bool accept = true;
        if (m_onStop)
            m_onStop(pos, &accept, index, end);
        if (!accept)
            continue;
        found = pos;
        break;
    }
    int endPos;
    if (found >= 0) {
        endPos = found + r.stopLength;
        // Marks inside the stop key go, and the opening mark records the stop key's length.
        p.removeBetween(found, endPos);
        p.marks[open].stopLength = quint8(std::min<int>(r.stopLength, 255));
    } else if (r.endsAtLineEnd && limit == n) {
        endPos = n;
    } else {
        return false;
    }
    // After the stop key: the next item with the same start key, or the enclosing level.
    const int firstOfKey = r.sameStartIndex >= 0 ? r.sameStartIndex : index;
    int next = -1;
    for (int j = index + 1; j < m_startStopKeys.count() && next < 0; ++j) {
        const StartStopInfo &o = m_startStopKeys.item(j);
        if ((o.sameStartIndex == firstOfKey || j == firstOfKey) && o.requiredContext == r.requiredContext &&
            o.level == r.level)
            next = j;
    }
    ContextMark after;
    if (next >= 0) {
        const StartStopInfo &o = m_startStopKeys.item(next);
        after = here;
        after.stack[size_t(after.depth)] = quint16((base + next) | ContextMark::HighlighterFlag);
        after.style = quint8(o.style | ContextMark::HighlighterBits);
        after.background = o.background;
        after.foreground = o.foreground;
        after.contextCode = o.contextCode;
        after.pointer = o.pointer;
        after.startLength = 0;
        after.stopLength = quint8(std::min<int>(o.stopLength, 255));
    } else {
        after = enclosingOf(p, open, base);
    }
    after.pos = endPos;
    p.insert(after);
    // The caller resumes after the stop key or at the paragraph's end.
    limit = endPos;
    return true;
}

// If neither search moves limit, it stays at n and the loop ends.
void settleParagraph(ContextHighlighter &h, MarkedParagraph &p, int base)
{
    int cur = 0;
    int stalls = 0;
    const int n = p.length();
    while (cur < n) {
        // Every round rebuilds the marks beyond cur from scratch; marks at cur stay.
        p.marks.erase(std::remove_if(p.marks.begin() + 1, p.marks.end(),
                                     [&](const ContextMark &m) { return m.pos > cur; }),
                      p.marks.end());
        const ContextMark before = p.inForce(cur);
        int limit = n;
        // The end is sought first, so a start found before that end replaces it by pulling limit
        // back.
        h.findContextEnd(p, cur, limit, base);
        const bool started = h.findContextStart(p, cur, limit, base);
        if (limit > cur) {
            cur = limit;
            stalls = 0;
        } else if ((!started && p.inForce(cur) == before) || ++stalls > 3) {
            break;
        }
    }
}
