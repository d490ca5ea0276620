#pragma once

#include "htmlscanner.h"

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>
#include <QPointer>

#include <array>
#include <string>
#include <vector>

class HtmlHighlighter;
class QsciScintilla;

// Applies the shared HTML highlighter to one editor. The scanner's state at each line end is
// kept in the editor's line state, so a line can be styled as soon as the one before it is,
// and QScintilla only asks for the lines it is about to show: opening a huge file scans its
// first screen, not the file. Style numbers are the highlighter's categories (0: plain).
//
// The style records are copied into the editor's styles when the lexer is attached and when
// the document is highlighted again; a record changed in between shows only then.
class HtmlLexer : public QsciLexerCustom
{
    Q_OBJECT

  public:
    HtmlLexer(HtmlHighlighter *highlighter, QObject *parent = nullptr);

    const char *language() const override { return "HTML"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    QColor defaultColor(int style) const override { return colorOf(style); }
    QColor defaultPaper(int style) const override { return paperOf(style); }
    QFont defaultFont(int style) const override { return fontOf(style); }
    QColor color(int style) const override { return colorOf(style); }
    QColor paper(int style) const override { return paperOf(style); }
    QFont font(int style) const override { return fontOf(style); }
    bool eolFill(int) const override { return false; }

    HtmlHighlighter *highlighter() const { return m_highlighter; }

    // Copies the records into the editor's styles again and restyles the document from the
    // top, lazily: only what is shown gets scanned now.
    void rehighlight();

    // CSS and JavaScript inside the page coloured in a second pass (on unless switched off);
    // a change shows when documents are highlighted again.
    static bool embeddedColouring();
    static void setEmbeddedColouring(bool on);
    // Styles in use: the scanner's categories, then the embedded code's (see EmbeddedCode).
    static constexpr int StyleCount = HtmlScan::CategoryCount + 2 * 10;

    // Strike-out is drawn with an indicator, as QScintilla's styles have none.
    static constexpr int FirstStrikeIndicator = 20;
    // Each style has a twin this far on that looks the same: a very long line alternates the
    // two every few bytes (see styleText).
    static constexpr int TwinStyle = 64;

  private:
    struct Look {
        QColor fore;
        QColor back;
        QFont font;
        bool strike = false;
    };

    void takeSnapshot();
    void pushStyles();
    QColor colorOf(int style) const;
    QColor paperOf(int style) const;
    QFont fontOf(int style) const;
    // The look a style number stands for: a twin's is its original's.
    static size_t lookOf(int style);
    // Cuts the runs of one style in the line's styles into pieces of a few bytes, alternately
    // in the style and its twin.
    static void alternateTwins(char *styles, const char *text, size_t length);
    // Gives a line its fold level (level, a header when delta opens more than it closes);
    // returns the level of the line after it.
    int setFoldLevel(int line, int level, int delta);

    QPointer<HtmlHighlighter> m_highlighter;
    std::array<Look, StyleCount> m_looks;
    bool m_anyStrike = false;
    std::vector<HtmlScan::Mark> m_marks;
    std::string m_styles;
};

// Attaches the highlighter to an editor (replacing any lexer it had) and highlights its
// whole text again; returns the lexer, owned by the editor. An editor whose document keeps
// no styles gets none: any lexer is removed and nullptr returned.
HtmlLexer *attachHtmlHighlighter(QsciScintilla *editor, HtmlHighlighter *highlighter);
// Removes the highlighter: the text is drawn in the editor's own font and colours.
void detachHtmlHighlighter(QsciScintilla *editor);
// The lexer attached to an editor, if it is ours.
HtmlLexer *htmlLexerOf(const QsciScintilla *editor);
