/*
 * Turns HTML source into the words a reader sees, each with its byte position in the source, and
 * adds helpers for a page's language and for writing entities back. SpellWordReader hands each
 * line to the HtmlScan scanner and walks the returned marks by state code. Plain runs go straight
 * to textWords, while a tag's bytes are gathered, with a map back to their source offsets, until
 * its ">", so that readable attribute values can be split into words. textWords decodes entities
 * and UTF-8 into UTF-16, keeping each unit's source byte, then cuts chunks between blanks into
 * letter runs. SpellState, packed into 32 bits, carries the scanner state, the style flag and the
 * pending style tag from line to line.
 */
#include "document/spellwords.h"

#include <QLatin1String>

#include <algorithm>
#include <cstring>

using namespace HtmlScan;

namespace
{

// A tag longer than this (a "<" followed by a blank swallows text up to the next ">") is not read.
constexpr int MaxTagBytes = 64 * 1024;

// One named entity: its name without "&" and ";", and the code point it stands for.
struct Entity {
    const char *name;
    char32_t code;
};

// The named entities a page of text may use: Latin-1, the typographic ones and the letters of
// Latin Extended that HTML names. Sorted by name (byte order) for the search.
constexpr Entity Entities[] = {
    {"AElig", 0xC6},  {"Aacute", 0xC1}, {"Acirc", 0xC2},  {"Agrave", 0xC0},   {"Aring", 0xC5},
    {"Atilde", 0xC3}, {"Auml", 0xC4},   {"Ccedil", 0xC7}, {"Dagger", 0x2021}, {"ETH", 0xD0},
    {"Eacute", 0xC9}, {"Ecirc", 0xCA},  {"Egrave", 0xC8}, {"Euml", 0xCB},     {"Iacute", 0xCD},
    {"Icirc", 0xCE},  {"Igrave", 0xCC}, {"Iuml", 0xCF},   {"Ntilde", 0xD1},   {"OElig", 0x152},
    {"Oacute", 0xD3}, {"Ocirc", 0xD4},  {"Ograve", 0xD2}, {"Oslash", 0xD8},   {"Otilde", 0xD5},
    {"Ouml", 0xD6},   {"Scaron", 0x160}, {"THORN", 0xDE}, {"Uacute", 0xDA},   {"Ucirc", 0xDB},
    {"Ugrave", 0xD9}, {"Uuml", 0xDC},   {"Yacute", 0xDD}, {"Yuml", 0x178},    {"aacute", 0xE1},
    {"acirc", 0xE2},  {"acute", 0xB4},  {"aelig", 0xE6},  {"agrave", 0xE0},   {"amp", 0x26},
    {"apos", 0x27},   {"aring", 0xE5},  {"atilde", 0xE3}, {"auml", 0xE4},     {"bdquo", 0x201E},
    {"brvbar", 0xA6}, {"bull", 0x2022}, {"ccedil", 0xE7}, {"cedil", 0xB8},    {"cent", 0xA2},
    {"circ", 0x2C6},  {"copy", 0xA9},   {"curren", 0xA4}, {"dagger", 0x2020}, {"deg", 0xB0},
    {"divide", 0xF7}, {"eacute", 0xE9}, {"ecirc", 0xEA},  {"egrave", 0xE8},   {"emsp", 0x2003},
    {"ensp", 0x2002}, {"eth", 0xF0},    {"euml", 0xEB},   {"euro", 0x20AC},   {"frac12", 0xBD},
    {"frac14", 0xBC}, {"frac34", 0xBE}, {"gt", 0x3E},     {"hellip", 0x2026}, {"iacute", 0xED},
    {"icirc", 0xEE},  {"iexcl", 0xA1},  {"igrave", 0xEC}, {"iquest", 0xBF},   {"iuml", 0xEF},
    {"laquo", 0xAB},  {"ldquo", 0x201C}, {"lrm", 0x200E}, {"lsaquo", 0x2039}, {"lsquo", 0x2018},
    {"lt", 0x3C},     {"macr", 0xAF},   {"mdash", 0x2014}, {"micro", 0xB5},   {"middot", 0xB7},
    {"nbsp", 0xA0},   {"ndash", 0x2013}, {"not", 0xAC},   {"ntilde", 0xF1},   {"oacute", 0xF3},
    {"ocirc", 0xF4},  {"oelig", 0x153}, {"ograve", 0xF2}, {"ordf", 0xAA},     {"ordm", 0xBA},
    {"oslash", 0xF8}, {"otilde", 0xF5}, {"ouml", 0xF6},   {"para", 0xB6},     {"permil", 0x2030},
    {"plusmn", 0xB1}, {"pound", 0xA3},  {"quot", 0x22},   {"raquo", 0xBB},    {"rdquo", 0x201D},
    {"reg", 0xAE},    {"rlm", 0x200F},  {"rsaquo", 0x203A}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
    {"scaron", 0x161}, {"sect", 0xA7},  {"shy", 0xAD},    {"sup1", 0xB9},     {"sup2", 0xB2},
    {"sup3", 0xB3},   {"szlig", 0xDF},  {"thinsp", 0x2009}, {"thorn", 0xFE},  {"tilde", 0x2DC},
    {"times", 0xD7},  {"trade", 0x2122}, {"uacute", 0xFA}, {"ucirc", 0xFB},   {"ugrave", 0xF9},
    {"uml", 0xA8},    {"uuml", 0xFC},   {"yacute", 0xFD}, {"yen", 0xA5},      {"yuml", 0xFF},
    {"zwj", 0x200D},  {"zwnj", 0x200C},
};

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The character of an entity at p (which holds "&"), and its length in bytes; 0 when there is none.
int readEntity(const char *p, const char *end, char32_t *code)
{
    const char *q = p + 1;
    // The numeric form counts only if a ";" follows and the value is nonzero, at most U+10FFFF and
    // not a surrogate. Example: "&#x2019;" reads hex 2019, sets code to 0x2019 and returns 8, the
    // bytes from "&" through ";".
    if (q < end && *q == '#') {
        ++q;
        const bool hex = q < end && (*q == 'x' || *q == 'X');
        if (hex)
            ++q;
        char32_t value = 0;
        const char *digits = q;
        // Eight digits at most, so even eight hex digits (0xFFFFFFFF) fit in char32_t before the
        // range check.
        for (; q < end && q - digits < 8; ++q) {
            const char c = *q;
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            value = value * (hex ? 16 : 10) + char32_t(d);
        }
        if (q == digits || q >= end || *q != ';' || value == 0 || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF))
            return 0;
        *code = value;
        return int(q + 1 - p);
    }
    const char *name = q;
    // Names are read up to 10 ASCII letters or digits and must end in ";", so "&amp" without ";"
    // is no entity.
    while (q < end && q - name < 10 && isAsciiAlnum(*q))
        ++q;
    if (q == name || q >= end || *q != ';')
        return 0;
    const std::string key(name, size_t(q - name));
    // lower_bound gives the first name not less than the key, so an exact match is checked next.
    // The comparison is case-sensitive: "&AMP;" is not found.
    const auto *found = std::lower_bound(std::begin(Entities), std::end(Entities), key,
                                         [](const Entity &e, const std::string &k) { return k.compare(e.name) > 0; });
    if (found == std::end(Entities) || key != found->name)
        return 0;
    *code = found->code;
    return int(q + 1 - p);
}

