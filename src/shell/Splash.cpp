#include "shell/Splash.h"

#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "shell/Main.h"
#include "shell/SceneController.h"

namespace lunvasso {
namespace {

constexpr double shownMs = 1500;

} // namespace

vx_splash::vx_splash(Main& root) : Clip("vx_splash"), main(root)
{
    setName("splash");
}

void vx_splash::_start()
{
    library().expect("Loading");
    library().expect(SceneClass::title);
    library().expect("TitlePop");
    timer_ = runtime().timers.after(shownMs, [this] {
        _remove();
        main.sceneController->toScene(SceneClass::title);
    });
}

void vx_splash::_remove()
{
    hide();
    removeFromParent();
}

} // namespace lunvasso
