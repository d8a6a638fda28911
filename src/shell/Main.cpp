/*
 * Builds the game's managers in a fixed order, connects the root to the runtime's signals and runs
 * the work of each frame. The constructor does everything up to the splash, while `_start` loads
 * the data later, on request. Suspending, exiting and the Back key all pass through `savePending`,
 * so that changes do not wait for a frame that may not come. The file-level instance pointer marks
 * the running game; `shutDown` clears it, both for the destructor and for a start that failed.
 */
#include "shell/Main.h"

#include "ads/AdManager.h"
#include "ads/Award.h"
#include "ads/MyTweet.h"
#include "ads/VideoRewardsPlus.h"
#include "ads/requests/MyDB.h"
#include "ads/requests/MyMovie.h"
#include "ads/surfaces/InterAdMC.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/library/Library.h"
#include "shell/BitmapDataMaster.h"
#include "shell/MainShori.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"
#include "shell/Splash.h"
#include "shell/Tracking.h"
#include "shell/util/Platform.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "state/store/MyFileObject.h"
#include "state/store/StoreRegistry.h"

#include <stdexcept>

namespace lunvasso {
namespace {

Main* _instance = nullptr;

constexpr double pressLightness = -0.3;
constexpr StoredNumber firstLaunchMarker{"pelanti_first_launch_cross", "first_launch"};

/// The switches by their keys in the settings store.
constexpr std::pair<const char*, bool Main::*> switches[] = {
    {"bgmNg", &Main::bgmNGFlg},
    {"seNg", &Main::seNGFlg},
    {"soundNg", &Main::soundNGFlg},
    {"localPushNgFlg_sasa", &Main::localPushNgFlg_sasa},
    {"localPushNgFlg_fever", &Main::localPushNgFlg_fever},
};

bool isSet(const MyFileObject& store, std::string_view key)
{
    return valueOf(store.data, key).toInt() != 0;
}

} // namespace

Main::Main()
    : domain(machine().settings.text("domain")), appID(toInt(machine().settings.number("appID"))),
      appName(machine().settings.text("appName")), appPrefix(machine().settings.text("appPrefix")),
      vNo(machine().settings.text("vNo"))
{
    // A second root has read its build settings by now, but its manager pointers stay null. The
    // destructor therefore compares `_instance` with itself before it shuts anything down.
    if (exists())
        return;
    // Set before `startUp`, so that `getInstance` already works for whatever is built there.
    _instance = this;
    // C++ does not run the destructor of an object whose constructor throws, so the half-built
    // game is taken down here before the exception goes on.
    try {
        startUp();
    } catch (...) {
        shutDown();
        throw;
    }
}

Main::~Main()
{
    if (_instance == this)
        shutDown();
}

bool Main::exists()
{
    return _instance != nullptr;
}

Main& Main::getInstance()
{
    if (!_instance)
        throw std::logic_error("the game has not been launched");
    return *_instance;
}

// The order matters. `so` comes out of the stores, and `shori->_constract` reads `so` and sets the
// display size that `placeVisibleArea` needs. The scene controller takes a reference to the ad
// manager, and `registerInstall` and `showSplash` use managers made before them.
void Main::startUp()
{
    stores = std::make_unique<StoreRegistry>(this);
    so =
        &MyFileObject::getLocal(appPrefix, {.mark = "ini", .subject = StoreUse::Subject::Settings});
    shori = std::make_unique<MainShori>(*this);
    shori->_constract();
    placeVisibleArea();
    listenToLifecycle();
    createAdManager();
    createSceneController();
    createManagers();
    osType = isIos() ? OS_TYPE_IOS : isAndroid() ? OS_TYPE_ANDROID : OS_TYPE_OTHERS;
    markFirstRun();
    registerInstall();
    showSplash();
    startFrameLoop();
    save_first_launch();
    startTracking();
}

/// The scenes go first, while the managers that they know are still there.
void Main::shutDown()
{
    while (childCount() > 0)
        removeChild(childAt(0));
    // Null when `startUp` failed before `createManagers`.
    if (myClickManager)
        myClickManager->clear();
    // Reset while `_instance` is still set, so that code run by its destruction can still reach
    // the root.
    sceneController.reset();
    _instance = nullptr;
}

void Main::placeVisibleArea()
{
    // Half of what the display shows beyond the stage, as a negative offset with a limit. A
    // display width of 760 gives (640 - 760) / 2 = -60; a width of 960 would give -160 and is held
    // at -120.
    stdX = std::max(STDX_MAX, (stageWidth - displayWidth) / 2);
    stdY = std::max(STDY_MAX, (stageHeight - displaynHeight) / 2);
}

void Main::listenToLifecycle()
{
    // The handlers capture this root, so their subscriptions are kept as its members.
    Runtime& application = runtime();
    lifecycle_.push_back(application.activate.subscribe([this] { _onActivate(); }));
    lifecycle_.push_back(application.deactivate.subscribe([this] { _onDeactivateHandler(); }));
    lifecycle_.push_back(application.exiting.subscribe([this] { _exitHandler(); }));
    lifecycle_.push_back(application.keyDown.subscribe([this](KeyEvent& key) { _keyDown(key); }));
}

void Main::createAdManager()
{
    adManager = std::make_unique<AdManager>(*this, domain, appID, appPrefix, vNo);
    adManager->useJishaZengamen();
    adManager->useJishaWall(library().image("JishaBackground"), library().image("JishaCloseBtn"),
                            library().image("JishaTitle"));
    adManager->useInterAdMC();

    InterAdMC& window = *adManager->interAdMC;
    window.setSceneChangeDispCnt(3);
    window.setSceneChangeDispSec(30);
    window.setHouchiDispSec(60);
    window.setSceneChangeOn(false);
    window.setHouchiOn(true);
    window.setChudanFukkiOn(true);
}

void Main::createSceneController()
{
    sceneController = std::make_unique<SceneController>(*this, *adManager);
    sceneController->set_scene_change_dispose(true);
    sceneController->set_fps_ok_per(70);
    sceneController->set_fps_ok_sec(1);
    for (const auto sceneClass : {SceneClass::title, SceneClass::movie, SceneClass::ending})
        sceneController->registScence(sceneClass);
}

void Main::createManagers()
{
    myTW = std::make_unique<MyTweet>(domain, appName, appPrefix);
    myClickManager = std::make_unique<MyClickManager>(pressLightness);
    // `pro`, `stm` and `cdm` are made in this order because each constructor takes references to
    // the ones before it.
    pro = std::make_unique<Pro>(machine().package, machine().random);
    stm = std::make_unique<StatusManager>(*pro);
    cdm = std::make_unique<CharaDataManager>(*pro, *stm);
    soundMaster = std::make_unique<SoundMaster>(*this);
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(*this);
    videoRewards = std::make_unique<VideoRewardsPlus>(*this);
    videoRewards->create();
    myDB = std::make_unique<MyDB>();
    myMovie = std::make_unique<MyMovie>();
}

void Main::markFirstRun()
{
    // The marker `ini` goes out in the same flush as the zeros for `op` and `ed`. Later runs find
    // it set, return here and leave `startTitleFlg` false.
    if (isSet(*so, "ini"))
        return;
    startTitleFlg = true;
    so->data["ini"] = 1;
    so->data["op"] = 0;
    so->data["ed"] = 0;
    so->flush();
}

void Main::registerInstall()
{
    // Tried again at every launch until the settings store counts as registered.
    if (!MyDB::isRegistered(*so))
        myDB->_install(domain, appPrefix, *so, isIos() ? MyDB::OS_IOS : MyDB::OS_OTHER);
}

void Main::showSplash()
{
    // The first switch also loads the game's data, so its gate is more lenient.
    sceneController->onetime_set_fps_ok_per(60);
    sceneController->onetime_set_fps_ok_sec(0.5);
    // The splash becomes a child of the root, so `shutDown` removes it together with the scenes.
    addNew<vx_splash>(*this)._start();
}

void Main::save_first_launch()
{
    // Reading first spares a write on later launches.
    if (firstLaunchMarker.read() != 1)
        firstLaunchMarker.write(1);
}

// `pro` goes first: the icons are taken once the master data is read, and `stm` and `cdm` were
// built on `pro`. The switches need only `so`, which has been open since `startUp`.
void Main::_start()
{
    pro->_init();
    bitmapDataMaster->_init();
    stm->_init();
    cdm->_init();
    loadSwitches();
}

void Main::startFrameLoop()
{
    // Called again after each resume, because `_onDeactivateHandler` ends the previous
    // subscription.
    frameLoop_ = runtime().everyFrame.subscribe([this] { play_loop(); });
}

void Main::play_loop()
{
    stm->play_loop();
    cdm->play_loop();
    // The counter lets the check through on some frames only, so several switches changed in
    // between share one flush.
    if (soSaveCnt.tick())
        saveSwitchesIfAsked();
}

void Main::savePending()
{
    stm->savePending();
    saveSwitchesIfAsked();
}

void Main::loadSwitches()
{
    for (const auto& [key, isOff] : switches)
        this->*isOff = isSet(*so, key);
}

void Main::saveSwitchesIfAsked()
{
    if (!soSaveFlg)
        return;
    // Cleared before writing; a change made afterwards has to set it again.
    soSaveFlg = false;
    // Derived here, so a value set elsewhere is overwritten. With the music off and the effects on
    // it becomes false and is stored as 0.
    soundNGFlg = bgmNGFlg && seNGFlg;
    for (const auto& [key, isOff] : switches)
        so->data[key] = this->*isOff ? 1 : 0;
    so->flush();
}

void Main::_onActivate()
{
    // An activation without a suspend before it has nothing to resume, and the frame loop is still
    // running.
    if (!chudanFlg)
        return;
    shori->_active();
    startFrameLoop();
}

void Main::_onDeactivateHandler()
{
    // `_chudan` stores the time and sets the frame rate to 0. Pending changes are therefore
    // written right here, not left to the frame loop, which ends next.
    shori->_chudan();
    savePending();
    frameLoop_.end();
}

void Main::_exitHandler()
{
    // Saving comes before `_exit`, which asks the runtime to exit.
    savePending();
    shori->_exit();
    frameLoop_.end();
}

void Main::_keyDown(KeyEvent& event)
{
    // Set for every key, before the test for Back.
    event.defaultSuppressed = true;
    if (event.key != Key::Back)
        return;
    stores->prepareForExit();
    savePending();
    runtime().exit(0);
}

// The code is ignored: however the ad stopped, the same call follows.
void Main::call_zengamen_stop(int /*code*/)
{
    adManager->_adActiveAll();
}

void Main::call_zengamen_ng()
{
    adManager->_adActiveAll();
}

void Main::call_appJisha_stop(int /*code*/)
{
    adManager->_adActiveAll();
}

void Main::call_clickreword_stop()
{
    adManager->_adActiveAll();
}

} // namespace lunvasso
