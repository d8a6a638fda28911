/*
 * Takes a house ad from start to display and tells its owner the outcome. _start presents a good
 * page at once or loads one, and onPageCompleted checks the title before presenting it. AdAppJisha
 * only hides its view on a stop, whereas AdZengamen deletes it and loads afresh next time.
 */
#include "ads/surfaces/HouseAdPage.h"

#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "shell/MyUtil.h"

namespace lunvasso {
namespace {

constexpr double wallHiddenY = -2000;
constexpr double fullScreenHiddenY = -1000;
constexpr Size fullScreenPage{480, 400};

bool belongsToAdNetwork(const std::string& address)
{
    const std::string& host = machine().settings.text("houseAdNetworkHost");
    // An empty setting matches nothing; without this check, find would succeed on any address.
    return !host.empty() && address.find(host) != std::string::npos;
}

} // namespace

HouseAdPage::HouseAdPage(HouseAd& owner, std::string address, double hiddenY)
    : AdPage(std::move(address), hiddenY), owner_(owner)
{
}

void HouseAdPage::_start()
{
    StartFlg = true;
    _createWebView();
    webView->setAttached(true);
    if (holdsGoodPage())
        present();
    else
        loadPage();
}

void HouseAdPage::_onActive()
{
    if (!webView)
        return;
    webView->setAttached(true);
    if (ngFlg == Verdict::Failed && setFlg) {
        // Cleared before the retry, because AdZengamen ignores a completion while the verdict is
        // Failed.
        ngFlg = Verdict::None;
        loadPage();
    }
    if (StartFlg && compFlg)
        showView();
}

void HouseAdPage::setArea(const Rect& rect)
{
    setWholeArea(rect);
    setFlg = true;
}

void HouseAdPage::onPageCompleted()
{
    // A house ad's title may well begin with one of the error words.
    if (hasErrorTitle(1))
        return fail();
    ngFlg = Verdict::Good;
    compFlg = true;
    // A page that completes after a stop is kept but not shown; the next _start presents it.
    if (StartFlg)
        present();
}

void HouseAdPage::onLocationChanging(WebView::Navigation& navigation)
{
    // The network's own addresses load inside the view; a click to another address is cancelled
    // there and opened outside.
    if (belongsToAdNetwork(navigation.address) || !isClickThrough(navigation.address))
        return;
    navigation.cancelled = true;
    MyUtil::webOpen(navigation.address);
}

void HouseAdPage::present()
{
    showView();
    owner_._complete();
}

AdAppJisha::AdAppJisha(HouseAd& owner, std::string address)
    : HouseAdPage(owner, std::move(address), wallHiddenY)
{
    _createWebView();
}

void AdAppJisha::_stop()
{
    StartFlg = false;
    hideView();
}

AdZengamen::AdZengamen(HouseAd& owner, std::string address)
    : HouseAdPage(owner, std::move(address), fullScreenHiddenY)
{
}

void AdZengamen::_set(int x, int y)
{
    setArea({static_cast<double>(x), static_cast<double>(y), fullScreenPage.width,
             fullScreenPage.height});
    _createWebView();
    // Needs both steps above: the area gives the size, and without a view setViewport does
    // nothing.
    hideView();
}

void AdZengamen::_stop()
{
    _deleteWebView();
    StartFlg = false;
    compFlg = false;
}

void AdZengamen::_chudan()
{
    if (!webView)
        return;
    hideView();
    webView->setAttached(false);
    webView->stop();
}

void AdZengamen::onPageCompleted()
{
    // A completion reported after a failure must not turn the failed page into a good one.
    if (ngFlg == Verdict::Failed)
        hideView();
    else
        HouseAdPage::onPageCompleted();
}

} // namespace lunvasso
