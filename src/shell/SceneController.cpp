#include "shell/SceneController.h"

#include "ads/AdManager.h"
#include "ads/MyTweet.h"
#include "ads/surfaces/InterAdMC.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "runtime/machine/Console.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/util/Platform.h"

#include <stdexcept>
#include <utility>

namespace lunvasso {
namespace {

/// The transition between scenes, whose frames are the switch's clock.
class Loading : public Clip {
public:
    static constexpr int startFrame = 2;
    static constexpr int swapFrame = 10;
    static constexpr int waitFrame = 11;

    Loading() : Clip("Loading")
    {
        setX(restingX);
        defineOperation("leave", [this] { removeFromParent(); });
    }

private:
    static constexpr double restingX = -3000; ///< Its art is drawn that far to the right.
};

/// A scene's failure must not keep the application from suspending or resuming.
void runLoggingErrors(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        machine().console.log(std::string("scene error: ") + error.what());
    }
}

} // namespace

IFScene* SceneController::Scene::operator->() const
{
    return &dynamic_cast<IFScene&>(*clip);
}

SceneController::SceneController(Main& root, AdManager& ads)
    : main(root), adManager(ads), loading(std::make_shared<Loading>())
{
}

SceneController::~SceneController() = default;

void SceneController::registScence(std::string_view sceneClass)
{
    sceneArr.emplace_back(sceneClass);
}

void SceneController::toScene(std::string_view sceneClass, bool ad)
{
    Scene next{std::string(sceneClass)};
    request(Change::Replace, ad);
    leaveTarget();
    for (const Scene* waiting : {&taikiScene, &taikiScene2}) {
        if (*waiting)
            (*waiting)->_remove();
    }
    targetScene = std::move(next);
    sceneChange();
}

void SceneController::addScene(std::string_view sceneClass, bool ad)
{
    if (taikiScene2)
        throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    Scene next{std::string(sceneClass)};
    request(Change::ToStandby, ad);
    if (targetScene) {
        taikiScene2 = std::exchange(taikiScene, targetScene);
        taikiScene->_taiki();
    }
    targetScene = std::move(next);
    sceneChange();
}

void SceneController::toTaikiFukki(bool ad)
{
    if (!targetScene)
        return;
    if (!taikiScene)
        throw std::logic_error("★ERROR:no scene is waiting");
    request(Change::Return, ad);
    leaveTarget();
    targetScene = std::exchange(taikiScene, std::exchange(taikiScene2, {}));
    sceneChange();
}

void SceneController::toTaikiAndTaikiFukki(bool ad)
{
    if (!targetScene)
        return;
    if (!taikiScene2)
        throw std::logic_error("★ERROR:no second scene is waiting");
    request(Change::ReturnTwice, ad);
    leaveTarget();
    taikiScene->_remove();
    targetScene = std::exchange(taikiScene2, {});
    sceneChange();
}

void SceneController::request(Change change, bool ad)
{
    changeDiv = change;
    interAD_display = ad;
    if (mayShowAd() && (targetScene || change == Change::ToStandby))
        adManager.interAdMC->interAdCntAdd();
}

void SceneController::leaveTarget()
{
    if (!targetScene)
        return;
    // Only a return that is interrupted before its swap leaves a scene here.
    discard(beforeScene);
    beforeScene = targetScene;
    beforeClass = beforeScene.className;
    beforeScene->_remove();
}

void SceneController::sceneChange()
{
    is_start = false;
    if (mayShowAd()) {
        adManager.stopHouseAds();
        adManager._stop_interAdMC();
    }
    gate_.open(onetime_fps_ok_per > 0 ? onetime_fps_ok_per : def_fps_ok_per,
               onetime_fps_ok_sec > 0 ? onetime_fps_ok_sec : def_fps_ok_sec);
    frames_ = runtime().everyFrame.subscribe([this] { fpsCheck(); });
    // Until the first scene is built there is nothing for the transition to close over.
    loading->child("backdrop").setVisible(!firstLoadFlg);
    main.addChild(loading).playFrom(Loading::startFrame);
}

