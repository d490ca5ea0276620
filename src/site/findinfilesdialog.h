#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

struct FindInFilesFields {
    QString text;
    QString replacement;
    QString folder;
    QString patterns;
    bool subfolders = true;
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false;
    bool replace = false; // a replace (with its preview) rather than a search
};

// The default file patterns of a search.
QString defaultFilePatterns();

// "Find in files" and "Replace in files": the text, the folder, the file patterns and the
// search options. OK is refused, with the reason shown in the dialog, while the folder does
// not exist or the text is no valid search.
class FindInFilesDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit FindInFilesDialog(const FindInFilesFields &fields, QWidget *parent = nullptr);

    FindInFilesFields fields() const;
    void setFields(const FindInFilesFields &fields);
    // Why the fields cannot start a search; empty when they can.
    QString problem() const;

    void accept() override;

    // The fields the last accepted dialog had, but text, folder and replacement, kept per user.
    static void loadRemembered(FindInFilesFields *fields);

  private:
    void chooseFolder();

    bool m_replace = false;
    QLineEdit *m_text = nullptr;
    QLineEdit *m_replacement = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_patterns = nullptr;
    QCheckBox *m_subfolders = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QCheckBox *m_regex = nullptr;
    QLabel *m_problem = nullptr;
};
