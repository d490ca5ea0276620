#pragma once

#include <QString>

// The buffer in which multi-line fragments are assembled. Two ways of writing differ on
// purpose: append() continues the current line, addLine() follows the add-line rule (see
// addLine). Line breaks are always "\r\n", as in the documents.
class FragmentBuffer
{
  public:
    // Continues the current line; no line break is added.
    void append(const QString &text);
    // Empty buffer: line + "\r\n". Buffer ending with a line break (empty last line): the line
    // takes that empty line's place, line + "\r\n". Otherwise: "\r\n" + line. So a fragment
    // built only from added lines ends with a line break, and one that starts with appended text
    // does not, until an added empty line switches it to the first behaviour.
    void addLine(const QString &line);
    QString text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

  private:
    QString m_text;
};
