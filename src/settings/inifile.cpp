#include "inifile.h"

#include "core/safefile.h"
#include "core/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace
{

// Values holding a line break are written as "@Lines(...)" with "\\" for a backslash and "\r"
// and "\n" for the breaks, so that they stay on their own line and can never start a key or a
// section. Every other value is written as it is, as always, and an existing file reads as it
// always has; the one exception is a value that itself reads as that form (it begins with
// "@Lines(", ends with ")" and holds only those three escapes), which is wrapped once more
// so that it too reads back unchanged.
const QLatin1String kLinesOpen("@Lines(");

bool decodeLines(const QString &raw, QString *value)
{
    if (!raw.startsWith(kLinesOpen) || !raw.endsWith(QLatin1Char(')')))
        return false;
    const QStringView body = QStringView(raw).mid(kLinesOpen.size(), raw.size() - kLinesOpen.size() - 1);
    QString out;
    out.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c != QLatin1Char('\\')) {
            out.append(c);
            continue;
        }
        if (++i == body.size())
            return false;
        switch (body.at(i).unicode()) {
        case '\\':
            out.append(QLatin1Char('\\'));
            break;
        case 'r':
            out.append(QLatin1Char('\r'));
            break;
        case 'n':
            out.append(QLatin1Char('\n'));
            break;
        default:
            return false;
        }
    }
    *value = out;
    return true;
}

QString encodeValue(const QString &value)
{
    QString ignored;
    if (!value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')) &&
        !decodeLines(value.trimmed(), &ignored))
        return value;
    QString out = kLinesOpen;
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return out + QLatin1Char(')');
}

struct IniText {
    QStringList lines;  // without their breaks
    QStringList breaks; // each line's own break; empty for a last line that has none
    QString lead;       // byte order marks left in the text, written back before the first line
    TextFormat format;
    bool whole = true; // false when the file could not be read, or only the head of it
};

IniText loadLines(const QString &path)
{
    IniText t;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // A file that is there but cannot be read must not be replaced by the one key written.
        t.whole = !f.exists();
        return t;
    }
    QByteArray bytes;
    if (f.size() > IniFile::MaxFileSize) {
        // Only the head, up to its last line break, so that no line is read half.
        t.whole = false;
        bytes = f.read(IniFile::MaxFileSize);
        const qsizetype cut = qMax(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        bytes.truncate(cut + 1);
    } else {
        bytes = f.readAll();
    }
    DecodedText d = decodeText(bytes);
    t.format = d.format;
    // Each line keeps its own break, so that a write leaves the other lines byte for byte.
    const QString &text = d.text;
    qsizetype start = 0;
    // Byte order marks before the first line (a second one, or one read as 8-bit text) are
    // kept aside so that the first line still reads as a section.
    for (;;) {
        const QStringView rest = QStringView(text).mid(start);
        if (rest.startsWith(QChar(0xFEFF)))
            start += 1;
        else if (rest.startsWith(QLatin1String("\xEF\xBB\xBF")))
            start += 3;
        else
            break;
    }
    t.lead = text.left(start);
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        const qsizetype lineEnd = i;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        t.lines.append(text.mid(start, lineEnd - start));
        t.breaks.append(text.mid(lineEnd, i + 1 - lineEnd));
        start = i + 1;
    }
    if (start < text.size()) {
        t.lines.append(text.mid(start));
        t.breaks.append(QString());
    }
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

bool allDigits(const QString &s, int base)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        const bool dec = u >= '0' && u <= '9';
        const bool hex = (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!dec && !(base == 16 && hex))
            return false;
    }
    return true;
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
            QString decoded;
            *value = (decodeLines(v, &decoded) ? decoded : unquote(v)).left(MaxValueLength);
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
    bool negative = false;
    if (s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    } else if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    }
    // Digits only: the conversion below would also take a sign or blanks after the prefix.
    if (!allDigits(s, base))
        return false;
    bool ok = false;
    qlonglong n = s.toLongLong(&ok, base);
    if (!ok)
        return false;
    if (negative)
        n = -n;
    // Decimal text must fit a signed 32-bit number; hexadecimal text may also name the top
    // bit (system colours, 0x80000005), which keeps its 32-bit pattern.
    const qlonglong top = base == 16 ? 0xFFFFFFFFLL : 0x7FFFFFFFLL;
    if (n > top || n < -0x80000000LL)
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
    const QString entry = key + QLatin1Char('=') + encodeValue(value);
    // New lines take the file's own break (CR LF when it has none or mixes them).
    const QString eol = t.format.lineBreak == LineBreak::Lf   ? QStringLiteral("\n")
                        : t.format.lineBreak == LineBreak::Cr ? QStringLiteral("\r")
                                                              : QStringLiteral("\r\n");
    auto insertLine = [&t, &eol](int at, const QString &line) {
        // A last line without a break gets one before anything goes after it.
        if (at == t.lines.size() && at > 0 && t.breaks.last().isEmpty())
            t.breaks.last() = eol;
        t.lines.insert(at, line);
        t.breaks.insert(at, eol);
    };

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
                insertLine(t.lines.size(), QString());
            insertLine(t.lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
            insertLine(t.lines.size(), entry);
        } else {
            insertLine(insertAt, entry);
        }
    }

    QString text = t.lead;
    for (int i = 0; i < t.lines.size(); ++i)
        text += t.lines.at(i) + t.breaks.at(i);
    QByteArray bytes;
    // A value that the file's 8-bit encoding cannot hold, or whose bytes would make the file
    // read as another encoding (8-bit text that happens to be valid UTF-8), turns it into UTF-8.
    if (!encodeText(text, t.format, &bytes) || decodeText(bytes).text != text) {
        TextFormat utf8 = t.format;
        utf8.encoding = TextEncoding::Utf8;
        encodeText(text, utf8, &bytes);
    }

    const QFileInfo info(m_path);
    // A file read in part (too large, or not readable) written back would lose the rest.
    bool ok =
        t.whole && info.dir().exists() && !(info.exists() && !(info.permissions() & QFileDevice::WriteOwner));
    // Written as documents are, so a full disk or a kill never leaves the file cut short.
    QString reason;
    if (ok)
        ok = SafeFile::replace(SafeFile::resolveLinks(m_path), bytes, &reason);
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
