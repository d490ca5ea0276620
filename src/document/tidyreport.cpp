#include "tidyreport.h"

#include <QMutex>
#include <QMutexLocker>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace
{

// Tidy's language tables are set up lazily by the first document made; make documents one
// at a time so two checks on two threads never race there.
QMutex &creationLock()
{
    static QMutex lock;
    return lock;
}

class TidySession
{
  public:
    TidySession()
    {
        {
            QMutexLocker locker(&creationLock());
            m_doc = tidyCreate();
        }
        tidyBufInit(&m_errors);
        // Messages go to the callback; the buffer keeps anything else off stderr.
        tidySetErrorBuffer(m_doc, &m_errors);
        tidyOptSetBool(m_doc, TidyQuiet, yes);
        tidyOptSetBool(m_doc, TidyShowWarnings, yes);
        tidyOptSetBool(m_doc, TidyShowInfo, no);
        // Attribute checks happen while Tidy cleans the tree, which it skips after an error
        // unless told to go on.
        tidyOptSetBool(m_doc, TidyForceOutput, yes);
        tidyOptSetInt(m_doc, TidyShowErrors, 1000000);
        // Columns as the editor counts them: a tab is one character.
        tidyOptSetInt(m_doc, TidyTabSize, 1);
        tidySetInCharEncoding(m_doc, "utf8");
    }
    ~TidySession()
    {
        tidyBufFree(&m_errors);
        QMutexLocker locker(&creationLock());
        tidyRelease(m_doc);
    }
    TidySession(const TidySession &) = delete;
    TidySession &operator=(const TidySession &) = delete;

    TidyDoc doc() const { return m_doc; }

    int parse(const QByteArray &utf8)
    {
        // A buffer, not a C string: a NUL in the page must not end the input.
        TidyBuffer in;
        tidyBufInit(&in);
        tidyBufAttach(&in, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
        const int rc = tidyParseBuffer(m_doc, &in);
        tidyBufDetach(&in);
        return rc;
    }

  private:
    TidyDoc m_doc = nullptr;
    TidyBuffer m_errors;
};

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *reports = static_cast<QList<TidyReport> *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const bool error = level == TidyError || level == TidyBadDocument || level == TidyFatal;
    if (reports && (error || level == TidyWarning) && tidyGetMessageLine(message) > 0) {
        TidyReport r;
        r.line = tidyGetMessageLine(message);
        r.column = qMax(1, tidyGetMessageColumn(message));
        r.error = error;
        r.key = QString::fromUtf8(tidyGetMessageKey(message));
        r.message = QString::fromUtf8(tidyGetMessage(message)).trimmed();
        reports->append(r);
    }
    return no;
}

} // namespace

QList<TidyReport> tidyReports(const QByteArray &utf8, PageKind kind)
{
    QList<TidyReport> reports;
    TidySession session;
    tidyOptSetValue(session.doc(), TidyDoctype, kind == PageKind::Html5 ? "html5" : "transitional");
    tidySetAppData(session.doc(), &reports);
    tidySetMessageCallback(session.doc(), collect);
    if (session.parse(utf8) >= 0)
        tidyCleanAndRepair(session.doc());
    return reports;
}

void tidyParseOnly(const QByteArray &utf8)
{
    TidySession session;
    session.parse(utf8);
}
