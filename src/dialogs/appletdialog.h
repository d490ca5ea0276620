#pragma once

#include "dialogs/elementdialog.h"
#include "dialogs/tagedits.h"

#include <QStringList>

class ActiveDocument;
class QLineEdit;
class QListWidget;
class SpinEdit;

struct AppletFields {
    QString code;
    QString base;
    QString name;
    QString alt;
    int height = 0;         // 0: no HEIGHT attribute
    int width = 0;          // 0: no WIDTH attribute
    QStringList parameters; // finished PARAM lines, in order of adding
};

// <PARAM NAME="name" VALUE="value">, as typed.
QString appletParameter(const QString &name, const QString &value);
// The opening tag on the first line, one line per parameter, "</APPLET>" on the last line
// with no line break after it.
QString appletFragment(const AppletFields &fields);

class AppletDialog : public ElementDialog
{
    Q_OBJECT
  public:
    AppletDialog(ActiveDocument &doc, QWidget *parent = nullptr);
    AppletFields fields() const;
    void setFields(const AppletFields &fields);

  private:
    void browse();
    void addParameter();
    void deleteParameter();

    ActiveDocument &m_doc;
    QLineEdit *m_code;
    QLineEdit *m_base;
    QLineEdit *m_name;
    QLineEdit *m_alt;
    SpinEdit *m_height;
    SpinEdit *m_width;
    QLineEdit *m_parameterName;
    QLineEdit *m_parameterValue;
    QListWidget *m_parameters;
};

void runAppletDialog(ActiveDocument &doc);

// Editing an applet already in the page: its start tag and its PARAM lines.
AppletFields appletFieldsFromTag(const StartTag &tag);
QList<AttributeChange> appletTagChanges(const StartTag &tag, const AppletFields &before, const AppletFields &after);
std::optional<TextReplacement> editAppletTag(ActiveDocument &doc, const QString &text, const StartTag &tag);
