#pragma once

#include <QString>

// INI text in the style of the system's private profile files: section and key names
// match without regard to case, a write replaces or adds only its own line and keeps
// every other line as it was, and the file is read afresh at every call so that a value
// written anywhere is seen at once by the next reader. What cannot be read (a line cut short,
// binary bytes, a number out of range) gives the reader's default; the rest still reads.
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

    // Integer text as the profile readers take it: decimal within the signed 32-bit range, or
    // hexadecimal after "0x" or "$" up to 0xFFFFFFFF (kept as its 32-bit pattern).
    static bool parseInteger(const QString &text, int *value);

    // Longest value a reader gets back.
    static constexpr int MaxValueLength = 2047;

    // The file is a few kilobytes and is parsed afresh at every call. Of a larger file only the
    // first mebibyte (up to its last line break) is read, so that garbage cannot stall or
    // swell the program, and writes to it fail rather than cut it short.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

  private:
    bool readValue(const QString &section, const QString &key, QString *value) const;

    QString m_path;
    QString m_error;
};
