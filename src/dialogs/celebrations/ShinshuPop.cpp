/*
 * Takes the loupe through three stages: it rests over the panda, glides home, and there starts the
 * announcement. call_opened puts it in place and pauses the field; play_loop then moves the stages
 * on, steps the panda itself and renews its picture. Dismissing the announcement plays the panel
 * in.
 */
#include "dialogs/celebrations/ShinshuPop.h"

#include "dialogs/DialogHost.h"
#include "field/ground/PandaB.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"

namespace lunvasso {
namespace {

constexpr double glideShare = 0.3; // Of the remaining way, each frame.

Point wholeUnits(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

ShinshuPop::ShinshuPop(Main& root, DialogHost& host)
    : LoupePop("ShinshuPop", root, host, 1), home_(wholeUnits(roupe_mc.position())),
      announcement_(root.pro->getSystemText("REGISTER_CHARACTOR"))
{
}

void ShinshuPop::setTargetChara(PandaB& panda)
{
    targetChara = &panda;
    charaType_ = main.cdm->getCharaTypeID(panda.id());
}

void ShinshuPop::_init()
{
    LoupePop::_init();
    closeOnTap(close_btn);
}

void ShinshuPop::_open()
{
    LoupePop::_open();
    describe(charaType_);
    roupe_mc.hide();
    close_btn.hide();
    haikei.holdAt(1);
    logo_mc.holdAt(1);
}

void ShinshuPop::call_opened()
{
    LoupePop::call_opened();
    roupe_mc.setPosition(targetChara->position());
    roupe_mc.show();
    takeSnapshot();
    lens_.playFrom(2);
    dispStat_ = DISP_STAT_TARGET;
    targetCnt_.reset();
    scene.setPauseCharaFieldFlg(true);
    haikei.playFrom(2);
}

void ShinshuPop::play_loop()
{
    LoupePop::play_loop();
    // Once the loupe is home the panda is no longer stepped, and its last picture stays in the
    // lens.
    if (stat() != STAT_OPENED || dispStat_ == DISP_STAT_STD)
        return;

    if (dispStat_ == DISP_STAT_MOVE)
        glideHome();
    else if (targetCnt_.tick())
        dispStat_ = DISP_STAT_MOVE;

    // The field is paused, so nobody else steps this panda.
    if (targetChara->_isActive())
        targetChara->play_loop();
    takeSnapshot();
}

void ShinshuPop::glideHome()
{
    // Cutting the gap to whole units lets it reach zero as soon as less than one unit is left on
    // both axes. Moving by a share alone would come ever closer without a clear end. A gap of 10
    // moves the loupe by 3, and the 7 that remain by 2.1.
    const Point gap = wholeUnits(home_ - roupe_mc.position());
    roupe_mc.moveBy(gap * glideShare);
    if (gap == Point{})
        announce();
}

void ShinshuPop::announce()
{
    dispStat_ = DISP_STAT_STD;
    logo_mc.playFrom(2);
    scene.showBoardText({
        .text = MyFuncs::replaceAll(announcement_, "NNNN", main.pro->getCharaTypeName2(charaType_)),
        .highlights = {},
        .onDismissed = [this] { callback_textClose(); },
    });
}

void ShinshuPop::callback_textClose()
{
    setsumei_mc.playFrom(2);
}

void ShinshuPop::takeSnapshot()
{
    const Rect bounds = targetChara->localBounds();
    // Shifts the panda so that its bounds start at the image's origin: bounds that begin at -20,
    // -30 are moved by 20, 30. Without the shift that part would fall outside the image.
    showInLoupe(targetChara->drawToImage({bounds.width, bounds.height},
                                         Matrix::translation({-bounds.x, -bounds.y})));
}

void ShinshuPop::call_closed()
{
    LoupePop::call_closed();
    showInLoupe(nullptr);
    lens_.holdAt(1);
}

} // namespace lunvasso
