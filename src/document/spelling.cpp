/*
 * Keeps one program-wide spelling state: whether checking is on, which dictionary was chosen, the
 * personal word list kept in a file beside the user options, the words ignored this session, the
 * loaded dictionaries and a cache of verdicts for each dictionary. A caller first picks a code
 * with dictionaryFor, then passes it to isCorrect or suggestions. Dictionaries load on first use
 * and are given every personal word as they load. Any change that can alter a verdict clears the
 * cache and emits changed(). Messages for the user go out through notice(), most of them only once
 * per key through sayOnce.
 */
#include "document/spelling.h"

#include "document/spelldictionary.h"
#include "settings/useroptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QScopedPointer>
#include <QSettings>

Spelling &Spelling::instance()
{
    // Allocated once and never freed, so every call returns the same object.
    static Spelling *spelling = new Spelling;
    return *spelling;
}

Spelling::Spelling()
{
    reload();
}

// Dropping the dictionaries before readPersonalList matters, because a dictionary is given the
// personal words only when it loads. Clearing m_said lets each message be said again.
void Spelling::reload()
{
    m_enabled = UserOptions::read(UserOptions::CheckSpelling);
    m_choice = UserOptions::read(UserOptions::SpellingLanguage);
    m_ignored.clear();
    m_said.clear();
    m_dictionaries.clear();
    m_verdicts.clear();
    readPersonalList();
    emit changed();
}

void Spelling::setEnabled(bool on)
{
    // Only a real change is written and announced, so setting the same value twice writes nothing.
    if (on == m_enabled)
        return;
    m_enabled = on;
    UserOptions::write(UserOptions::CheckSpelling, on);
    emit changed();
}

void Spelling::setLanguageChoice(const QString &code)
{
    if (code == m_choice)
        return;
    m_choice = code;
    UserOptions::write(UserOptions::SpellingLanguage, code);
    emit changed();
}

QString Spelling::bestDictionary(const QString &language)
{
    // Example: " fr-ca " becomes "fr_ca", so lang is "fr" and exact is "fr_CA". The candidates are
    // then fr_CA, fr and fr_FR, followed by any fr_* dictionary. "C" and "POSIX" name no language,
    // so they get no dictionary.
    QString tag = language.trimmed();
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
        return QString();
    const QList<SpellDictionary::Installed> all = SpellDictionary::installed();
    const QString lang = tag.section(QLatin1Char('_'), 0, 0).toLower();
    // The exact dictionary, then the language's own ("fr"), its home country's ("fr_FR"),
    // and then any country's.
    const QString exact = lang + (tag.contains(QLatin1Char('_'))
                                      ? QLatin1Char('_') + tag.section(QLatin1Char('_'), 1, 1).toUpper()
                                      : QString());
    const QStringList wanted = {exact, lang, lang + QLatin1Char('_') + lang.toUpper(),
                                lang == QLatin1String("en") ? QStringLiteral("en_US") : QString()};
    // Candidates are tried in order, each against every installed dictionary, so an earlier
    // candidate beats an earlier place in the list. The empty fourth slot used for languages other
    // than English matches nothing.
    for (const QString &w : wanted) {
        for (const SpellDictionary::Installed &d : all)
            if (!w.isEmpty() && d.code.compare(w, Qt::CaseInsensitive) == 0)
                return d.code;
    }
    // Last resort: the first installed dictionary whose language part matches, in the order
    // installed() gives.
    for (const SpellDictionary::Installed &d : all)
        if (d.code.section(QLatin1Char('_'), 0, 0).compare(lang, Qt::CaseInsensitive) == 0)
            return d.code;
    return QString();
}

QString Spelling::dictionaryFor(const QString &pageLanguage)
{
    // Unlike bestDictionary, the chosen code must match exactly, case included. When it is
    // missing, the user hears so once per choice and the fallback chain below is used.
    if (!m_choice.isEmpty()) {
        for (const SpellDictionary::Installed &d : SpellDictionary::installed())
            if (d.code == m_choice)
                return d.code;
        sayOnce(QStringLiteral("choice:") + m_choice,
                tr("The spelling dictionary \"%1\" is not installed; the page's language is used instead.")
                    .arg(SpellDictionary::displayName(m_choice)));
    }
    QString code = bestDictionary(pageLanguage);
    if (code.isEmpty())
        code = bestDictionary(QLocale::system().name());
    if (code.isEmpty())
        code = bestDictionary(QStringLiteral("en"));
    if (code.isEmpty())
        sayOnce(QStringLiteral("none"),
                tr("Spelling is not checked: no dictionary is installed (Debian: hunspell-en-us, "
                   "hunspell-fr or another hunspell dictionary)."));
    return code;
}

