/*
 * Plays the forest animation in step with the dialog's own opening and closing, and leaves the
 * talking to the scene's text board. Once open, the dialog puts up the text with the gains and
 * shows the camera button. Dismissing that text is what asks the scene to close the dialog.
 */
#include "dialogs/celebrations/GreenLvUpPop.h"

#include "dialogs/DialogHost.h"
#include "dialogs/Wording.h"
#include "dialogs/widgets/TextColor.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

constexpr double secondsOf(int frames)
{
    return static_cast<double>(frames) / Main::DEFALT_FPS;
}

std::string fillIn(std::string_view line, std::string_view before, std::string_view after)
{
    // The second pass also searches what the first one put in, so the earlier value must not
    // contain BBBB itself; the numbers passed here cannot.
    return MyFuncs::replaceAll(MyFuncs::replaceAll(line, "AAAA", before), "BBBB", after);
}

} // namespace

// The opening lasts the 100 frames from 2 to 102 and the closing the 13 from 102 to 115. The fade
// steps are counted with main.fps, so they match the animation's frames when that equals
// DEFALT_FPS.
GreenLvUpPop::GreenLvUpPop(Main& root, DialogHost& host)
    : PopUp("GreenLvUpPop", root, host, secondsOf(_IN_FRAME_CLOSE - _IN_FRAME_OPEN),
            secondsOf(_IN_TOTALFRAMES - _IN_FRAME_CLOSE), FADE_TYPE_CLOSE),
      capacityLine_(root.pro->getSystemText("GREEN_LV_UP")),
      speedLine_(root.pro->getSystemText("GREEN_LV_UP2"))
{
}

void GreenLvUpPop::_init()
{
    camera_btn.setAlpha(0);
    onTap(camera_btn, [this] {
        playSE(SoundMaster::SE_Camera);
        scene.openCameraPop(scene.getCameraPhoto());
    });
}

void GreenLvUpPop::_open()
{
    PopUp::_open();
    _in.playFrom("FRAME_OPEN");
    // The level has been raised already, and the player counts from 1.
    const int greenLv = main.stm->greenLv();
    // With the stored level now 4, the old level reads 4, although it was stored as 3, and the new
    // one reads 5.
    _in.child<TextField>("prevLv_mc/_text").setText(std::to_string(greenLv));
    _in.child<TextField>("nowLv_mc/_text").setText(std::to_string(greenLv + 1));
}

void GreenLvUpPop::call_opened()
{
    PopUp::call_opened();
    tellGains();
    camera_btn.show();
}

void GreenLvUpPop::tellGains()
{
    // These take the stored level, not the one that the player reads, so the earlier values are
    // those of greenLv - 1.
    const auto capacityAt = [&](int lv) { return std::to_string(main.pro->getToujouNumMax(lv)); };
    const auto speedAt = [&](int lv) {
        return multiplierText(main.pro->getToujouSpeedBairitsu(lv));
    };
    const int greenLv = main.stm->greenLv();
    const std::string capacity = capacityAt(greenLv);
    const std::string speed = speedAt(greenLv);

    // Only the new values follow a blank, which keeps the colour off the old ones.
    scene.showBoardText({
        .text = fillIn(capacityLine_, capacityAt(greenLv - 1), capacity) + '\r' +
                fillIn(speedLine_, speedAt(greenLv - 1), speed),
        .highlights = {{' ' + capacity, TextColor::CORAL}, {' ' + speed, TextColor::CORAL}},
        .onDismissed = [this] { callback_textClose(); },
    });
}

void GreenLvUpPop::callback_textClose()
{
    // Goes to the scene directly and not through dismiss, so no click is played here.
    scene.closePopUp(*this);
}

void GreenLvUpPop::_close()
{
    PopUp::_close();
    _in.playFrom("FRAME_CLOSE");
}

} // namespace lunvasso
