/*
 * Spends bamboo for appearance points while the footer button is held. The press itself spends the
 * first one, and play_loop spends another each time the frame counter comes round. Release and
 * sliding off the button both end the hold.
 */
#include "scene/play/SasaButton.h"

#include "field/forest/CharaField.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int pressedFrame = 2;

} // namespace

void SasaButton::_start()
{
    MyClickManager& input = *main.myClickManager;
    Clip& button = scene.hud.footer.sasa_mc;
    input.addEventListenerDownUp(
        button, [this] { _tap_btn_down(); }, [this] { _tap_btn_up(); });
    input.addEventListenerOut(button, [this] { _tap_btn_up(); });
    input.setDownMeido(button, 0);
}

void SasaButton::play_loop()
{
    // The counter ticks only during a hold. A refusal does not end the hold, so the next round
    // tries again.
    if (sasaBtnDownFlg && sasaBtnDownCnt.tick())
        addSasaToCharaField();
}

void SasaButton::_tap_btn_down()
{
    // A refused press starts no hold and makes no sound.
    if (!addSasaToCharaField())
        return;
    sasaBtnDownFlg = true;
    playSE(SoundMaster::SE_SasaBtn);
}

void SasaButton::_tap_btn_up()
{
    sasaBtnDownFlg = false;
    if (Clip& button = scene.hud.footer.sasa_mc; button.frame() == pressedFrame)
        button.play();
}

/// False when there is no bamboo, or the forest has had its fill.
bool SasaButton::addSasaToCharaField()
{
    const int points = stm.toujouPoint() + Pro::TOUJOU_POINT_ADD_NUM;
    // Tested before anything changes, so a refusal costs nothing. The sum must stay below the
    // maximum: with a maximum of 100 and steps of 10, 80 points may grow to 90, but 90 may not
    // grow to 100.
    if (points >= Pro::TOUJOU_POINT_MAX || stm.sasaNum() <= 0)
        return false;
    scene.charaField().dispRandomSasaEffect();
    stm.setSasaNum(stm.sasaNum() - 1);
    stm.setLastSasaNumUpdateTime(stm.nowTime());
    stm.setToujouPoint(points);
    stm.setLastToujouPointTime(stm.nowTime());
    scene.hud.footer._reload();
    scene.hud.footer.sasa_mc.holdAt(pressedFrame);
    return true;
}

} // namespace lunvasso
