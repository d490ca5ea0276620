#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The browser behind a document's Preview tab. The document layer knows only this interface;
// the program installs a factory for the real engine, so the core library never links one.
class PageView
{
  public:
    virtual ~PageView() = default;
    // The widget that shows the page (owned by the parent given to the factory).
    virtual QWidget *widget() = 0;
    // Loads url. Showing the address already shown reloads it where the reader was scrolled.
    virtual void showPage(const QUrl &url) = 0;
};

namespace PageViews
{

using Factory = std::function<PageView *(QWidget *parent)>;

// An empty factory (the default) leaves the Preview tab with a notice instead of a browser.
void setFactory(Factory factory);
// A new view, or nullptr with *whyNot set to a sentence for the user: the engine cannot start
// in this process, or no engine is installed. The engine is never started where it cannot run.
PageView *create(QWidget *parent, QString *whyNot = nullptr);

// What decides whether the browser engine (Chromium) can start in a process: run by root, it
// refuses to start its sandbox and ends the whole process, unless the user turned the sandbox off
// with the engine's own switches.
struct EngineHost {
    uint effectiveUid = 0;
    QByteArray chromiumFlags;        // QTWEBENGINE_CHROMIUM_FLAGS
    bool sandboxDisabledSet = false; // QTWEBENGINE_DISABLE_SANDBOX is set (to anything)
};
EngineHost thisProcess();
// Why the engine cannot start on host, for the user; empty when it can.
QString engineBlocker(const EngineHost &host);
// Where create() reads the host from; an empty reader (the default) reads thisProcess().
void setHostReader(std::function<EngineHost()> reader);

} // namespace PageViews
