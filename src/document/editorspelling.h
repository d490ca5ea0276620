#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QTimer;
class SourceEditor;
class Spelling;

// Marks the misspelled words of one editor. Never on the key path: a change only notes the
// first line it touches and starts a short timer; when it runs out, the lines in view and a
// margin around them are read and checked. Scrolling checks what comes into view. The state a
// line starts in (inside a comment, a script, a style sheet, a tag) is kept for every line up
// to the last one checked, and read on from there in short steps, so a jump to the end of a
// long page never holds the window up. While spelling is off nothing is read.
class EditorSpelling : public QObject
{
    Q_OBJECT

  public:
    EditorSpelling(SourceEditor *editor, Spelling &spelling, QObject *parent = nullptr);

    // Pause after a change before the check, and after a scroll.
    static constexpr int TypingDelay = 250;
    static constexpr int ScrollDelay = 30;

    // A marked word, in the editor's character offsets.
    struct Word {
        int offset = -1;
        int length = 0;
        QString text;       // as a reader sees it, entities decoded
        bool usesEntities = false;
        bool isValid() const { return offset >= 0; }
    };
    // The marked word that holds or ends at offset.
    Word misspelledAt(int offset) const;
    QStringList suggestions(const Word &word) const;
    // Replaces the word (one undo step), written with entities where the page used them.
    void replace(const Word &word, const QString &with);

    // The dictionary the last check used; empty when none.
    QString dictionary() const { return m_dictionary; }
    // Checks what is in view now, reading on as far as needed however long it takes (tests,
    // benchmarks). Returns the time the check of the lines themselves took, in milliseconds.
    double checkNow();

  private:
    void textChanging(long pos);
    void forgetFrom(long line);
    void schedule(int delay);
    // Reads on until the state of line is known; false when the time given ran out first.
    bool readUpTo(long line, qint64 budgetNs);
    void check();
    void checkLines(long first, long last);
    void clearAll();

    SourceEditor *m_editor;
    Spelling &m_spelling;
    QTimer *m_timer;
    QString m_dictionary;
    bool m_marked = false; // marks may be in the document
    // The packed state at the start of each line, known for the first size() lines.
    std::vector<quint32> m_lineStates;
};