void SceneController::fpsCheck()
{
    gate_.countFrame();
    if (loading->frame() < Loading::swapFrame)
        return;
    if (loading->frame() == Loading::swapFrame)
        swapScenes();
    if (gate_.test(main.fps) && !adManager._is_disp_interAdMC() && !cm_disp_check())
        startTarget();
}

void SceneController::swapScenes()
{
    beforeSceneDelete();
    targetSceneCreate();
    main.addChild(loading).holdAt(Loading::waitFrame);
    if (adManager._is_disp_interAdMC())
        main.raiseToTop(*adManager.interAdMC);
}

void SceneController::beforeSceneDelete()
{
    discard(beforeScene);
    if (changeDiv == Change::Replace || changeDiv == Change::ReturnTwice)
        discard(taikiScene);
    if (changeDiv == Change::Replace)
        discard(taikiScene2);
    if (taikiScene)
        taikiScene.clip->removeFromParent();
}

void SceneController::discard(Scene& scene)
{
    if (!scene)
        return;
    scene->_delete();
    scene.clip->removeFromParent();
    main.myClickManager->forget(*scene.clip);
    scene = {};
}

void SceneController::targetSceneCreate()
{
    if (!targetScene) {
        if (!isRegistered(targetScene.className))
            throw std::logic_error("★ERROR:" + targetScene.className +
                                   "はシーンコントローラーに登録されていません！！");
        if (!std::exchange(firstLoadFlg, true)) {
            adManager.ad_id = main.myTW->get_ad_id();
            main._start();
        }
        auto clip = library().make(targetScene.className);
        if (!dynamic_cast<IFScene*>(clip.get()))
            throw std::logic_error("★ERROR:no scene is bound to " + targetScene.className);
        targetScene.clip = std::move(clip);
    }
    main.addChild(targetScene.clip);
}

void SceneController::startTarget()
{
    loading->play();
    frames_.end();
    is_start = true;
    if (changeDiv == Change::Return || changeDiv == Change::ReturnTwice)
        targetScene->_fukki();
    else
        targetScene->_start();
    onetime_fps_ok_per = onetime_fps_ok_sec = 0;
}

bool SceneController::cm_disp_check()
{
    InterAdMC& window = *adManager.interAdMC;
    if (!window.getSceneChangeOn()) {
        window.lastCMTime = wallSeconds();
        return false;
    }
    if (!interAD_display)
        return false;

    if (window.dispSec > 0) {
        const int elapsed = wallSeconds() - window.lastCMTime;
        if (elapsed + InterAdMC::reloadLeadSeconds > window.dispSec)
            window.ad_reload();
        if (elapsed > window.dispSec && adManager._start_interAdMC())
            return true;
    }
    if (window.kirikaeCntMax <= 0)
        return false;
    if (window.kirikaeCntNow + 1 >= window.kirikaeCntMax)
        window.ad_reload();
    return window.kirikaeCntNow >= window.kirikaeCntMax && adManager._start_interAdMC();
}

bool SceneController::mayShowAd() const
{
    return interAD_display && adManager.interAdMC->getSceneChangeOn();
}

bool SceneController::isRegistered(std::string_view sceneClass) const
{
    return std::ranges::find(sceneArr, sceneClass) != sceneArr.end();
}

void SceneController::_chudan()
{
    if (!is_start)
        return;
    chudanScene = targetScene.clip;
    runLoggingErrors([this] { targetScene->_chudan(); });
}

void SceneController::_active()
{
    if (is_start && chudanScene.lock() == targetScene.clip)
        runLoggingErrors([this] { targetScene->_active(); });
}

Clip* SceneController::getParentScene(const DisplayObject& object) const
{
    if (!isRegistered(targetScene.className))
        return nullptr;
    for (Container* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->className() == targetScene.className)
            return dynamic_cast<Clip*>(ancestor);
    }
    return nullptr;
}

std::string_view SceneController::getStartClass() const
{
    return is_start ? std::string_view(targetScene.className) : std::string_view();
}

Clip* SceneController::getStartScene() const
{
    return is_start ? targetScene.clip.get() : nullptr;
}

std::string_view SceneController::getBeforeClass() const
{
    return taikiScene ? taikiScene.className : beforeClass;
}

} // namespace lunvasso
