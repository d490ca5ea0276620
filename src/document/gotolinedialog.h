#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Go to line": a line, or a line and a column as "line:column", within the line count shown.
class GoToLineDialog : public QDialog
{
    Q_OBJECT

  public:
    GoToLineDialog(int lineCount, int currentLine, QWidget *parent = nullptr);

    struct Target {
        int line = 0;   // 1-based; 0: no valid answer
        int column = 1; // 1-based
    };
    // Reads "12" or "12:5" (blanks allowed around the numbers); line 0 when the text is no
    // such answer or the line is not between 1 and lineCount.
    static Target parse(const QString &text, int lineCount);
    Target target() const;

  private:
    void check();

    int m_lineCount;
    QLineEdit *m_edit;
    QLabel *m_note;
    QPushButton *m_ok = nullptr;
};