SpellDictionary *Spelling::dictionary(const QString &code)
{
    // A dictionary that failed to load is stored as null and found here. It is therefore neither
    // retried nor reported again until reload().
    auto it = m_dictionaries.find(code);
    if (it != m_dictionaries.end())
        return it.value().get();
    std::shared_ptr<SpellDictionary> loaded;
    for (const SpellDictionary::Installed &d : SpellDictionary::installed()) {
        if (d.code == code) {
            loaded = std::make_shared<SpellDictionary>(d.affPath, d.dicPath);
            break;
        }
    }
    if (!loaded || !loaded->isValid()) {
        sayOnce(QStringLiteral("unreadable:") + code,
                tr("The spelling dictionary \"%1\" could not be read.").arg(SpellDictionary::displayName(code)));
        loaded.reset();
    } else {
        // Words added to the list later reach dictionaries that are already loaded through
        // addToPersonalList.
        for (const QString &w : std::as_const(m_personal))
            loaded->addWord(w);
    }
    m_dictionaries.insert(code, loaded);
    return loaded.get();
}

bool Spelling::isCorrect(const QString &code, const QString &word)
{
    // operator[] creates an empty table the first time a code is asked for.
    QHash<QString, bool> &verdicts = m_verdicts[code];
    const auto known = verdicts.constFind(word);
    if (known != verdicts.constEnd())
        return known.value();
    bool ok = true;
    if (!m_ignored.contains(word) && !m_personal.contains(word)) {
        SpellDictionary *d = dictionary(code);
        // With no usable dictionary every word counts as correct, so nothing is marked.
        ok = !d || d->isCorrect(word);
    }
    verdicts.insert(word, ok);
    return ok;
}

QStringList Spelling::suggestions(const QString &code, const QString &word, int max)
{
    SpellDictionary *d = dictionary(code);
    return d ? d->suggestions(word, max) : QStringList();
}

QString Spelling::personalListPath()
{
    QScopedPointer<QSettings> options(UserOptions::open());
    return QFileInfo(options->fileName()).dir().filePath(QStringLiteral("spelling-words.txt"));
}

void Spelling::readPersonalList()
{
    m_personal.clear();
    QFile f(personalListPath());
    if (!f.open(QIODevice::ReadOnly))
        return;
    // trimmed() also removes the CR of a CR LF line, so such files read the same.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (!line.isEmpty())
            m_personal.insert(line);
    }
}

bool Spelling::addToPersonalList(const QString &word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return true;
    bool written = true;
    // A word already in the list leaves the file alone, but the cache is still cleared and
    // changed() still emitted.
    if (!m_personal.contains(w)) {
        // The whole list written anew beside the old one and put in its place: a failed write
        // leaves the old list whole.
        const QString path = personalListPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray old;
        {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                old = f.readAll();
        }
        // Without this, the new word would join the last line of a file that lacks a final
        // newline.
        if (!old.isEmpty() && !old.endsWith('\n'))
            old += '\n';
        QSaveFile out(path);
        // The chain stops at the first failing step. Whatever the outcome, the word is still
        // accepted in memory below.
        written = out.open(QIODevice::WriteOnly) && out.write(old + w.toUtf8() + '\n') >= 0 && out.commit();
        if (!written)
            emit notice(tr("The word \"%1\" could not be added to %2; it is accepted until the program ends.")
                            .arg(w, QDir::toNativeSeparators(path)));
        m_personal.insert(w);
        for (const auto &d : std::as_const(m_dictionaries))
            if (d)
                d->addWord(w);
    }
    m_verdicts.clear();
    emit changed();
    return written;
}

void Spelling::ignore(const QString &word)
{
    m_ignored.insert(word);
    // Every dictionary's cache is cleared, since any of them may hold a false verdict for this
    // word.
    m_verdicts.clear();
    emit changed();
}

void Spelling::sayOnce(const QString &key, const QString &text)
{
    // Keys are "choice:" or "unreadable:" plus a code, or "none"; m_said empties only in reload().
    if (m_said.contains(key))
        return;
    m_said.insert(key);
    emit notice(text);
}
