/*
 * Hands PageViews the function that builds a WebPageView for a Preview tab.
 */
#include "preview/webpageview.h"

void installWebPageViews()
{
    PageViews::setFactory(&quillmereCreatePageView);
}
