#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <functional>
#include <vector>

// The highlighter framework: a keyword list and a start/stop list that a highlighter applies
// to an editor's context marks, paragraph by paragraph. In this program both lists stay
// empty; the HTML highlighter builds on the framework for its shape, not its lists.

// One context mark, as an editor keeps them per paragraph.
struct ContextMark {
    int pos = 0;
    quint8 style = 0; // bits 0-3 font style, bit 5 alternative font, 6 and 7 set by highlighters
    qint8 depth = -1; // innermost open context, -1 when none
    int background = -1;
    int foreground = -1;
    quint16 contextCode = 0;
    quint16 pointer = 0;
    std::array<quint16, 16> stack{}; // context number per level; a highlighter's with the top bit set
    quint8 startLength = 0;
    quint8 stopLength = 0;

    static constexpr quint8 HighlighterBits = 0xC0;
    static constexpr quint16 HighlighterFlag = 0x8000;
    static constexpr int MaxDepth = 15;

    bool isHighlighterContext() const { return depth >= 0 && (stack[size_t(depth)] & HighlighterFlag); }
    int topNumber() const { return depth >= 0 ? int(stack[size_t(depth)] & 0x7FFF) : -1; }
    bool operator==(const ContextMark &o) const;
};

// One paragraph's text and marks; the first mark is the one carried in from the paragraph
// before. Of several marks at one position, the last is in force.
struct MarkedParagraph {
    QByteArray text;
    std::vector<ContextMark> marks;

    explicit MarkedParagraph(QByteArray t = QByteArray(), ContextMark carried = ContextMark());
    int length() const { return int(text.size()); }
    // Index of the mark in force at pos (the last at or before it).
    size_t inForceIndex(int pos) const;
    const ContextMark &inForce(int pos) const { return marks[inForceIndex(pos)]; }
    void removeBetween(int after, int before); // marks with after < pos < before
    void insert(const ContextMark &m);         // last at its position
    ContextMark end() const { return marks.back(); }
};

// Item options.
enum ExtOption : quint8 { eoMatchCase = 0x1, eoWholeWords = 0x2 };

// The record of a plain keyword list item.
struct KeywordInfo {
    quint8 options = 0;
    quint8 style = 0;
    quint16 contextCode = 0;
    quint16 pointer = 0;
    int background = -1;
    int foreground = -1;
    int length = 0;
};

// The plain keyword list of the editor control: strings, each with a record.
class KeywordList
{
  public:
    virtual ~KeywordList() = default;
    virtual void addKeyword(const QString &word, const KeywordInfo &info);
    int count() const { return int(m_words.size()); }
    QString word(int i) const { return m_words.at(i); }
    const KeywordInfo &baseInfo(int i) const { return m_base[size_t(i)]; }
    virtual void removeAt(int i);
    virtual void clear();

  protected:
    QStringList m_words;
    std::vector<KeywordInfo> m_base;
};

struct ExtKeywordInfo : KeywordInfo {
    quint16 requiredContext = 0; // 0: the level test decides
    quint16 level = 0;
};

class ExtKeywordList : public KeywordList
{
  public:
    void addKeyword(const QString &word, const KeywordInfo &info) override;
    void addExtKeyword(const QString &word, const ExtKeywordInfo &info);
    void removeAt(int i) override;
    void clear() override;
    const ExtKeywordInfo &info(int i) const { return m_ext[size_t(i)]; }
    int longest() const;

    // Copies a ExtKeywordList whole; from a plain list the records up to the length, with
    // required context and level 0. Any other list leaves this one unchanged.
    void assign(const KeywordList &source);

    // The "Strings" property of the stored form; nothing is written for an empty list.
    void writeStrings(QByteArray &out) const;
    bool readStrings(const QByteArray &in, int *offset);

  private:
    std::vector<ExtKeywordInfo> m_ext;
};

struct StartStopInfo {
    quint8 options = 0;
    quint8 style = 0;
    quint16 contextCode = 0;
    quint16 pointer = 0;
    int background = -1;
    int foreground = -1;
    QByteArray startKey;
    QByteArray stopKey;
    quint16 startLength = 0;
    quint16 stopLength = 0;
    bool endsAtLineEnd = false;
    qint8 sameStartIndex = -1;
    // Whole-word tests at the start and end of the start key and of the stop key.
    bool startKeyBefore = false, startKeyAfter = false, stopKeyBefore = false, stopKeyAfter = false;
    quint16 requiredContext = 0;
    quint16 level = 0;
};

class StartStopList
{
  public:
    // Keys are stored upper-cased unless the item matches case.
    int addStartStopKey(const QByteArray &startKey, const QByteArray &stopKey, const StartStopInfo &info);
    int count() const { return int(m_items.size()); }
    const StartStopInfo &item(int i) const { return m_items[size_t(i)]; }
    void removeAt(int i);
    void clear();
    int longestStart() const { return m_longestStart; }
    int longestStop() const { return m_longestStop; }

    // The whole-word tests depend on the separators; computed before a search after a change.
    void prepare(const std::bitset<256> &separators);

    void writeKeys(QByteArray &out) const;
    bool readKeys(const QByteArray &in, int *offset);

  private:
    void recompute();

    std::vector<StartStopInfo> m_items;
    int m_longestStart = 0;
    int m_longestStop = 0;
    bool m_dirty = true;
    std::bitset<256> m_preparedFor;
};

// The framework base: the two lists, the separators, and the three operations an editor
// calls. Contexts of the start/stop list are numbered from the base the editor passes.
class ContextHighlighter : public QObject
{
    Q_OBJECT

  public:
    explicit ContextHighlighter(QObject *parent = nullptr);

    // Handlers may clear *accept to refuse a match. Arguments: position, item index, end.
    using KeywordHandler = std::function<void(int pos, bool *accept, int index, int end)>;
    using StartHandler = std::function<void(int pos, bool *accept, int index)>;
    using StopHandler = std::function<void(int pos, bool *accept, int index, int end)>;

    ExtKeywordList &keywords() { return m_keywords; }
    StartStopList &startStopKeys() { return m_startStopKeys; }
    std::bitset<256> &separators() { return m_separators; }
    void setKeywordHandler(KeywordHandler handler) { m_onKeyword = std::move(handler); }
    void setStartHandler(StartHandler handler) { m_onStart = std::move(handler); }
    void setStopHandler(StopHandler handler) { m_onStop = std::move(handler); }

    // Marks every keyword occurrence in [from, to) of the paragraph.
    virtual void markKeywords(MarkedParagraph &p, int from, int to, int base);
    virtual bool findContextStart(MarkedParagraph &p, int current, int &limit, int base);
    virtual bool findContextEnd(MarkedParagraph &p, int current, int &limit, int base);

    // The level of a place: 0 in plain text or another highlighter's context, 32767 in a
    // context of the editor's own keys, the item's level in a context of the start/stop list.
    int levelOf(const ContextMark &m, int base) const;

  protected:
    ExtKeywordList m_keywords;
    StartStopList m_startStopKeys;
    std::bitset<256> m_separators;
    KeywordHandler m_onKeyword;
    StartHandler m_onStart;
    StopHandler m_onStop;

    bool allowed(quint16 requiredContext, quint16 level, const ContextMark &m, int base) const;
    bool isSeparator(char c) const { return m_separators.test(quint8(c)); }
    ContextMark enclosingOf(const MarkedParagraph &p, size_t openIndex, int base) const;
};

// Settles one paragraph with a highlighter the way the editor does: the end of the context
// in force first, then a new start before that end, on from the limit.
void settleParagraph(ContextHighlighter &h, MarkedParagraph &p, int base);
