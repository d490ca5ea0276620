#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>

class QLabel;
class QWidget;

// What the About box tells of the running system.
struct SystemFacts {
    QString productName;       // "Debian GNU/Linux 12 (bookworm)"
    QString kernelType;        // "linux"
    QString kernelVersion;     // "6.1.0-18-amd64"
    qint64 physicalMemory = 0; // bytes
};

SystemFacts currentSystemFacts();
// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"
QString aboutSystemText(const SystemFacts &facts);
// Whole kilobytes grouped by the locale, then " KB".
QString aboutMemoryText(qint64 bytes, const QLocale &locale = QLocale());
QString aboutVersionText();

// Product name, version, the system and its memory over the program's artwork. No buttons:
// the close box (or Escape) closes it.
class AboutBox : public QDialog
{
    Q_OBJECT

  public:
    explicit AboutBox(QWidget *parent = nullptr, const SystemFacts &facts = currentSystemFacts());
};

// Builds the box afresh and runs it modally.
void showAboutBox(QWidget *parent);
