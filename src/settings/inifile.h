#pragma once

#include <QString>

// INI text in the style of the system's private profile files: section and key names
// match without regard to case, a write replaces or adds only its own line and keeps
// every other line as it was, and the file is read afresh at every call so that a value
// written anywhere is seen at once by the next reader.
class IniFile
{
  public:
    explicit IniFile(QString path);

    const QString &fileName() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &def) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;
    bool valueExists(const QString &section, const QString &key) const;

    // A write returns false when the file cannot be written; errorString() then holds
    // "Unable to write to <path>". Nothing else in the file changes.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);

    QString errorString() const { return m_error; }

    // Integer text as the profile readers take it: decimal, or hexadecimal after "0x" or "$".
    static bool parseInteger(const QString &text, int *value);

    // Longest value a reader gets back.
    static constexpr int MaxValueLength = 2047;

  private:
    bool readValue(const QString &section, const QString &key, QString *value) const;

    QString m_path;
    QString m_error;
};
