#pragma once

#include "runtime/display/Container.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class AdManager;
class Award;
class BitmapDataMaster;
class CharaDataManager;
class MainShori;
class MyClickManager;
class MyDB;
class MyFileObject;
class MyMovie;
class MyTweet;
class Pro;
class SceneController;
class SoundMaster;
class StatusManager;
class StoreRegistry;
class VideoRewardsPlus;
struct KeyEvent;

/// The application root. Making it starts the game up to the splash; from then on everything finds
/// the build settings, the screen's values and the managers here. The scenes are its children. All
/// of it ends with the runtime.
class Main : public Container {
public:
    enum OsType { OS_TYPE_IOS = 0, OS_TYPE_ANDROID = 1, OS_TYPE_OTHERS = 2 };

    static constexpr int DEFALT_FPS = framesPerSecond;
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    static constexpr int STDX_MAX = -120;
    static constexpr int STDY_MAX = -100;
    static constexpr int SO_SAVE_CNT_MAX = 22;

    /// A second root stays empty and does not replace the first.
    Main();
    ~Main() override;

    static bool exists();
    /// Throws when no game is running.
    static Main& getInstance();

    std::string_view className() const override { return "Main"; }

    /// Loads the master data and the saved game, just before the first scene is built.
    void _start();
    /// Writes at once the changes that would otherwise wait for a later frame.
    void savePending();

    // The house ads report here.

    void call_zengamen_ok() {}
    void call_zengamen_stop(int code);
    void call_zengamen_ng();
    void call_appJisha_stop(int code);
    void call_clickreword_click() {}
    void call_clickreword_stop();

    // Build settings.

    const std::string domain; ///< The maker's API host, perhaps with a port.
    const int appID;
    const std::string appName;
    const std::string appPrefix; ///< The app key.
    const std::string vNo;

    // The screen, in stage units.

    int displayWidth = stageWidth;
    int displaynHeight = stageHeight;
    int stdX = 0; ///< The visible area's left edge: 0 or negative.
    int stdY = 0; ///< Its top edge: 0 or negative.
    int fps = DEFALT_FPS;
    OsType osType = OS_TYPE_OTHERS;

    // The managers.

    std::unique_ptr<StoreRegistry> stores;
    MyFileObject* so = nullptr; ///< The settings store.
    std::unique_ptr<MainShori> shori;
    std::unique_ptr<MyDB> myDB;
    std::unique_ptr<MyMovie> myMovie;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<Award> award; ///< Null until Award::getInstance.
    std::unique_ptr<AdManager> adManager;
    std::unique_ptr<MyTweet> myTW;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<StatusManager> stm;
    std::unique_ptr<CharaDataManager> cdm;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<VideoRewardsPlus> videoRewards;
    std::unique_ptr<SceneController> sceneController;

    // This run.

    bool chudanFlg = false;         ///< Suspended.
    bool startTitleFlg = false;     ///< The first run on this device.
    bool initOnceFlg = false;       ///< The game scene has been built before.
    bool initBannerOnceFlg = false; ///< The game scene has started the banner.

    // The player's switches; true is off. Set soSaveFlg after a change.

    bool bgmNGFlg = false;
    bool seNGFlg = false;
    bool soundNGFlg = false; ///< Both of the above.
    bool localPushNgFlg_sasa = false;
    bool localPushNgFlg_fever = false;
    bool soSaveFlg = false;

private:
    void startUp();
    void shutDown();
    void placeVisibleArea();
    void listenToLifecycle();
    void createAdManager();
    void createSceneController();
    void createManagers();
    void markFirstRun();
    void registerInstall();
    void showSplash();
    void save_first_launch();

    void startFrameLoop();
    void play_loop();
    void loadSwitches();
    void saveSwitchesIfAsked();

    void _onActivate();
    void _onDeactivateHandler();
    void _exitHandler();
    void _keyDown(KeyEvent& event);

    FrameCounter soSaveCnt{SO_SAVE_CNT_MAX};
    Subscription frameLoop_;
    std::vector<Subscription> lifecycle_;
};

} // namespace lunvasso
