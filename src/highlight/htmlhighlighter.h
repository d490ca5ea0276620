#pragma once

#include "contexthighlighter.h"
#include "highlight/highlightstyle.h"
#include "htmlscanner.h"

#include <QObject>

#include <array>

// The HTML highlighter shared by every document window: ten style records and the scanner
// that says which of them applies where. It draws nothing and holds no text; each editor
// that uses it keeps its own marks (see HtmlLexer). The framework's lists it inherits stay
// empty in this program.
class HtmlHighlighter : public ContextHighlighter
{
    Q_OBJECT

  public:
    // The records start with the component's own values.
    explicit HtmlHighlighter(QObject *parent = nullptr);

    // The values the frame's `htmlcoder` is stored with: the palette in force before any
    // document window applies a mode.
    void loadStoredValues();

    const HighlightStyle &Bracket() const { return info(HtmlScan::Bracket); }
    const HighlightStyle &DefaultText() const { return info(HtmlScan::DefaultText); }
    const HighlightStyle &HtmlKeyword() const { return info(HtmlScan::HtmlKeyword); }
    const HighlightStyle &HtmlTag() const { return info(HtmlScan::HtmlTag); }
    const HighlightStyle &HtmlComment() const { return info(HtmlScan::HtmlComment); }
    const HighlightStyle &HtmlAttribute() const { return info(HtmlScan::HtmlAttribute); }
    const HighlightStyle &HtmlAttributeValue() const { return info(HtmlScan::HtmlAttributeValue); }
    const HighlightStyle &ScriptTag() const { return info(HtmlScan::ScriptTag); }
    const HighlightStyle &ScriptContent() const { return info(HtmlScan::ScriptContent); }
    const HighlightStyle &UnknownTag() const { return info(HtmlScan::UnknownTag); }

    // Setting a style copies the given record into the owned one.
    void setBracket(const HighlightStyle &v) { set(HtmlScan::Bracket, v); }
    void setDefaultText(const HighlightStyle &v) { set(HtmlScan::DefaultText, v); }
    void setHtmlKeyword(const HighlightStyle &v) { set(HtmlScan::HtmlKeyword, v); }
    void setHtmlTag(const HighlightStyle &v) { set(HtmlScan::HtmlTag, v); }
    void setHtmlComment(const HighlightStyle &v) { set(HtmlScan::HtmlComment, v); }
    void setHtmlAttribute(const HighlightStyle &v) { set(HtmlScan::HtmlAttribute, v); }
    void setHtmlAttributeValue(const HighlightStyle &v) { set(HtmlScan::HtmlAttributeValue, v); }
    void setScriptTag(const HighlightStyle &v) { set(HtmlScan::ScriptTag, v); }
    void setScriptContent(const HighlightStyle &v) { set(HtmlScan::ScriptContent, v); }
    void setUnknownTag(const HighlightStyle &v) { set(HtmlScan::UnknownTag, v); }

    // The record of a category (None has none: the editor's own colours apply).
    const HighlightStyle &info(HtmlScan::Category c) const { return m_styles[index(c)]; }
    HighlightStyle &info(HtmlScan::Category c) { return m_styles[index(c)]; }

    // Scans one paragraph; see HtmlScan::scanParagraph.
    HtmlScan::State highlightParagraph(const char *text, int length, HtmlScan::State start,
                                       std::vector<HtmlScan::Mark> &marks) const
    {
        return HtmlScan::scanParagraph(text, length, start, marks);
    }

  signals:
    // A record really changed. Documents do not follow by themselves: a document shows the
    // new values when it is highlighted again (HtmlLexer::rehighlight).
    void styleChanged(int category);

  private:
    static size_t index(HtmlScan::Category c)
    {
        return c > HtmlScan::None && c < HtmlScan::CategoryCount ? size_t(c - 1) : 0;
    }
    void set(HtmlScan::Category c, const HighlightStyle &v) { info(c).assign(v); }

    std::array<HighlightStyle, HtmlScan::CategoryCount - 1> m_styles;
};
