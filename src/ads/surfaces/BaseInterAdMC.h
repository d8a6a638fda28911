#pragma once

#include "ads/surfaces/Ad.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

/// The rules of the maker's full-screen ad window. Three can open it: the player has been idle
/// (houchi), enough scene changes (kirikae) or time have passed, or the application has come back
/// from a suspend (chudan fukki). It opens only while a native ad is ready.
class BaseInterAdMC : public Clip {
public:
    /// How long before the window is due its page is renewed.
    static constexpr int reloadLeadSeconds = 3;

    /// The layout has the children ad_dummy, close_btn and nativeSharp.
    BaseInterAdMC(std::string_view layout, Main& root, AdManager& ads, const std::string& url);

    void setSceneChangeOn(bool on);
    bool getSceneChangeOn() const { return sceneChangeOn; }
    void setHouchiOn(bool on);
    bool getHouchiOn() const { return houchiOn; }
    void setChudanFukkiOn(bool on) { chudanFukkiOn = on; }
    bool getChudanFukkiOn() const { return chudanFukkiOn; }
    void setSceneChangeDispCnt(int switches) { kirikaeCntMax = switches; }
    void setSceneChangeDispSec(int seconds) { dispSec = seconds; }
    /// 0 disables the idle rule.
    void setHouchiDispSec(int seconds);

    /// Starts all counting over.
    void clear();
    /// Renews the older of the two pages, unless that was done lately.
    void ad_reload();
    void interAdCntAdd() { ++kirikaeCntNow; }

    /// Opens for a scene change or a resume; false when refused.
    virtual bool _start() { return open(false); }
    /// Opens for the idle rule, and pauses the music.
    virtual bool _start_houchi() { return open(true); }
    virtual void _stop();
    void _stop_and_ad_active();

    bool isDisplayed() const { return dispFlg; }
    bool is_ad_conmplete() const { return ad->is_conmplete(); }

    Ad ad1;
    Ad ad2;
    int lastCMTime = 0; ///< The last window or reset, in seconds since the epoch.
    int dispSec = 30;
    int kirikaeCntNow = 0;
    int kirikaeCntMax = 5;

protected:
    /// The close button was pressed.
    virtual void _tap();

    Main& main;
    DisplayObject& close_btn = child("close_btn");

private:
    static Ad makeFrame(Main& root, AdManager& ads, const std::string& url,
                        const DisplayObject& placeholder);

    void _ini(const DisplayObject& placeholder);
    void countFrame();
    bool open(bool idle);
    void chooseFrame();

    AdManager& adManager;
    Ad* ad = &ad1;
    bool dispFlg = false;
    bool houtiDisp = false; ///< Opened by the idle rule.
    bool sceneChangeOn = true;
    bool houchiOn = true;
    bool chudanFukkiOn = true;
    int houchiFPSCntNow = 0;
    int houchiFPSCntMax = 0;
    int adChangeCntNow = 0; ///< Frames since a page was last renewed.
    int adChangeCntMax = 0;
    std::vector<Subscription> touches_;
    Subscription frames_;
};

} // namespace lunvasso
