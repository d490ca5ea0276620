/*
 * Converts the characters that have a named HTML entity into those entities, either in a string or
 * across a whole editor document, and supplies the entity table the special characters window
 * shows. One static list holds every entry; the conversion rows are a fixed slice of it, and a
 * 256-slot lookup built from that slice maps a character code to its row in constant time.
 * plannedReplacements decides the order of edits, and convertDocument applies them to the editor
 * one undo step at a time, adjusting each offset for the text the earlier entities inserted.
 * askAndConvert is the user-facing path: a Yes/No prompt, then convertDocument under a
 * busy-progress dialog whose cancel undoes the edits.
 */
#include "document/specialcharacters.h"

#include "core/services.h"
#include "document/busyprogress.h"
#include "document/sourceeditor.h"

#include <QCoreApplication>

#include <array>

namespace SpecialCharacters
{

namespace
{

// Index in windowEntries of the first conversion row; the four entries before it are never
// converted.
constexpr int FirstConverted = 4; // after < > & "
// Rows taken from FirstConverted on: the registered sign through small y with diaeresis, leaving
// out the trailing space entry.
constexpr int ConvertedCount = 62;

// Entry row of every code below 256 (-1: not converted); the table's characters all lie there.
const std::array<qint8, 256> &rowOfCode()
{
    // Built once on first use; a row index is at most 61, so qint8 holds it, and -1 marks codes
    // that are not converted.
    static const std::array<qint8, 256> rows = [] {
        std::array<qint8, 256> r;
        r.fill(-1);
        const QList<Entry> &table = conversionRows();
        for (int i = 0; i < table.size(); ++i)
            r[table.at(i).character.unicode()] = qint8(i);
        return r;
    }();
    return rows;
}

// Codes of 256 and above are never converted and skip the table.
inline int rowOf(char16_t c)
{
    return c < 256 ? rowOfCode()[c] : -1;
}

} // namespace

const QList<Entry> &windowEntries()
{
    // Indices 0-3 are the HTML characters, 4-65 the conversion rows (see FirstConverted and
    // ConvertedCount), and 66 the space.
    static const QList<Entry> entries = {
        {QChar(0x3C), QLatin1String("&lt;")},
        {QChar(0x3E), QLatin1String("&gt;")},
        {QChar(0x26), QLatin1String("&amp;")},
        {QChar(0x22), QLatin1String("&quot;")},
        // From here on the conversion's rows, in its order.
        {QChar(0xAE), QLatin1String("&reg;")},
        {QChar(0xA9), QLatin1String("&copy;")},
        {QChar(0xC0), QLatin1String("&Agrave;")},
        {QChar(0xC1), QLatin1String("&Aacute;")},
        {QChar(0xC2), QLatin1String("&Acirc;")},
        {QChar(0xC3), QLatin1String("&Atilde;")},
        {QChar(0xC4), QLatin1String("&Auml;")},
        {QChar(0xC5), QLatin1String("&Aring;")},
        {QChar(0xC6), QLatin1String("&AElig;")},
        {QChar(0xC7), QLatin1String("&Ccedil;")},
        {QChar(0xC8), QLatin1String("&Egrave;")},
        {QChar(0xC9), QLatin1String("&Eacute;")},
        {QChar(0xCA), QLatin1String("&Ecirc;")},
        {QChar(0xCB), QLatin1String("&Euml;")},
        {QChar(0xCC), QLatin1String("&Igrave;")},
        {QChar(0xCD), QLatin1String("&Iacute;")},
        {QChar(0xCE), QLatin1String("&Icirc;")},
        {QChar(0xCF), QLatin1String("&Iuml;")},
        {QChar(0xD0), QLatin1String("&ETH;")},
        {QChar(0xD1), QLatin1String("&Ntilde;")},
        {QChar(0xD2), QLatin1String("&Ograve;")},
        {QChar(0xD3), QLatin1String("&Oacute;")},
        {QChar(0xD4), QLatin1String("&Ocirc;")},
        {QChar(0xD5), QLatin1String("&Otilde;")},
        {QChar(0xD6), QLatin1String("&Ouml;")},
        {QChar(0xD8), QLatin1String("&Oslash;")},
        {QChar(0xDA), QLatin1String("&Uacute;")},
        {QChar(0xD9), QLatin1String("&Ugrave;")},
        {QChar(0xDB), QLatin1String("&Ucirc;")},
        {QChar(0xDC), QLatin1String("&Uuml;")},
        {QChar(0xDD), QLatin1String("&Yacute;")},
        {QChar(0xDE), QLatin1String("&THORN;")},
        {QChar(0xDF), QLatin1String("&szlig;")},
        {QChar(0xE1), QLatin1String("&aacute;")},
        {QChar(0xE0), QLatin1String("&agrave;")},
        {QChar(0xE2), QLatin1String("&acirc;")},
        {QChar(0xE3), QLatin1String("&atilde;")},
        {QChar(0xE4), QLatin1String("&auml;")},
        {QChar(0xE5), QLatin1String("&aring;")},
        {QChar(0xE6), QLatin1String("&aelig;")},
        {QChar(0xE7), QLatin1String("&ccedil;")},
        {QChar(0xE8), QLatin1String("&egrave;")},
        {QChar(0xE9), QLatin1String("&eacute;")},
        {QChar(0xEA), QLatin1String("&ecirc;")},
        {QChar(0xEB), QLatin1String("&euml;")},
        {QChar(0xEC), QLatin1String("&igrave;")},
        {QChar(0xED), QLatin1String("&iacute;")},
        {QChar(0xEE), QLatin1String("&icirc;")},
        {QChar(0xEF), QLatin1String("&iuml;")},
        {QChar(0xF0), QLatin1String("&eth;")},
        {QChar(0xF1), QLatin1String("&ntilde;")},
        {QChar(0xF3), QLatin1String("&oacute;")},
        {QChar(0xF2), QLatin1String("&ograve;")},
        {QChar(0xF4), QLatin1String("&ocirc;")},
        {QChar(0xF5), QLatin1String("&otilde;")},
        {QChar(0xF6), QLatin1String("&ouml;")},
        {QChar(0xF8), QLatin1String("&oslash;")},
        {QChar(0xF9), QLatin1String("&ugrave;")},
        {QChar(0xFA), QLatin1String("&uacute;")},
        {QChar(0xFB), QLatin1String("&ucirc;")},
        {QChar(0xFC), QLatin1String("&uuml;")},
        // Small y with diaeresis, with its own entity (ý is not in the list).
        {QChar(0xFF), QLatin1String("&yuml;")},
        // The last conversion row ends here; the space gives the non-breaking space.
        {QChar(0x20), QLatin1String("&nbsp;")},
    };
    return entries;
}

const QList<Entry> &conversionRows()
{
    // A copy of the 62 entries starting at index 4, made once; the space at index 66 falls outside
    // it.
    static const QList<Entry> rows = windowEntries().mid(FirstConverted, ConvertedCount);
    return rows;
}

QString windowEntity(const QString &text)
{
    // Only a single QChar can match; empty or longer text yields a null string.
    if (text.size() != 1)
        return QString();
    // Linear search over all 67 entries; the first match wins.
    for (const Entry &e : windowEntries()) {
        if (e.character == text.at(0))
            return e.entity;
    }
    return QString();
}

int conversionRow(QChar c)
{
    return rowOf(c.unicode());
}

QList<Replacement> plannedReplacements(const QString &text)
{
    QList<Replacement> plan;
    // A row is the index into conversionRows, so a higher row is one a row-by-row run converts
    // later.
    int last = -1; // index in plan of the replacement a row-by-row run makes last
    int lastRow = -1;
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const int row = rowOf(p[i]);
        if (row < 0)
            continue;
        // A row-by-row run converts each row from the start of the text: its last edit is
        // the last occurrence of the highest row present.
        if (row >= lastRow) {
            lastRow = row;
            last = int(plan.size());
        }
        plan.append({i, row});
    }
    // Moving the chosen entry to the end leaves the rest in document order; when it is already
    // last nothing moves.
    if (last >= 0 && last != plan.size() - 1)
        plan.append(plan.takeAt(last));
    return plan;
}

