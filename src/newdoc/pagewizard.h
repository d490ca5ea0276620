#pragma once

#include "document/bodytag.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

class ActiveDocument;
class QCheckBox;
class QLineEdit;
class QPushButton;
class SpinEdit;
class QTextEdit;
class QWidget;

// What the new page wizard asks: the page's metadata, then its BODY tag.
struct PageWizardFields {
    QString title;
    QString description;
    QString keywords;
    QString author;
    BodyTag body;
    bool html5 = false; // an HTML5 page, its colours and background as CSS
};

// The five head lines from the first page: TITLE, three META tags and "</HEAD>".
QStringList pageWizardHeadLines(const PageWizardFields &fields);
// The whole page, CR LF line breaks, ending with one after "</HTML>" (or "</html>" for an
// HTML5 page, whose link colours are rules of a style element in its head).
QString pageWizardText(const PageWizardFields &fields);

// Two pages: the metadata, then the body's colours, background picture and margins.
class PageWizard : public QDialog
{
    Q_OBJECT
  public:
    explicit PageWizard(QWidget *parent = nullptr);

    PageWizardFields fields() const;
    bool onSecondPage() const;
    // The head lines as built at the last "Next >".
    QStringList headLines() const { return m_headLines; }

  private:
    enum Swatch {
        TextSwatch,
        LinkSwatch,
        ActiveLinkSwatch,
        VisitedLinkSwatch,
        BackgroundSwatch,
        SwatchCount
    };
    void goNext();
    void goBack();
    void chooseColor(int swatch);
    void browseBackground();
    void updatePreview();

    QWidget *m_page1 = nullptr;
    QWidget *m_page2 = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_keywords = nullptr;
    QLineEdit *m_author = nullptr;
    QTextEdit *m_preview = nullptr;
    QLineEdit *m_backgroundImage = nullptr;
    QCheckBox *m_watermark = nullptr;
    QCheckBox *m_html5 = nullptr;
    SpinEdit *m_topMargin = nullptr;
    SpinEdit *m_leftMargin = nullptr;
    QPushButton *m_swatches[SwatchCount] = {};
    QColor m_colors[SwatchCount];
    QColor m_lastChosen = Qt::black; // the colour dialog opens on the last colour chosen in it
    QStringList m_headLines;
};

void runPageWizard(ActiveDocument &doc);