// Readable text decoded, with the source position of each UTF-16 unit (and one past the end).
struct Decoded {
    QString text;
    std::vector<int> source;
};

Decoded decode(const char *utf8, int length)
{
    Decoded d;
    d.text.reserve(length);
    d.source.reserve(size_t(length) + 1);
    const char *end = utf8 + length;
    for (const char *p = utf8; p < end;) {
        const int at = int(p - utf8);
        char32_t code = 0;
        // Entities the table lacks, and malformed numeric ones such as "&#0;", become one U+FFFD
        // consumed whole, up to 33 bytes. So "&hearts;" yields one non-letter instead of the word
        // "hearts".
        int used = *p == '&' ? readEntity(p, end, &code) : 0;
        if (used == 0 && *p == '&') {
            // An entity this table lacks stands for some character, not for its own letters.
            const char *q = p + 1;
            while (q < end && q - p < 34 && (isAsciiAlnum(*q) || *q == '#'))
                ++q;
            if (q > p + 1 && q < end && *q == ';') {
                code = 0xFFFD;
                used = int(q + 1 - p);
            }
        }
        if (used == 0) {
            const uchar c = uchar(*p);
            if (c < 0x80) {
                code = c;
                used = 1;
            } else {
                // A well-formed sequence (the editor holds valid UTF-8); anything else counts
                // as a byte of its own that is no letter.
                const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                // A lone continuation byte, or a sequence cut off by the end of the text, becomes
                // U+FFFD covering one byte.
                if (n == 1 || p + n > end) {
                    code = 0xFFFD;
                    used = 1;
                } else {
                    // The lead byte keeps 7 - n payload bits: 0x3F >> (n - 1) is 0x1F, 0x0F or
                    // 0x07. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, "é".
                    code = c & (0x3F >> (n - 1));
                    for (int i = 1; i < n; ++i)
                        code = (code << 6) | (uchar(p[i]) & 0x3F);
                    used = n;
                }
            }
        }
        // A code point above U+FFFF becomes two UTF-16 units, and both get the same source byte,
        // so source stays one entry per unit. The final entry, length, lets a word that ends the
        // text find its end byte.
        const char32_t one[1] = {code};
        const QString s = QString::fromUcs4(one, 1);
        for (int i = 0; i < s.size(); ++i)
            d.source.push_back(at);
        d.text += s;
        p += used;
    }
    d.source.push_back(length);
    return d;
}

