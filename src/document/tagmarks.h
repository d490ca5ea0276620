#pragma once

#include <QObject>
#include <QTimer>

class SourceEditor;

// Marks the tag at an editor's caret and its partner. The work waits until the events in hand
// (the keys typed) are done, and reads only a window of text around the caret, so the mark
// follows the caret on a page of any size without slowing the typing down.
class TagMarks : public QObject
{
    Q_OBJECT

  public:
    explicit TagMarks(SourceEditor *editor);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    // Marks what the caret stands in now; the editor calls it soon after each caret move.
    void update();

    // The editor's indicators for a tag with its partner and for a tag without one.
    static constexpr int PairIndicator = 12;
    static constexpr int LoneIndicator = 13;
    // Bytes read on each side of the caret.
    static constexpr long Window = 128 * 1024;

  private:
    void schedule();
    void clear();
    void mark(int indicator, long from, long to);

    SourceEditor *m_editor;
    QTimer m_timer;
    bool m_enabled = true;
    bool m_marked = false;
};
