// libFuzzer target: the input is a settings file, preceded by a value to write and a byte that
// picks the key. Every key of the file is read, the chosen key is written, and then
//  - the written value reads back equal (when it is one the format keeps: no blanks around it,
//    not in quotes, at most 2047 characters; a value with a line break always comes back whole);
//  - every other key reads as it did before the write, and the typed readers agree with the text;
//  - the write succeeds (the file is small and its folder exists).
#include "settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Key {
    const char *section;
    const char *key;
};

// Keys of the program, spelt as its readers spell them, and a few the file might hold besides.
constexpr Key kKeys[] = {
    {"editeur", "name"},
    {"editeur", "size"},
    {"editeur", "color"},
    {"Affichage", "statusbar"},
    {"Working path", "lastopenpath"},
    {"Navigateurs", "PathNetscape"},
    {"customhtml", "bracket color"},
    {"customhtml", "st strike"},
    {"a", "b"},
    {"", "x"},
};
constexpr int kKeyCount = int(sizeof(kKeys) / sizeof(kKeys[0]));

struct Reading {
    bool exists;
    QString text;
    int number;
};

// One read of the file per key (each read parses the file afresh, which is most of the cost).
Reading readKey(const IniFile &ini, const Key &k)
{
    const QString missing = QStringLiteral("\x01missing");
    Reading r;
    r.text = ini.readString(QString::fromLatin1(k.section), QString::fromLatin1(k.key), missing);
    r.exists = r.text != missing;
    check(!r.exists || r.text.size() <= IniFile::MaxValueLength);
    if (!IniFile::parseInteger(r.text, &r.number))
        r.number = -12345;
    return r;
}

bool keptByFormat(const QString &v)
{
    if (v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n')))
        return true;
    const bool quoted = v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
                        v.back() == v.front();
    return v == v.trimmed() && !quoted;
}

const QString &filePath()
{
    // In memory where the system offers it: every run writes the file and reads it ~80 times.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_inifile-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_inifile-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("htmle.dat"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int pick = data[0];
    const size_t valueLength = qMin<size_t>(data[1], size - 2);
    const QByteArray valueBytes(reinterpret_cast<const char *>(data + 2), qsizetype(valueLength));
    const QByteArray file(reinterpret_cast<const char *>(data + 2 + valueLength),
                          qsizetype(size - 2 - valueLength));
    const QString value = (pick & 0x80) ? QString::fromLatin1(valueBytes) : QString::fromUtf8(valueBytes);
    const Key &target = kKeys[(pick & 0x7F) % kKeyCount];

    {
        QFile f(filePath());
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size());
    }
    IniFile ini(filePath());
    Reading before[kKeyCount];
    for (int i = 0; i < kKeyCount; ++i)
        before[i] = readKey(ini, kKeys[i]);

    // The key's spelling in another case must reach the same line.
    const QString section =
        (pick & 0x40) ? QString::fromLatin1(target.section).toUpper() : QString::fromLatin1(target.section);
    check(ini.writeString(section, QString::fromLatin1(target.key), value));

    // The typed readers agree with the text reader.
    const QString s = QString::fromLatin1(target.section), k = QString::fromLatin1(target.key);
    const int number = ini.readInteger(s, k, -12345);
    check(ini.readBool(s, k, true) == (number != 0));
    check(ini.valueExists(s, k));

    for (int i = 0; i < kKeyCount; ++i) {
        const Reading after = readKey(ini, kKeys[i]);
        if (&kKeys[i] == &target) {
            check(after.exists && after.number == number);
            if (keptByFormat(value))
                check(after.text == value.left(IniFile::MaxValueLength));
            continue;
        }
        check(after.exists == before[i].exists && after.text == before[i].text &&
              after.number == before[i].number);
    }
    return 0;
}
