#pragma once

#include "preferences/editorpreferences.h"

#include <QDialog>

class ActiveDocument;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

// The editor's font and colours, the highlighting mode and custom palette, and the two
// external browsers' paths.
class PreferencesDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit PreferencesDialog(QWidget *parent = nullptr);

    void setValues(const EditorPreferences &values);
    EditorPreferences values() const;
    QTabWidget *paletteTabs() const { return m_paletteTabs; }
    // "Standard new document": true when "New (standard)" gives an HTML5 page.
    void setHtml5StandardDocument(bool html5);
    bool html5StandardDocument() const;

    // "Language": UiLanguage::System, English or French, as stored.
    void setLanguageChoice(const QString &choice);
    QString languageChoice() const;

  private:
    QComboBox *m_standardDocument = nullptr;
    QComboBox *m_language = nullptr;
    void applyFontName(const QString &name);
    void applyFontSize(const QString &text);
    // False when the colour dialog was cancelled (nothing changed).
    bool chooseColor(QPushButton *swatch, int *value);
    void updateModeBoxes();
    void updatePreview();
    void browseBrowser(QLineEdit *edit, int filterIndex);

    QTabWidget *m_pages = nullptr;
    QTextEdit *m_preview = nullptr;
    QComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr;
    QPushButton *m_textSwatch = nullptr;
    QPushButton *m_backgroundSwatch = nullptr;
    QCheckBox *m_highlighting = nullptr;
    QCheckBox *m_defaultHighlighting = nullptr;
    QTabWidget *m_paletteTabs = nullptr;
    struct PaletteWidgets {
        QPushButton *foreground, *background;
        QCheckBox *bold, *italic, *underline, *strike;
    } m_palette[EditorPreferences::CategoryCount] = {};
    QLineEdit *m_pathNetscape = nullptr;
    QLineEdit *m_pathExplorer = nullptr;
    EditorPreferences m_values; // colours and the preview's font live here
    int m_lastChosen = 0;       // the colour dialog opens on the colour last chosen in it
};

void runPreferencesDialog(ActiveDocument &doc);
