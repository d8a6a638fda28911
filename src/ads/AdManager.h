#pragma once

#include "shell/util/LateCallback.h"
#include "shell/util/StoredNumber.h"

namespace lunvasso {

class AD_NG;
class Ad;
class Appjisha;
class InterAdMC;
class Main;
class Zengamen;

/// Where native ads would come from. The game has no such source, so none is ever ready.
class NativeAdSource {
public:
    virtual ~NativeAdSource() = default;

    virtual bool isReady() const = 0;
    virtual bool isShowing() const = 0;
    virtual void show(const Rect& stageFractions) = 0;
    virtual void hide() = 0;
};

/// The one way from the game to advertising: the ad service's banner, interstitials and videos with
/// their pacing and retries, the counters that decide when a video is asked for, and the maker's
/// own surfaces.
class AdManager {
public:
    static constexpr int AdRetryCountMax = 3;
    /// Who asks for an interstitial.
    enum Source { SOURCE_MENU = 1, SOURCE_RESULT_DIALOG = 2 };

    AdManager(Main& root, std::string host, int appNumber, std::string appKey, std::string version);
    ~AdManager();

    // Remote configuration and events.

    void initRemoteParam();
    /// None when the remote configuration does not set the key. No channel prefix is added.
    static std::optional<std::string> remoteValue(const std::string& key);
    static void sendEvent(const std::string& name, const std::string& label = {});

    bool inersitialAdSwitch = true;
    bool nativeAdSwitch = false;
    int showInterAdsTimesServer = 5;
    int showInterAdsSpanTimeServer = 180; ///< Seconds.
    int rewardVideoSpanTime = 300'000;    ///< The fever video's cooldown, in milliseconds.

    // Counters that last across runs.

    /// Counts a fever and answers the new count.
    int calFeverTimes();
    void save_first_ferverClick();
    /// Where the game scene keeps newCharaCounts.
    static constexpr StoredNumber storedNewCharaCounts{"ferverTimeData", "times"};

    int ferverTimesTotal = 0;
    int newCharaCounts = 0;
    bool isFirstFerverClick = true;

    // Banner and interstitial.

    void initBannerFirst();
    void loadBanner();
    void initIntersitial();
    /// Counts one trigger of the pacing rule. True when an interstitial shows; only then is the
    /// callback run, when it closes.
    bool UIShowInterAds(LateCallback<> onClosed, int source);

    int needShowInersAdsCount = 0;

    // Rewarded video. The game plays one through VideoRewardsPlus.

    void reInitFirstReward() { initReward(); }
    void retryLoadRewardVideo();
    /// Starts a load when it answers false.
    bool isVideoReady();
    void showReward();
    void videoClosed();

    int rewardRetryCount = AdRetryCountMax;

    /// Pauses the music and the effects while an ad shows; only ReplaySound, at its close, resumes
    /// them.
    void BreakSound();
    void ReplaySound();
    bool holdsSound() const { return holdsSound_; }

    // Native ads.

    bool isNativeReady() const { return nativeAds && nativeAds->isReady(); }
    bool getIsShowingNativeFlg() const { return isShowingNative(); }
    /// In fractions of the stage; y runs from 1 at the top edge to -1 at the bottom.
    void showNative(double x, double y, double width, double height);
    /// showNative over a layout's placeholder.
    void showNativeAt(const DisplayObject& slot);
    void hideNative();

    std::shared_ptr<NativeAdSource> nativeAds;

    // The maker's own surfaces: house ads (jisha), the interstitial window and web ad frames.

    /// This build has no full-screen house ad, so nothing is made.
    void useJishaZengamen(double /*alpha*/ = 0.6) {}
    void useJishaWall(ImagePtr background, ImagePtr closeButton, ImagePtr title);
    void useInterAdMC();

    void _start_jishaZengamen();
    bool _is_disp_jishaZengamen() const;
    void _stop_jishaZengamen();
    /// Opens the publisher's page in the app store instead of the wall.
    void _start_jishaWall();
    bool _is_disp_jishaWall() const;
    void _stop_jishaWall();
    bool _is_disp_clickReword() const { return false; }
    void _stop_clickReword() {}
    bool _start_interAdMC();
    bool _is_disp_interAdMC() const;
    void _stop_interAdMC();
    /// Whether the interstitial window is up, so that the game should stand still.
    bool isInterAdActive() const;
    /// Stops the wall, the full-screen ad and the click reward.
    void stopHouseAds();

    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

    Ad& addFotter();
    Ad& addHeader();
    Ad& addRectangle(int width = 600);
    Ad& addInFeed(int allWidth = 420, int iconWidth = 100, const std::string& background = "FFFFFF",
                  const std::string& textColor = "000000");
    Ad& addNativeWide(int width = 150, const std::string& background = "000000",
                      const std::string& textColor = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& background = "000000");

    std::unique_ptr<AD_NG> adNG;
    std::shared_ptr<InterAdMC> interAdMC;
    std::shared_ptr<Appjisha> jishaWall;
    std::shared_ptr<Zengamen> jishaZengamen;
    int zengamenCnt = 0;     ///< Full-screen house ads started in this run.
    bool checkOKFlg = false; ///< A web ad frame has loaded a good page.
    std::string ad_id;       ///< The device's advertising id. Never log it.

private:
    void initAdsId();
    void initFeverTime();
    /// Creates the stored count if it is missing.
    static int getFeverTimes();
    static bool get_isFirst_ferverClick();
    void interAdRecordTime();

    void BannerLoadedCallback();
    void BannerLoadFailCallback() { reloadBanner(); }
    void reloadBanner();
    void showBanner();
    void loadIntersitial();
    void retryLoadIntersitial();
    bool isIntersitialReadyL1();
    bool showIntersitial(LateCallback<> onClosed);
    void intersitialLoadSuccCallback();
    void intersitialLoadFailedCallback() { retryLoadIntersitial(); }
    void intersitialCloseCallback();
    void initReward();
    void loadReward();
    void VideoLoadSucc() { rewardRetryCount = AdRetryCountMax; }
    void VideoLoadFail() { retryLoadRewardVideo(); }
    bool isShowingNative() const { return nativeAds && nativeAds->isShowing(); }
    void allowWindow(bool allowed);

    std::string framePage(const std::string& suffix, const std::string& ownKeys) const;
    Ad& addFrame(const std::string& suffix, const std::string& ownKeys, int width, int height);

    Main& main;
    std::string domain;
    int appID;
    std::string appPrefix;
    std::string vNo;
    int airVer = 0;
    std::string bannerUnitId;
    std::string intersUnitId;
    std::string videoUnitId;

    int bannerRetryCount = AdRetryCountMax;
    int intersitialRetryCount = AdRetryCountMax;
    bool isCalledShowBanner = false;
    bool isIntersitialReady = false;
    bool holdsSound_ = false;
    double lastShowInterAdsTime = 0; ///< On the run-time clock.
    LateCallback<> onInterAdsCloseCallback;
    std::vector<Subscription> bannerReports_;
    std::vector<Subscription> interstitialReports_;
    std::vector<Subscription> videoReports_;

    std::vector<std::unique_ptr<Ad>> adArr;
    int reload_sec = 60;
};

} // namespace lunvasso
