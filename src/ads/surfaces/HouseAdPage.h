#pragma once

#include "ads/surfaces/AdPage.h"

namespace lunvasso {

/// Where the house ads come from, and for which build.
struct HouseAdSite {
    std::string domain;
    int appID = 0;
    std::string vNo;
};

/// The clip that shows a house ad's page.
class HouseAd {
public:
    virtual ~HouseAd() = default;

    virtual void _complete() = 0;
    virtual void _error() = 0;

protected:
    enum Stat { STAT_NONE = 0, STAT_LOADED = 2, STAT_FAILED = 9 };

    static constexpr Point parkingPlace{-3000, -3000};
};

/// The web part of a house ad. It tells its owner how a load has ended, and sends a click on the
/// page to the system browser.
class HouseAdPage : public AdPage {
public:
    void _start();
    void _onActive();
    bool hasWebView() const { return webView != nullptr; }

protected:
    HouseAdPage(HouseAd& owner, std::string address, double hiddenY);

    void setArea(const Rect& rect);
    void onPageCompleted() override;

private:
    void onPageFailed() override { owner_._error(); }
    void onLocationChanging(WebView::Navigation& navigation) override;
    void present();

    HouseAd& owner_;
    bool setFlg = false;
};

/// The wall's web part, which keeps its page between showings.
class AdAppJisha final : public HouseAdPage {
public:
    AdAppJisha(HouseAd& owner, std::string address);

    void _set(const Rect& rect) { setArea(rect); }
    void _stop();
    void _chudan() { hideView(); }
    using AdPage::_deleteWebView;
};

/// The full-screen ad's web part, which has a web view only while it shows.
class AdZengamen final : public HouseAdPage {
public:
    AdZengamen(HouseAd& owner, std::string address);

    void _set(int x, int y);
    void _stop();
    void _chudan();

private:
    void onPageCompleted() override;
};

} // namespace lunvasso
