#pragma once

#include "runtime/Signal.h"
#include "shell/FrameRateGate.h"
#include "shell/IFScene.h"

#include <string>

namespace lunvasso {

class AdManager;
class Clip;
class DisplayObject;
class Main;

/// Owns the live scene and replaces it behind the loading clip: the old scene stops at once, the
/// swap happens while the clip covers the screen, and the new scene starts when the frame rate has
/// recovered. Up to two scenes can wait in standby. Scenes are known by their class names; the
/// empty name is none.
class SceneController {
public:
    SceneController(Main& root, AdManager& ads);
    ~SceneController();

    void registScence(std::string_view sceneClass);
    void set_fps_ok_per(int percent = 80) { def_fps_ok_per = percent / 100.0; }
    void set_fps_ok_sec(double seconds = 0.5) { def_fps_ok_sec = seconds; }
    void onetime_set_fps_ok_per(int percent = 80) { onetime_fps_ok_per = percent / 100.0; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetime_fps_ok_sec = seconds; }
    void set_scene_change_dispose(bool dispose) { sceneChangeDispose = dispose; }

    // With `ad`, a switch may count toward the interstitial window and show it.

    /// Replaces the live scene and all waiting ones.
    void toScene(std::string_view sceneClass, bool ad = true);
    /// Moves the live scene to standby. Throws when two are waiting already.
    void addScene(std::string_view sceneClass, bool ad = true);
    /// Returns to the first waiting scene.
    void toTaikiFukki(bool ad = true);
    /// Discards the first waiting scene and returns to the second.
    void toTaikiAndTaikiFukki(bool ad = true);

    void _chudan();
    void _active();
    void push_display() {}

    /// The live scene that contains the object, or null.
    Clip* getParentScene(const DisplayObject& object) const;
    /// None until the target of a switch has been started.
    std::string_view getStartClass() const;
    Clip* getStartScene() const;
    std::string_view getBeforeClass() const;
    std::string_view getTaikiClass() const { return taikiScene.className; }
    Clip* getTaikiScene() const { return taikiScene.clip.get(); }
    std::string_view getTaikiAndTaikiClass() const { return taikiScene2.className; }
    Clip* getTaikiAndTaikiScene() const { return taikiScene2.clip.get(); }

    bool sceneChangeDispose = false; ///< Only recorded: a deleted scene is always freed.

private:
    enum class Change { Replace, ToStandby, Return, ReturnTwice };

    struct Scene {
        std::string className;
        std::shared_ptr<Clip> clip;

        explicit operator bool() const { return clip != nullptr; }
        IFScene* operator->() const;
    };

    void request(Change change, bool ad);
    void leaveTarget();
    void discard(Scene& scene);
    void sceneChange();
    void fpsCheck();
    void swapScenes();
    void beforeSceneDelete();
    void targetSceneCreate();
    void startTarget();
    bool cm_disp_check();
    bool mayShowAd() const;
    bool isRegistered(std::string_view sceneClass) const;

    Main& main;
    AdManager& adManager;
    std::shared_ptr<Clip> loading;
    std::vector<std::string> sceneArr;

    Scene targetScene;
    Scene taikiScene;
    Scene taikiScene2;
    Scene beforeScene; ///< Stopped, and deleted at the swap.
    std::string beforeClass;
    std::weak_ptr<Clip> chudanScene;

    Change changeDiv = Change::Replace;
    bool is_start = false;
    bool firstLoadFlg = false;
    bool interAD_display = true;

    FrameRateGate gate_;
    double def_fps_ok_per = 0.8;
    double def_fps_ok_sec = 0.5;
    // Until a gate passes; 0 means the default.
    double onetime_fps_ok_per = 0;
    double onetime_fps_ok_sec = 0;
    Subscription frames_;
};

} // namespace lunvasso
