#pragma once

#include "ads/surfaces/AdPage.h"

#include <map>
#include <string_view>

namespace lunvasso {

class AdManager;
class DisplayObject;
class Main;

/// A web ad frame: one of the maker's ad pages in a rectangle of the screen. It loads the page on a
/// one-second tick, hides when the page fails or another ad covers the screen, and sends a click on
/// the ad to the system browser.
class Ad : public AdPage {
public:
    static constexpr std::string_view DISPLAY_OK = "DISPLAY_OK";
    static constexpr std::string_view DISPLAY_NG = "DISPLAY_NG";
    static constexpr std::string_view CLICK = "CLICK";
    static constexpr int barHeight = 100;

    enum class Kind { Ordinary = 0, OfTheWindow = 1 };

    /// Throws for a reload period under 30 seconds.
    Ad(Main& root, AdManager& ads, std::string address, int reloadSeconds, int pageWidth,
       int pageHeight);

    /// Listening ends with the subscription.
    Subscription addEventListener(std::string_view type, std::function<void()> listener);
    void removeEventListener(Subscription& listening) { listening.end(); }
    bool hasEventListener(std::string_view type) const;
    /// The same, since a frame has no ancestors that could hear its events.
    bool willTrigger(std::string_view type) const { return hasEventListener(type); }
    void dispatchEvent(std::string_view type);

    void _set_position(const DisplayObject& placeholder);

    // Bars across the top or bottom of the stage or of the visible area.

    void _setOnlyStageHeader();
    void _setOnlyStageFotter();
    void _setOnlyDisplayHeader();
    void _setOnlyDisplayFotter();
    void _setOnlyDisplayBanner(double x);

    // The same, asking for a fresh page.

    void _setStageHeader();
    void _setStageFotter();
    void _setDisplayHeader();
    void _setDisplayFotter();
    void _setDisplayBanner(double x);

    void _reload_sec_over();
    /// Pages load on the tick alone, so a request for one in between has no effect.
    void _reload() {}

    /// Refused while the frame has no place. Throws when the ad manager has no NG list.
    void _start(const DisplayObject* placeholder = nullptr);
    /// As _start, but a good page stays.
    void _start_no_reload(const DisplayObject* placeholder);
    void _stop();
    void _chudan();
    void _onActive();
    bool is_start() const { return StartFlg && holdsGoodPage(); }

    Kind shurui = Kind::Ordinary;
    bool chudanFlg = false;
    int timeStamp = 0; ///< The last good completion, in seconds since the epoch.

private:
    void onPageCompleted() override;
    void onPageFailed() override;
    void onLocationChanging(WebView::Navigation& navigation) override;

    void place(const Rect& rect);
    void placeBar(double x, double y);
    Point displayMargin() const;
    bool hasPlace() const;
    bool isCovered() const;
    bool loadsInPlace(const std::string& address) const;
    void showUnlessCovered();
    void show();
    void hide();
    bool timerFlg() const { return timer.isActive(); }
    void startTick();
    void tick();

    Main& main;
    AdManager& adManager;
    int reload_sec;
    int url_width; ///< The size that the page was made for.
    int url_height;
    bool start_reload_flg = true;
    bool hasTicked_ = false;
    int timerCnt = 0; ///< Ticks since the last load.
    Subscription timer;
    std::map<std::string, Signal<>, std::less<>> listeners_;
};

} // namespace lunvasso