// The ASCII quote, U+2019 (right single quotation mark) and U+02BC (modifier letter apostrophe).
bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x02BC);
}

bool isWordChar(QChar c)
{
    // Surrogates count, so a character outside the Basic Multilingual Plane, held as two units,
    // does not split a word.
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c.isSurrogate();
}

// An address rather than words: a URL, an e-mail address, a host or a path to a file.
bool isAddress(QStringView chunk)
{
    // Example: "example.com/page" has both "/" and "." and is skipped whole, while "and/or" has no
    // "." and is read as words.
    if (chunk.contains(QLatin1String("://")) || chunk.contains(QLatin1Char('@')) ||
        chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return true;
    return chunk.contains(QLatin1Char('/')) && chunk.contains(QLatin1Char('.'));
}

// Chunks are cut at whitespace and address-like chunks are skipped. In the rest, each run of word
// characters is a candidate. A word's start is offset plus the source byte of its first unit.
void wordsOfDecoded(const Decoded &d, qint64 offset, QList<SpellWord> *words)
{
    const QString &t = d.text;
    const int n = int(t.size());
    int i = 0;
    while (i < n) {
        while (i < n && t.at(i).isSpace())
            ++i;
        int chunkEnd = i;
        while (chunkEnd < n && !t.at(chunkEnd).isSpace())
            ++chunkEnd;
        if (i < chunkEnd && !isAddress(QStringView(t).mid(i, chunkEnd - i))) {
            int p = i;
            while (p < chunkEnd) {
                if (!isWordChar(t.at(p))) {
                    ++p;
                    continue;
                }
                // A run of letters, digits and apostrophes that join two of them.
                const int start = p;
                bool hasDigit = false;
                while (p < chunkEnd) {
                    const QChar c = t.at(p);
                    if (isWordChar(c)) {
                        hasDigit = hasDigit || c.isDigit() || c == QLatin1Char('_');
                        ++p;
                    } else if (isApostrophe(c) && p + 1 < chunkEnd && isWordChar(t.at(p + 1))) {
                        ++p;
                    } else {
                        break;
                    }
                }
                // Numbers, names with digits (mp3, h2o) and single letters are not words to check.
                if (!hasDigit && p - start > 1 && t.at(start).isLetter()) {
                    SpellWord w;
                    w.start = offset + d.source[size_t(start)];
                    // Length is in source bytes. Example: "caf&eacute;" gives the text "café" and
                    // length 11, since source[p] is the byte after the ";".
                    w.length = d.source[size_t(p)] - d.source[size_t(start)];
                    w.text = t.mid(start, p - start);
                    words->append(w);
                }
            }
        }
        i = chunkEnd;
    }
}

bool isTagBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Value bounds are byte indexes into the tag text read, and valueEnd is exclusive.
struct Attribute {
    QByteArray name; // lower case
    int valueStart = -1; // -1: no value
    int valueEnd = -1;
};

// A start tag read leniently: "<name attr=value attr='value' attr="value" attr>".
QByteArray readTag(const QByteArray &tag, std::vector<Attribute> *attributes)
{
    // The result is the lower-case element name, or empty with no attributes for an end tag, a
    // "<!" declaration or a "<?" instruction.
    const char *p = tag.constData();
    const int n = int(tag.size());
    int i = 1; // after "<"
    if (i < n && (p[i] == '/' || p[i] == '!' || p[i] == '?'))
        return QByteArray();
    const int nameStart = i;
    while (i < n && !isTagBlank(p[i]) && p[i] != '>' && p[i] != '/')
        ++i;
    const QByteArray name = tag.mid(nameStart, i - nameStart).toLower();
    while (i < n) {
        // A "/" between attributes is passed over, so "<img/alt=x>" still reads alt.
        while (i < n && (isTagBlank(p[i]) || p[i] == '/'))
            ++i;
        if (i >= n || p[i] == '>')
            break;
        Attribute a;
        const int attrStart = i;
        while (i < n && !isTagBlank(p[i]) && p[i] != '=' && p[i] != '>' && p[i] != '/')
            ++i;
        if (i == attrStart) { // a stray "=" or quote
            ++i;
            continue;
        }
        a.name = tag.mid(attrStart, i - attrStart).toLower();
        int j = i;
        while (j < n && isTagBlank(p[j]))
            ++j;
        // An attribute with no "=" keeps valueStart at -1, and closeTag skips it.
        if (j < n && p[j] == '=') {
            ++j;
            while (j < n && isTagBlank(p[j]))
                ++j;
            // An unclosed quote runs to the end of the tag text, and reading stops there.
            if (j < n && (p[j] == '"' || p[j] == '\'')) {
                const char quote = p[j];
                a.valueStart = j + 1;
                int k = a.valueStart;
                while (k < n && p[k] != quote)
                    ++k;
                a.valueEnd = k;
                i = k < n ? k + 1 : n;
            } else {
                // An unquoted value ends at a blank or ">", so a "/" stays in it, as in
                // "title=a/b".
                a.valueStart = j;
                int k = j;
                while (k < n && !isTagBlank(p[k]) && p[k] != '>')
                    ++k;
                a.valueEnd = k;
                i = k;
            }
        }
        attributes->push_back(a);
    }
    return name;
}

bool isReadableAttribute(const QByteArray &name)
{
    return name == "alt" || name == "title" || name == "placeholder" || name == "label";
}

int styleElement()
{
    // The scanner's index for STYLE, looked up on first use and kept for comparison with a mark's
    // context.
    static const int index = findElement("STYLE", 5, false);
    return index;
}

bool isTagCode(quint16 code)
{
    // The codes of marks that lie inside a tag. CloseBracket is not one of them, since its ">"
    // ends the tag.
    switch (code) {
    case InTag:
    case AfterLt:
    case ElementName:
    case RawTag:
    case AttrName:
    case AttrValue:
        return true;
    default:
        return false;
    }
}

} // namespace

