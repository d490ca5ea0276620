#pragma once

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
PageView *create(QWidget *parent);

} // namespace PageViews
