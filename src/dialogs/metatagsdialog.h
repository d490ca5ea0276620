#pragma once

#include "document/pagekind.h"

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QString>

class ActiveDocument;
class QLineEdit;

struct MetatagsFields {
    QString description;
    QString keywords;
    QString author;
};

// The three META lines, always all three and in this order, each followed by CR LF.
// In an HTML5 page lower-case name and content pairs (the page has its own charset meta).
QString metatagsFragment(const MetatagsFields &fields, PageKind kind = PageKind::Classic);

class MetatagsDialog : public ElementDialog
{
    Q_OBJECT

  public:
    explicit MetatagsDialog(QWidget *parent = nullptr);

    MetatagsFields fields() const;
    void setFields(const MetatagsFields &fields);

  private:
    QLineEdit *m_description = nullptr;
    QLineEdit *m_keywords = nullptr;
    QLineEdit *m_author = nullptr;
};

void runMetatagsDialog(ActiveDocument &document);

// Editing the page's metatags: a META tag named "Description", "Keywords" or "Author" opens the
// dialog with all three read from the page; OK rewrites the CONTENT of those that changed and
// adds a line after the last of them for one the page did not have.
bool isMetatag(const StartTag &tag);
std::optional<TextReplacement> editMetatags(ActiveDocument &doc, const QString &text, const StartTag &tag);