bool SpellState::insideTag() const
{
    return isTagCode(scan.code);
}

quint32 SpellState::pack() const
{
    // Bits 0-15 hold the scanner's packed state, bit 16 inStyle and bits 17-18 pending. Example: a
    // scanner state packing to 0, inStyle false and StyleOpen give 0x20000. unpack reads back only
    // bits 0-15 for the scanner.
    return quint32(scan.pack()) | (quint32(inStyle) << 16) | (quint32(pending) << 17);
}

SpellState SpellState::unpack(quint32 packed)
{
    SpellState s;
    s.scan = State::unpack(int(packed & 0xFFFF));
    s.inStyle = (packed >> 16) & 1;
    s.pending = PendingTag((packed >> 17) & 3);
    return s;
}

void textWords(const char *utf8, int length, qint64 offset, QList<SpellWord> *words)
{
    // Empty text or a null list adds nothing.
    if (length > 0 && words)
        wordsOfDecoded(decode(utf8, length), offset, words);
}

SpellWordReader::SpellWordReader(SpellState start, bool wantWords) : m_state(start), m_wantWords(wantWords)
{
    // Begun inside a tag whose start was not read: followed, but its attributes are unknown.
    m_inTag = start.insideTag();
    m_tagWhole = false;
}

void SpellWordReader::dropTag()
{
    // pending returns to OtherTag, so a style tag cut short by another kind of mark never changes
    // inStyle.
    m_inTag = false;
    m_tagWhole = false;
    m_tag.clear();
    m_pieces.clear();
    m_state.pending = SpellState::OtherTag;
}

