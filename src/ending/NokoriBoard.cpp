/*
 * Shows the pandas left, and shakes by taking a random offset from a fixed home position on each
 * frame, so the shaking never adds up to a drift.
 */
#include "ending/NokoriBoard.h"

#include "field/FieldGeometry.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"

namespace lunvasso {
namespace {

constexpr Color noneLeftColor = 0xEB755C;
constexpr int shakeReach = 2;

double shakeOffset()
{
    return MyUtil::xGetRandom(-shakeReach, shakeReach);
}

} // namespace

void NokoriBoard::_init(Main& main)
{
    soundMaster = main.soundMaster.get();
    home_ = wholePoint(position());
}

void NokoriBoard::disp(int count)
{
    _text.setText(std::to_string(std::max(count, 0)));
    if (count <= 0)
        _text.setTextColor(noneLeftColor);
}

void NokoriBoard::dispVib()
{
    vibFlg = true;
    vibCnt.reset();
    soundMaster->playSE(SoundMaster::SE_Beep);
}

void NokoriBoard::play_loop()
{
    if (!vibFlg)
        return;
    // The tick that ends the count clears the flag, and the same frame puts the board back exactly
    // on home_.
    vibFlg = !vibCnt.tick();
    setPosition(vibFlg ? home_ + Point{shakeOffset(), shakeOffset()} : home_);
}

} // namespace lunvasso
