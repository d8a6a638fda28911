/*
 * Runs one web view through its loads. _createWebView subscribes to the view's events, loadPage
 * starts a load, and either fail or the subclass's completion handler settles the verdict. Hiding
 * only moves the view to hiddenY_, so a loaded page survives it.
 */
#include "ads/surfaces/AdPage.h"

#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Services.h"

#include <cmath>

namespace lunvasso {

AdPage::AdPage(std::string address, double hiddenY) : adUrl(std::move(address)), hiddenY_(hiddenY)
{
}

void AdPage::_createWebView()
{
    if (webView)
        return;
    webView = runtime().services().makeWebView();
    webView->setAttached(true);
    reports_.push_back(webView->failed.subscribe([this] { fail(); }));
    reports_.push_back(webView->completed.subscribe([this] { onPageCompleted(); }));
    reports_.push_back(webView->locationChanging.subscribe(
        [this](WebView::Navigation& navigation) { onLocationChanging(navigation); }));
    // A new view has loaded nothing, so the last view's result must not count for it.
    ngFlg = Verdict::None;
    compFlg = false;
}

void AdPage::_deleteWebView()
{
    reports_.clear();
    webView.reset();
    viewport_ = {};
}

void AdPage::loadPage(const std::string& suffix)
{
    compFlg = false;
    // Kept with its random part, because isClickThrough compares the view's location with exactly
    // this string.
    adUrl_ram = adUrl + '&' + xram() + suffix;
    if (!webView || !webView->load(adUrl_ram))
        fail();
}

void AdPage::fail()
{
    ngFlg = Verdict::Failed;
    hideView();
    onPageFailed();
}

void AdPage::setWholeArea(const Rect& rect)
{
    area = {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width),
            std::trunc(rect.height)};
}

void AdPage::setViewport(const Rect& viewport)
{
    if (!webView)
        return;
    viewport_ = viewport;
    webView->setViewport(viewport);
}

bool AdPage::hasErrorTitle(std::size_t from) const
{
    const std::string title = webView->title();
    const auto has = [&](const char* word) { return title.find(word, from) != std::string::npos; };
    // With from = 1, "404" alone passes, but "404 Not Found" is still caught by "Not".
    return title.empty() || has("404") || has("Not") || has("ページが");
}

bool AdPage::isClickThrough(const std::string& address) const
{
    const std::string location = webView->location();
    return compFlg && location == adUrl_ram && address != location;
}

} // namespace lunvasso