void SpellWordReader::appendToTag(const char *utf8, int from, int to, qint64 offset)
{
    // Nothing is gathered when words are unwanted, or when the tag's start was lost, either
    // because reading began inside it or because it outgrew MaxTagBytes.
    if (!m_wantWords || !m_tagWhole || to <= from)
        return;
    // Once past the limit, the tag stays given up until the next "<", so its attributes give no
    // words.
    if (m_tag.size() + (to - from) > MaxTagBytes) {
        m_tagWhole = false;
        m_tag.clear();
        m_pieces.clear();
        return;
    }
    const qint64 source = offset + from;
    // A new piece starts only when this text does not continue the last piece in the source.
    // Example: with piece (0, 100) and 10 bytes gathered, text at source 110 extends that piece,
    // while text at 200 starts a new one.
    if (m_pieces.empty() ||
        m_pieces.back().second + (m_tag.size() - m_pieces.back().first) != source)
        m_pieces.emplace_back(int(m_tag.size()), source);
    m_tag.append(utf8 + from, to - from);
}

void SpellWordReader::closeTag(QList<SpellWord> *words)
{
    // inStyle changes even when words are unwanted, so following the state alone still leaves
    // style content without words.
    if (m_state.pending == SpellState::StyleOpen)
        m_state.inStyle = true;
    else if (m_state.pending == SpellState::StyleClose)
        m_state.inStyle = false;
    if (m_wantWords && m_tagWhole && words) {
        std::vector<Attribute> attributes;
        const QByteArray element = readTag(m_tag, &attributes);
        bool metaText = false;
        // The last name attribute decides whether content is read: only name="description" or
        // "keywords" lets it through.
        if (element == "meta") {
            for (const Attribute &a : attributes) {
                if (a.name == "name" && a.valueStart >= 0) {
                    const QByteArray v = m_tag.mid(a.valueStart, a.valueEnd - a.valueStart).trimmed().toLower();
                    metaText = v == "description" || v == "keywords";
                }
            }
        }
        for (const Attribute &a : attributes) {
            if (a.valueStart < 0 || a.valueEnd <= a.valueStart)
                continue;
            if (!isReadableAttribute(a.name) && !(metaText && a.name == "content"))
                continue;
            QList<SpellWord> found;
            // Positions come out relative to m_tag, because valueStart is passed as the offset,
            // and are then mapped to the source below.
            textWords(m_tag.constData() + a.valueStart, a.valueEnd - a.valueStart, a.valueStart, &found);
            for (SpellWord &w : found) {
                // Back from the position in the gathered tag to the source.
                auto piece = std::upper_bound(m_pieces.begin(), m_pieces.end(), int(w.start),
                                              [](int pos, const std::pair<int, qint64> &p) { return pos < p.first; });
                --piece;
                w.start = piece->second + (w.start - piece->first);
                words->append(w);
            }
        }
    }
    dropTag();
}

void SpellWordReader::readLine(const char *utf8, int length, qint64 offset, QList<SpellWord> *words)
{
    // Without wanted words, plain runs are skipped, but the tag and style state are still
    // followed.
    if (!m_wantWords)
        words = nullptr;
    // Each mark opens a run with one scanner state, which lasts up to the next mark or the end of
    // the line.
    const State end = scanParagraph(utf8, length, m_state.scan, m_marks);
    const size_t count = m_marks.size();
    for (size_t i = 0; i < count; ++i) {
        const Mark &m = m_marks[i];
        const int from = m.pos;
        const int to = i + 1 < count ? m_marks[i + 1].pos : length;
        switch (m.state.code) {
        case Plain:
            // Plain text while a tag is open drops that tag without attribute words.
            if (m_inTag && to > from)
                dropTag();
            // Style sheet content gives no words.
            if (words && !m_state.inStyle && to > from)
                textWords(utf8 + from, to - from, offset + from, words);
            break;
        case AfterLt:
            // A new tag begins at its "<".
            if (to <= from)
                break;
            m_tag.clear();
            m_pieces.clear();
            m_inTag = true;
            m_tagWhole = true;
            m_state.pending = SpellState::OtherTag;
            appendToTag(utf8, from, to, offset);
            break;
        case ElementName:
            // A name run starting with "/" belongs to an end tag, so </style> sets StyleClose.
            if (to > from && m.state.context == styleElement())
                m_state.pending = utf8[from] == '/' ? SpellState::StyleClose : SpellState::StyleOpen;
            appendToTag(utf8, from, to, offset);
            break;
        case InTag:
        case RawTag:
        case AttrName:
        case AttrValue:
            appendToTag(utf8, from, to, offset);
            break;
        case CloseBracket:
            // A ">" with no tag open is ignored.
            if (m_inTag) {
                appendToTag(utf8, from, to, offset);
                closeTag(words);
            }
            break;
        default: // script, server block, comment
            if (m_inTag && to > from)
                dropTag();
            break;
        }
    }
    m_state.scan = end;
    // The line break separates what comes before and after it inside a tag.
    if (m_inTag && m_tagWhole && m_wantWords && m_tag.size() < MaxTagBytes) {
        m_pieces.emplace_back(int(m_tag.size()), -1); // no word starts on it
        m_tag.append('\n');
    }
}