Converted convertText(const QString &text)
{
    const QList<Entry> &rows = conversionRows();
    Converted result;
    int lastRow = -1;
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const int n = int(text.size());
    int copied = 0; // start of the run of plain characters not yet copied
    for (int i = 0; i < n; ++i) {
        const int row = rowOf(p[i]);
        if (row < 0)
            continue;
        // Reserved only once a replacement is needed, with about one eighth extra for the longer
        // entities.
        if (result.text.isEmpty())
            result.text.reserve(n + n / 8);
        // Copies the plain characters between the previous replacement and this one.
        result.text.append(QStringView(text).mid(copied, i - copied));
        result.text.append(rows.at(row).entity);
        copied = i + 1;
        if (row >= lastRow) {
            lastRow = row;
            // The caret is the result length right after this entity, before the remaining plain
            // text is appended. For "®©®" the result is "&reg;&copy;&reg;" and the caret is 11,
            // just after "&copy;".
            result.caret = int(result.text.size());
        }
    }
    // copied stays 0 only when nothing was converted, so the input is returned unchanged and caret
    // stays -1.
    if (copied == 0)
        result.text = text;
    else
        result.text.append(QStringView(text).mid(copied));
    return result;
}

int convertDocument(SourceEditor &editor, const std::function<bool(double done)> &progress)
{
    const QList<Replacement> plan = plannedReplacements(editor.wholeText());
    if (plan.isEmpty())
        return 0;
    const QList<Entry> &rows = conversionRows();
    // The final replacement is held back and done after the loop so the last edit and the caret
    // land on it.
    const Replacement final = plan.last();
    const double steps = double(plan.size());
    // Each replacement moves the text after it by the entity's length less the one
    // character it replaces; the plan runs in document order up to its last entry.
    int shift = 0;
    // Only the growth of replacements at offsets before the final one moves the final character.
    // For "®©®", "&reg;" at 0 adds 4, so the © that was at offset 1 is replaced at 5, while the ®
    // at 2 was replaced at 2 + 4 = 6.
    int shiftBeforeFinal = 0;
    editor.beginChangeBatch();
    for (int i = 0; i < plan.size() - 1; ++i) {
        // Progress is reported at i = 0 and every 1024 replacements after that; a false answer
        // cancels.
        if (progress && (i & 1023) == 0 && !progress(i / steps)) {
            // Every replacement is an undo step of its own: taking back the ones made gives
            // the text as it was.
            for (int done = 0; done < i; ++done)
                editor.undo();
            editor.endChangeBatch();
            return -1;
        }
        const Replacement &r = plan.at(i);
        const QLatin1String entity = rows.at(r.row).entity;
        // Every earlier replacement in the loop lies before this one in the document, so the
        // running shift is its full displacement.
        editor.replaceRange(r.offset + shift, 1, entity);
        const int growth = int(entity.size()) - 1;
        shift += growth;
        if (r.offset < final.offset)
            shiftBeforeFinal += growth;
    }
    // The final replacement is never preceded by a progress check, so once the loop ends the run
    // cannot be cancelled.
    editor.replaceRange(final.offset + shiftBeforeFinal, 1, rows.at(final.row).entity);
    editor.scrollToCaret();
    editor.endChangeBatch();
    return int(plan.size());
}

void askAndConvert(QWidget *parent, SourceEditor &editor)
{
    const QString question = QCoreApplication::translate(
        "SpecialCharacters", "Would you like to convert special characters to HTML tags?");
    if (Services::prompts().question(parent, question, QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes) {
        BusyProgress busy(
            &editor, QCoreApplication::translate("SpecialCharacters", "Converting special characters..."));
        // The number of conversions is not used; a false answer from busy.update cancels and
        // undoes the run.
        convertDocument(editor, [&busy](double done) { return busy.update(done); });
    }
}

} // namespace SpecialCharacters
