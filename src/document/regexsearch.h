#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// A search with a regular expression (Perl syntax, as QRegularExpression reads it) over a piece
// of text that starts at a line start and ends at a line end or the end of the text. Matches
// stay within one line, as every search of the editor does: "$" matches before CR LF, "." never
// takes a line break, and a match that would run over a break is looked for again inside its
// line. With whole word on, a match needs a separator or a line edge on both sides.
class RegexSearch
{
  public:
    RegexSearch(const QString &pattern, bool matchCase, bool wholeWord, const QString &separators);

    bool isValid() const { return m_error.isEmpty(); }
    // Why the expression cannot be used, as the find dialog shows it; empty when it can.
    QString errorText() const { return m_error; }
    int captureCount() const;

    struct Hit {
        qsizetype start = -1;
        qsizetype end = -1;
        QRegularExpressionMatch match;
        bool found() const { return start >= 0; }
    };
    // The first match that starts at or after from. An empty match at from itself is passed
    // over when skipEmptyAtFrom (so that a search from the end of an empty match moves on).
    Hit next(const QString &text, qsizetype from, bool skipEmptyAtFrom = false) const;
    // The last match that starts before `before`; it may run on past it.
    Hit last(const QString &text, qsizetype before) const;

  private:
    bool isWholeWord(const QString &text, qsizetype start, qsizetype end) const;
    bool isEdge(QChar c) const;
    // Looks for a match inside the line that holds from, from there on.
    Hit nextInLine(const QString &text, qsizetype from) const;
    // A match from offset on. The expression engine checks the whole subject before each
    // match unless told it need not; a text is checked once here instead, so that a run of
    // matches over a long text stays linear.
    QRegularExpressionMatch matchFrom(const QString &text, qsizetype offset) const;

    mutable const QChar *m_checkedText = nullptr;
    mutable qsizetype m_checkedSize = -1;
    mutable bool m_checkedValid = false;

    QRegularExpression m_expression;
    QString m_error;
    bool m_wholeWord;
    QString m_separators;
};

// The replacement of a regular expression search: "\0" puts in what the whole match took and
// "\1" to "\9" what a group took, "\n" a line break (CR LF, as the editor holds them), "\t" a
// tab, "\\" one backslash; any other character after a backslash stands for itself.
class RegexReplacement
{
  public:
    explicit RegexReplacement(const QString &text);
    // Why the replacement cannot go with an expression of so many groups; empty when it can.
    QString errorFor(int captureCount) const;
    QString apply(const QRegularExpressionMatch &match) const;
    // Appends the replacement to out (no temporary string per match).
    void appendTo(QString &out, const QRegularExpressionMatch &match) const;

  private:
    struct Piece {
        QString literal; // used when group < 0
        int group = -1;
    };
    QList<Piece> m_pieces;
    int m_highestGroup = -1;
};
