/*
 * Wraps one Hunspell dictionary and finds the dictionaries installed on the system. The
 * constructor loads the .aff and .dic pair and settles on an encoding, preferring the one Hunspell
 * reports and falling back to the .aff file's SET line. Every query passes the word through
 * toDictionary into that encoding and decodes the answers with fromDictionary. A dictionary whose
 * files cannot be read, or whose encoding Qt cannot convert, keeps no Hunspell object; it then
 * accepts every word and suggests nothing. The static functions list the search folders, collect
 * the code-named .aff/.dic pairs in them, and turn a code into a readable language name.
 */
#include "document/spelldictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <hunspell.hxx>

#include <map>

namespace
{
// Set only by setSearchPaths; while it is empty, searchPaths works the folders out anew on each
// call.
QStringList s_searchPaths;

// The encoding a .aff file names on its SET line (ISO8859-1 when it names none, as Hunspell does).
QString affEncoding(const QString &affPath)
{
    // Returns an empty string when the file cannot be opened.
    QFile f(affPath);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Only the first 500 lines are scanned for SET.
    for (int n = 0; n < 500 && !f.atEnd(); ++n) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith("SET ") || line.startsWith("SET\t"))
            return QString::fromLatin1(line.mid(4).trimmed());
    }
    return QStringLiteral("ISO8859-1");
}
} // namespace

SpellDictionary::SpellDictionary(const QString &affPath, const QString &dicPath)
{
    // Leaves m_hunspell null, so isValid is false and isCorrect accepts every word.
    if (!QFileInfo(affPath).isReadable() || !QFileInfo(dicPath).isReadable())
        return;
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(),
                                            QFile::encodeName(dicPath).constData());
    const char *named = m_hunspell->get_dic_encoding();
    // Hunspell's own answer wins; the .aff file is read only when it reports none or an empty
    // name.
    m_encoding = named && *named ? QString::fromLatin1(named) : affEncoding(affPath);
    m_utf8 = m_encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
             m_encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
    // An empty encoding name also fails this check, so the dictionary is dropped.
    if (!m_utf8 && !QStringEncoder(m_encoding.toLatin1().constData()).isValid()) {
        // An encoding this system cannot convert: the dictionary cannot be asked anything.
        m_hunspell.reset();
    }
}

SpellDictionary::~SpellDictionary() = default;

bool SpellDictionary::toDictionary(const QString &word, std::string *bytes) const
{
    if (m_utf8) {
        const QByteArray b = word.toUtf8();
        bytes->assign(b.constData(), size_t(b.size()));
        return true;
    }
    // Created per call; Stateless means no state is carried over between words.
    QStringEncoder encoder(m_encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    const QByteArray b = encoder.encode(word);
    // Set when a character has no form in the dictionary's encoding.
    if (encoder.hasError())
        return false;
    bytes->assign(b.constData(), size_t(b.size()));
    return true;
}

QString SpellDictionary::fromDictionary(const std::string &bytes) const
{
    if (m_utf8)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder decoder(m_encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    // Bytes that do not decode turn into replacement characters rather than an error.
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool SpellDictionary::isCorrect(const QString &word) const
{
    if (!m_hunspell)
        return true;
    std::string bytes;
    // A character the dictionary's encoding lacks cannot be in any of its words.
    if (!toDictionary(word, &bytes))
        return false;
    return m_hunspell->spell(bytes);
}

QStringList SpellDictionary::suggestions(const QString &word, int max) const
{
    QStringList out;
    std::string bytes;
    if (!m_hunspell || !toDictionary(word, &bytes))
        return out;
    for (const std::string &s : m_hunspell->suggest(bytes)) {
        // When max is zero or negative, nothing is added.
        if (out.size() >= max)
            break;
        const QString w = fromDictionary(s);
        // Suggestions that decode to empty, or to a word already listed, are skipped, so fewer
        // than max can come back.
        if (!w.isEmpty() && !out.contains(w))
            out << w;
    }
    return out;
}

void SpellDictionary::addWord(const QString &word)
{
    std::string bytes;
    // Silently ignored when the dictionary is invalid or the word cannot be encoded.
    if (m_hunspell && toDictionary(word, &bytes))
        m_hunspell->add(bytes);
}

QStringList SpellDictionary::searchPaths()
{
    if (!s_searchPaths.isEmpty())
        return s_searchPaths;
    // ~/.local/share/hunspell first, then the system's folders (Debian's is /usr/share/hunspell).
    QStringList paths = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("hunspell"), QStandardPaths::LocateDirectory);
    // A fixed folder is appended only when it exists and locateAll has not already listed it.
    for (const QString &p : {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts"),
                             QStringLiteral("/usr/share/myspell")}) {
        if (!paths.contains(p) && QFileInfo(p).isDir())
            paths << p;
    }
    return paths;
}

void SpellDictionary::setSearchPaths(const QStringList &paths)
{
    s_searchPaths = paths;
}

QList<SpellDictionary::Installed> SpellDictionary::installed()
{
    std::map<QString, Installed> found;
    for (const QString &folder : searchPaths()) {
        const QDir dir(folder);
        // Only readable .aff files count; completeBaseName gives the code, so "en_US.aff" expects
        // "en_US.dic" beside it.
        for (const QFileInfo &aff : dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable)) {
            const QString code = aff.completeBaseName();
            const QString dic = dir.filePath(code + QStringLiteral(".dic"));
            // Hyphenation and thesaurus files share the folder on some systems.
            if (code.startsWith(QLatin1String("hyph_")) || !QFileInfo(dic).isReadable() ||
                found.count(code))
                continue;
            found[code] = {code, aff.absoluteFilePath(), dic};
        }
    }
    QList<Installed> out;
    // std::map iterates in key order, which sorts the result by code.
    for (const auto &entry : found)
        out << entry.second;
    return out;
}

QString SpellDictionary::displayName(const QString &code)
{
    const QLocale locale(code);
    // QLocale yields the C language for a code it does not recognise, and the code itself is
    // shown.
    if (locale.language() == QLocale::C)
        return code;
    // The language's own name; the country follows in brackets. English is named by its main
    // country's variant ("American English"), which the brackets would say twice.
    QString language = locale.language() == QLocale::English ? QStringLiteral("English")
                                                              : QLocale(locale.language()).nativeLanguageName();
    if (language.isEmpty())
        language = QLocale::languageToString(locale.language());
    // Native names can start in lower case ("français"), so the first letter is raised.
    if (!language.isEmpty())
        language[0] = language.at(0).toUpper();
    // "fr" alone names the language; "fr_FR" also its country.
    if (!code.contains(QLatin1Char('_')) && !code.contains(QLatin1Char('-')))
        return language;
    // Falls back to the English territory name, and to the language alone when neither exists.
    QString territory = locale.nativeTerritoryName();
    if (territory.isEmpty())
        territory = QLocale::territoryToString(locale.territory());
    return territory.isEmpty() ? language : QStringLiteral("%1 (%2)").arg(language, territory);
}
