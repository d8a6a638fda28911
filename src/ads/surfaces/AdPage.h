#pragma once

#include "runtime/machine/WebView.h"

namespace lunvasso {

/// One of the maker's ad pages in a web view: what the web ad frames and the house ads share. It
/// loads the page, keeps the verdict on it, and tells a click on the ad from other navigation.
class AdPage {
public:
    virtual ~AdPage() = default;
    AdPage(const AdPage&) = delete;
    AdPage& operator=(const AdPage&) = delete;

    /// A good page has completed since the last load began.
    bool is_conmplete() const { return compFlg; }
    bool isStarted() const { return StartFlg; }
    /// Where the web view is; far above the screen while hidden.
    const Rect& viewport() const { return viewport_; }

    const std::string adUrl;

protected:
    enum class Verdict { Good = 0, Failed = 1, None = 99 };

    AdPage(std::string address, double hiddenY);

    /// Makes the view, if there is none, with no verdict.
    void _createWebView();
    void _deleteWebView();
    /// Loads the page with a random number and the suffix. A refusal is a failure.
    void loadPage(const std::string& suffix = {});
    void fail();
    void setViewport(const Rect& viewport);
    /// Takes where the page belongs, cut to whole stage units.
    void setWholeArea(const Rect& rect);
    void showView() { setViewport(area); }
    void hideView() { setViewport({area.x, hiddenY_, area.width, area.height}); }

    bool holdsGoodPage() const { return ngFlg == Verdict::Good && compFlg; }
    /// Whether the title is empty or, from that position on, reads like an error page's.
    bool hasErrorTitle(std::size_t from) const;
    /// Whether going there would lead away from the completed ad page.
    bool isClickThrough(const std::string& address) const;

    virtual void onPageCompleted() = 0;
    virtual void onPageFailed() = 0;
    virtual void onLocationChanging(WebView::Navigation& navigation) = 0;

    std::unique_ptr<WebView> webView;
    Rect area; ///< Where the page belongs, in whole stage units.
    Verdict ngFlg = Verdict::None;
    bool compFlg = false;
    bool StartFlg = false;

private:
    std::string adUrl_ram; ///< The address last loaded.
    double hiddenY_;
    Rect viewport_;
    std::vector<Subscription> reports_;
};

} // namespace lunvasso