void SpellWordReader::finish(QList<SpellWord> *words)
{
    // A tag still open is closed as if its ">" had come. Its attributes give words only if it was
    // gathered whole.
    if (m_inTag)
        closeTag(m_wantWords ? words : nullptr);
}

QList<SpellWord> spellWords(const QByteArray &utf8, SpellState start, SpellState *end)
{
    QList<SpellWord> words;
    SpellWordReader reader(start);
    const char *p = utf8.constData();
    const int n = int(utf8.size());
    int lineStart = 0;
    // "<=" lets an empty text, or one that ends in a break, still read a last empty line.
    while (lineStart <= n) {
        int lineEnd = lineStart;
        while (lineEnd < n && p[lineEnd] != '\n' && p[lineEnd] != '\r')
            ++lineEnd;
        reader.readLine(p + lineStart, lineEnd - lineStart, lineStart, &words);
        if (lineEnd >= n)
            break;
        // CR LF counts as one break, and a lone CR also ends a line.
        lineStart = lineEnd + (p[lineEnd] == '\r' && lineEnd + 1 < n && p[lineEnd + 1] == '\n' ? 2 : 1);
    }
    reader.finish(&words);
    if (end)
        *end = reader.state();
    return words;
}

QString pageLanguage(const char *utf8, int length)
{
    const QByteArray text = QByteArray::fromRawData(utf8, length);
    for (qsizetype at = text.indexOf('<'); at >= 0; at = text.indexOf('<', at + 1)) {
        // Only "<html" in any case counts, followed by a blank, ">" or the end of the text, so
        // "<htmlx" is passed over.
        if (at + 5 > length || qstrnicmp(utf8 + at + 1, "html", 4) != 0)
            continue;
        if (at + 5 < length && !isTagBlank(utf8[at + 5]) && utf8[at + 5] != '>')
            continue;
        // The tag runs to the first ">", or to the end of the text given.
        qsizetype end = text.indexOf('>', at);
        if (end < 0)
            end = length;
        const QByteArray tag = text.mid(at, end - at + 1);
        std::vector<Attribute> attributes;
        readTag(tag, &attributes);
        QString found;
        for (const Attribute &a : attributes) {
            // lang wins: xml:lang is taken only while nothing has been found, and a later lang
            // replaces it.
            if ((a.name == "lang" || (a.name == "xml:lang" && found.isEmpty())) && a.valueStart >= 0)
                found = QString::fromUtf8(tag.mid(a.valueStart, a.valueEnd - a.valueStart)).trimmed();
        }
        // The first html tag decides, even when it names no language.
        return found;
    }
    return QString();
}

QString withEntities(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const Entity *named = nullptr;
        // ASCII and U+00A0 are kept as characters, so "&", "<" and quotes are not escaped. Other
        // units are looked up one by one in the table, and the first entry with that code is used.
        if (c.unicode() >= 0x80 && c.unicode() != 0xA0) {
            for (const Entity &e : Entities) {
                if (e.code == c.unicode()) {
                    named = &e;
                    break;
                }
            }
        }
        if (named)
            out += QLatin1Char('&') + QLatin1String(named->name) + QLatin1Char(';');
        else
            out += c;
    }
    return out;
}
