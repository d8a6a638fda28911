/*
 * Prepares the stage and the device, and carries a suspend or resume through the whole game.
 * `_chudan` and `_active` are a pair: the first passes the suspend on to ads, sound and scenes,
 * stores the time and sets the frame rate to 0. The second restores the rate and uses the stored
 * time to choose between a fresh start and carrying on. What they share lies in Main: `chudanFlg`,
 * `fps` and the settings store.
 */
#include "shell/MainShori.h"

#include "ads/AdManager.h"
#include "ads/Nex8Tracking.h"
#include "ads/requests/MyDB.h"
#include "ads/surfaces/InterAdMC.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/machine/Device.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"
#include "shell/util/Platform.h"
#include "state/store/MyFileObject.h"

#include <utility>

namespace lunvasso {
namespace {

constexpr auto lastSeenKey = "lastAppData";

} // namespace

MainShori::MainShori(Main& root) : main(root) {}

MainShori::~MainShori() = default;

void MainShori::_constract()
{
    Stage& stage = runtime().stage();
    main.fps = toInt(stage.frameRate());
    stage.setQuality(Stage::Quality::Low);
    machine().device.setKeepAwake(true);

    const Size visible = visibleSize();
    main.displayWidth = toInt(visible.width);
    main.displaynHeight = toInt(visible.height);

    if (!isIos())
        return;
    machine().device.useAmbientAudio();
    // Reads `main.so`, so the root must open its settings store before it calls `_constract`.
    if (!MyDB::isRegistered(*main.so))
        tracking = std::make_unique<Nex8Tracking>(main.appID, main.domain);
}

void MainShori::_chudan()
{
    machine().device.setKeepAwake(false);
    main.adManager->_adChudanAll();
    main.soundMaster->chudanBGM();
    main.soundMaster->chudanSEAll();
    main.sceneController->_chudan();
    // Stored at the suspend because `hasBeenAway` measures the absence from this moment.
    storeTime();

    Stage& stage = runtime().stage();
    // A second suspend in a row would read the rate of 0 that the first has set.
    if (!std::exchange(main.chudanFlg, true))
        main.fps = toInt(stage.frameRate());
    stage.setFrameRate(0);
}

void MainShori::_active(int limitSeconds)
{
    main.chudanFlg = false;
    machine().device.setKeepAwake(true);
    runtime().stage().setFrameRate(main.fps);
    if (isIos()) {
        // On iOS, a resume during an outside video ends here: the frame rate is back, but ads,
        // sound and scene are not told to resume.
        if (isPlayingVideo)
            return;
        machine().device.useAmbientAudio();
    }

    if (hasBeenAway(limitSeconds))
        startAfresh();
    else
        carryOn();
}

void MainShori::_exit()
{
    storeTime();
    runtime().exit(0);
}

void MainShori::storeTime()
{
    main.so->data[lastSeenKey] = wallClockSeconds();
    main.so->flush();
}

bool MainShori::hasBeenAway(int seconds) const
{
    // Read like the switches, but without the limits of an int, which the seconds outgrow in 2038.
    const double lastSeen = valueOf(main.so->data, lastSeenKey).toWholeNumber();
    // A stored 0 counts as no time known, so the game carries on. With a limit of 900, leaving at
    // 1000 and returning at 1899 is still short; 1900 is long.
    return lastSeen != 0 && wallClockSeconds() - lastSeen >= seconds;
}

void MainShori::startAfresh()
{
    main.adManager->interAdMC->clear();
    main.soundMaster->stopBGM();
    main.soundMaster->stopSEAll();
    main.adManager->_adStopAll();
    main.adManager->zengamenCnt = 0;
    main.sceneController->toScene(SceneClass::title);
}

void MainShori::carryOn()
{
    // An ad that is still open resumes the sound itself when it closes.
    if (!main.adManager->holdsSound()) {
        main.soundMaster->rePlayBGM();
        main.soundMaster->rePlaySEAll();
    }
    main.sceneController->_active();
    resumeAds();
}

void MainShori::resumeAds()
{
    AdManager& ads = *main.adManager;
    InterAdMC& window = *ads.interAdMC;
    // These two block both steps below. The wall or an open interstitial holds back only
    // `_adActiveAll`.
    const bool screenIsTaken = ads._is_disp_jishaZengamen() || ads._is_disp_clickReword();
    if (!screenIsTaken && !ads._is_disp_jishaWall() && !ads._is_disp_interAdMC())
        ads._adActiveAll();

    // The exchange uses the mark up, so a return from the browser skips the interstitial once.
    const bool backFromBrowser = tracking && std::exchange(tracking->startSafari, false);
    if (!screenIsTaken && window.getChudanFukkiOn() && !backFromBrowser)
        ads._start_interAdMC();

    // Restored only after the decision above, so this resume still follows the rule that was in
    // force during the video.
    if (std::exchange(fukkiVideo, false)) {
        window.setChudanFukkiOn(chudanFukkiOn);
        window.setHouchiOn(houchiOn);
    }
}

} // namespace lunvasso
