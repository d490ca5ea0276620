#pragma once

#include "document/pageview.h"

#include <QPointF>
#include <QWebEngineView>

// The Preview tab's browser: Qt WebEngine, which renders pages as a current browser does.
class WebPageView : public QWebEngineView, public PageView
{
    Q_OBJECT

  public:
    explicit WebPageView(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void showPage(const QUrl &url) override;

  private:
    void pageLoaded(bool ok);

    QPointF m_keepScroll;
    bool m_restoreScroll = false;
};

// Makes every document's Preview tab use WebPageView (a program that links the engine).
void installWebPageViews();

// The entry of the engine's loadable module: the program opens the module only when the first
// preview is wanted, so a run that never previews never maps the engine.
extern "C" PageView *quillmereCreatePageView(QWidget *parent);
