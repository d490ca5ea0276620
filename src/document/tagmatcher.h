#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <vector>

// Start and end tags over a stretch of HTML text: the tag at a position, its partner, the
// element around a range, what kind of text a position lies in. Pure code over bytes (all the
// syntax is ASCII, so UTF-8 text is read as it is); positions are byte offsets in the stretch.
//
// The stretch may be a window cut from a larger text: a search that reaches an edge of the
// stretch that is not an edge of the whole text stops there and says so (OutOfReach), so the
// cost is bounded by the window, never by the document.
class TagMatcher
{
  public:
    struct Tag {
        enum Kind : quint8 { Start, End, Comment };
        qsizetype start = -1; // its "<"
        qsizetype end = -1;   // just after its ">" ("-->" for a comment)
        Kind kind = Start;
        bool selfClosing = false; // "<br/>"
        qsizetype nameAt = -1;    // where its name stands in the stretch; none for a comment
        int nameLength = 0;
        bool isValid() const { return start >= 0; }
    };

    enum class Result {
        None,       // no tag at the position
        Pair,       // a tag and its partner
        Single,     // a tag that is a whole element by itself (void, "/>")
        Unmatched,  // a tag whose partner is missing (or closed by the rules of HTML)
        OutOfReach, // the partner lies beyond the stretch, if anywhere
    };

    struct Match {
        Result result = Result::None;
        Tag tag;     // the tag at the position; for a comment its "<!--" or "-->"
        Tag partner; // the other tag of a pair
    };

    // What a position lies in.
    enum class Context { Markup, Comment, Script, Style };
    struct Place {
        Context context = Context::Markup;
        qsizetype openedAt = -1; // the "<" of the comment, script or style start tag
    };

    // atTextStart / atTextEnd: the stretch's edges are the whole text's edges.
    TagMatcher(const char *text, qsizetype length, bool atTextStart = true, bool atTextEnd = true);

    // The tag holding pos: from its "<" to just after its ">", the tag starting at pos first.
    // Tags inside comments, scripts and style sheets are text, not tags.
    Tag tagAt(qsizetype pos) const;
    Match matchAt(qsizetype pos) const;
    // The element (start tag to end tag, both included) that holds [from, to) and is larger;
    // invalid (-1, -1) when none is found.
    struct Range {
        qsizetype start = -1;
        qsizetype end = -1;
    };
    Range enclosingElement(qsizetype from, qsizetype to) const;
    Place placeAt(qsizetype pos) const;
    // The name (as written) of the innermost element open at pos that still needs its end
    // tag; empty when none.
    QByteArray innermostOpen(qsizetype pos) const;
    // For a start tag just typed (its ">" ends before pos): the end tag to insert after it,
    // or empty when it takes none.
    QByteArray endTagFor(qsizetype tagEnd) const;

    // A tag's name in lower case.
    QByteArray name(const Tag &tag) const;

  private:
    // A tag whose "<" is at q; false when the text there is not one (or runs past the stretch).
    bool parseAt(qsizetype q, Tag &tag) const;
    // The next tag at or after from, comments included; false at the end of the stretch.
    bool nextTag(qsizetype from, Tag &tag) const;
    // The last tag that ends at or before before; false at the start of the stretch.
    bool previousTag(qsizetype before, Tag &tag) const;
    // Walks back from p over the markup to the next start tag that no end tag met on the way
    // closes (the enclosing elements, innermost first); p moves to it. closed holds the end
    // tags met and not yet paired, from one call to the next.
    bool previousUnclosed(qsizetype &p, std::vector<Tag> &closed, Tag &tag) const;
    // The end tag of a script or style whose start tag ends at from, or -1.
    qsizetype rawTextEnd(qsizetype from, const Tag &start) const;
    // The start tag of a script or style whose end tag starts at before, or -1.
    qsizetype rawTextStart(qsizetype before, const Tag &end) const;
    // Names compared without case, read where they stand: no copy per tag.
    bool nameIs(const Tag &tag, const char *lowerName) const;
    bool nameIsOneOf(const Tag &tag, std::initializer_list<const char *> lowerNames) const;
    bool sameName(const Tag &a, const Tag &b) const;
    // Void elements have no end tag and no content.
    bool isVoid(const Tag &tag) const;
    // The text of a script or style element is not markup.
    bool isRawText(const Tag &tag) const;
    // Whether a start tag ends an open element whose end tag may be left out.
    bool closesImplicitly(const Tag &open, const Tag &incoming) const;
    // Index of the last of tags with the name of tag, or -1.
    qsizetype lastWithName(const std::vector<Tag> &tags, const Tag &tag) const;
    Match matchForward(const Tag &start) const;
    Match matchBackward(const Tag &end) const;
    QByteArray writtenName(const Tag &tag) const;

    const char *m_text;
    qsizetype m_length;
    bool m_atTextStart;
    bool m_atTextEnd;
};
