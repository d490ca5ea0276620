/*
 * Keeps the installed view factory and host reader in function-local statics, and builds preview
 * views only after checking that the browser engine can run in this process. create asks
 * engineBlocker first, through the installed reader or thisProcess, and calls the factory only
 * when nothing blocks. An empty factory, or one returning nullptr, yields a generic notice
 * instead.
 */
#include "document/pageview.h"

#include <QCoreApplication>

#include <unistd.h>

namespace
{

PageViews::Factory &factory()
{
    static PageViews::Factory f;
    return f;
}

std::function<PageViews::EngineHost()> &hostReader()
{
    static std::function<PageViews::EngineHost()> r;
    return r;
}

} // namespace

namespace PageViews
{

void setFactory(Factory f)
{
    factory() = std::move(f);
}

PageView *create(QWidget *parent, QString *whyNot)
{
    // The blocker is checked before the factory is called, so a blocked host never reaches view
    // construction, and whyNot then carries the blocker text.
    QString blocker = engineBlocker(hostReader() ? hostReader()() : thisProcess());
    PageView *view = nullptr;
    if (blocker.isEmpty()) {
        view = factory() ? factory()(parent) : nullptr;
        if (!view)
            blocker = QCoreApplication::translate("PageViews",
                                                  "No browser engine is available to show the preview.");
    }
    if (whyNot)
        *whyNot = blocker;
    return view;
}

EngineHost thisProcess()
{
    return {uint(geteuid()), qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
            qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")};
}

QString engineBlocker(const EngineHost &host)
{
    // Not root, or QTWEBENGINE_DISABLE_SANDBOX present with any value, means nothing blocks.
    if (host.effectiveUid != 0 || host.sandboxDisabledSet)
        return QString();
    // The engine reads its switches from this variable split at white space.
    const QList<QByteArray> flags = host.chromiumFlags.simplified().split(' ');
    // Only the exact word counts: "  --foo   --no-sandbox" simplifies to "--foo --no-sandbox" and
    // splits into two words, one matching, while "--no-sandbox=1" does not match.
    if (flags.contains(QByteArrayLiteral("--no-sandbox")))
        return QString();
    return QCoreApplication::translate(
        "PageViews",
        "The preview cannot be shown: the program runs as root (the administrator), and the browser "
        "engine refuses to run as root with its sandbox on.\n\n"
        "Use the preview in the external browser instead, or start the program as a normal user. "
        "To allow the engine as root, start the program with the environment variable "
        "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox (the sandbox then no longer shields the system from "
        "the pages shown).");
}

void setHostReader(std::function<EngineHost()> reader)
{
    hostReader() = std::move(reader);
}

} // namespace PageViews
