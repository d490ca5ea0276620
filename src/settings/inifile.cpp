#include "inifile.h"

#include "core/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace
{

struct IniText {
    QStringList lines;
    TextFormat format;
};

IniText loadLines(const QString &path)
{
    IniText t;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return t;
    DecodedText d = decodeText(f.readAll());
    t.format = d.format;
    // Lines split on any break; the writer puts them back with the file's own break.
    QString text = d.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.lines = text.split(QLatin1Char('\n'));
    if (!t.lines.isEmpty() && t.lines.last().isEmpty())
        t.lines.removeLast();
    return t;
}

QString sectionName(const QString &line)
{
    const QString s = line.trimmed();
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return s.mid(1, s.size() - 2).trimmed();
    return QString();
}

bool isSectionLine(const QString &line)
{
    const QString s = line.trimmed();
    return s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'));
}

// Splits "key=value"; false for lines that carry no key.
bool splitKey(const QString &line, QString *key, QString *value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = line.left(eq).trimmed();
    if (key->isEmpty() || key->startsWith(QLatin1Char(';')))
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquote(QString v)
{
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) ||
                          (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::readValue(const QString &section, const QString &key, QString *value) const
{
    const IniText t = loadLines(m_path);
    bool inSection = false;
    for (const QString &line : t.lines) {
        if (isSectionLine(line)) {
            inSection = sameName(sectionName(line), section);
            continue;
        }
        if (!inSection)
            continue;
        QString k, v;
        if (splitKey(line, &k, &v) && sameName(k, key)) {
            *value = unquote(v).left(MaxValueLength);
            return true;
        }
    }
    return false;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    QString v;
    return readValue(section, key, &v);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    QString v;
    return readValue(section, key, &v) ? v : def;
}

bool IniFile::parseInteger(const QString &text, int *value)
{
    QString s = text.trimmed();
    bool ok = false;
    qlonglong n = 0;
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
    }
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        n = s.mid(2).toLongLong(&ok, 16);
    else if (s.startsWith(QLatin1Char('$')))
        n = s.mid(1).toLongLong(&ok, 16);
    else if (!s.isEmpty() && s.at(0).isDigit())
        n = s.toLongLong(&ok, 10);
    if (!ok)
        return false;
    if (negative)
        n = -n;
    // Hexadecimal text may name the top bit (system colours); keep the 32-bit pattern.
    if (n > 0xFFFFFFFFLL || n < -0x80000000LL)
        return false;
    *value = static_cast<int>(static_cast<quint32>(n));
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    QString v;
    int n = 0;
    if (readValue(section, key, &v) && parseInteger(v, &n))
        return n;
    return def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    m_error.clear();
    IniText t = loadLines(m_path);
    const QString entry = key + QLatin1Char('=') + value;

    int sectionLine = -1;
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < t.lines.size() && !done; ++i) {
        const QString &line = t.lines.at(i);
        if (isSectionLine(line)) {
            if (sectionLine >= 0)
                break; // past the end of our section
            if (sameName(sectionName(line), section)) {
                sectionLine = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionLine < 0)
            continue;
        QString k;
        if (splitKey(line, &k, nullptr)) {
            if (sameName(k, key)) {
                t.lines[i] = entry;
                done = true;
            } else {
                insertAt = i + 1;
            }
        } else if (!line.trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionLine < 0) {
            if (!t.lines.isEmpty() && !t.lines.last().trimmed().isEmpty())
                t.lines.append(QString());
            t.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
            t.lines.append(entry);
        } else {
            t.lines.insert(insertAt, entry);
        }
    }

    // Lines were split on every kind of break; they go back with the file's main one.
    const QString eol = t.format.lineBreak == LineBreak::Lf   ? QStringLiteral("\n")
                        : t.format.lineBreak == LineBreak::Cr ? QStringLiteral("\r")
                                                              : QStringLiteral("\r\n");
    QString text = t.lines.join(eol) + eol;
    QByteArray bytes;
    if (!encodeText(text, t.format, &bytes)) {
        // A value that the file's 8-bit encoding cannot hold turns the file into UTF-8.
        TextFormat utf8 = t.format;
        utf8.encoding = TextEncoding::Utf8;
        encodeText(text, utf8, &bytes);
    }

    const QFileInfo info(m_path);
    bool ok = info.dir().exists() && !(info.exists() && !(info.permissions() & QFileDevice::WriteOwner));
    if (ok) {
        QSaveFile f(m_path);
        ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    }
    if (!ok)
        m_error = QObject::tr("Unable to write to %1").arg(m_path);
    return ok;
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
