#include "preview/webpageview.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>

WebPageView::WebPageView(QWidget *parent) : QWebEngineView(parent)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    // A page on disk may use the pictures and scripts beside it, as it would in a browser.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    connect(this, &QWebEngineView::loadFinished, this, &WebPageView::pageLoaded);
}

void WebPageView::showPage(const QUrl &url)
{
    // The same page again (after an edit): come back to where the reader was.
    m_restoreScroll = url == this->url();
    if (m_restoreScroll)
        m_keepScroll = page()->scrollPosition();
    load(url);
}

void WebPageView::pageLoaded(bool ok)
{
    if (!ok || !m_restoreScroll)
        return;
    m_restoreScroll = false;
    page()->runJavaScript(
        QStringLiteral("window.scrollTo(%1, %2);").arg(m_keepScroll.x()).arg(m_keepScroll.y()));
}

PageView *quillmereCreatePageView(QWidget *parent)
{
    return new WebPageView(parent);
}
