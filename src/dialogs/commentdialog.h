#pragma once

#include "dialogs/elementdialog.h"

#include <QString>

class ActiveDocument;
class QPlainTextEdit;

// The comment around the text exactly as typed (line breaks as CR LF), also an empty one.
QString commentFragment(const QString &text);

class CommentDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit CommentDialog(QWidget *parent = nullptr);

    // The field's whole text with CR LF line breaks.
    QString text() const;

  private:
    QPlainTextEdit *m_text = nullptr;
};

void runCommentDialog(ActiveDocument &document);
