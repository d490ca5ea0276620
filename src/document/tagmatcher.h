#pragma once

#include <QByteArray>
#include <QtGlobal>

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
        QByteArray name;          // in lower case; empty for a comment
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

    // Void elements have no end tag and no content.
    static bool isVoid(const QByteArray &lowerName);
    // The text of a script or style element is not markup.
    static bool isRawText(const QByteArray &lowerName);

  private:
    // A tag whose "<" is at q; false when the text there is not one (or runs past the stretch).
    bool parseAt(qsizetype q, Tag &tag) const;
    // The next tag at or after from, comments included; false at the end of the stretch.
    bool nextTag(qsizetype from, Tag &tag) const;
    // The last tag that ends at or before before; false at the start of the stretch.
    bool previousTag(qsizetype before, Tag &tag) const;
    // The end tag of a script or style whose start tag ends at from, or -1.
    qsizetype rawTextEnd(qsizetype from, const QByteArray &name) const;
    // The start tag of a script or style whose end tag starts at before, or -1.
    qsizetype rawTextStart(qsizetype before, const QByteArray &name) const;
    Match matchForward(const Tag &start) const;
    Match matchBackward(const Tag &end) const;
    QByteArray writtenName(const Tag &tag) const;

    const char *m_text;
    qsizetype m_length;
    bool m_atTextStart;
    bool m_atTextEnd;
};
