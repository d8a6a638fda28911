/*
 * Drives one of two scalings each frame: a slow breath, or a short pulse that suspends the breath
 * and then lets it go on from the same scale.
 */
#include "field/ground/MainPanda.h"

#include "shell/SoundMaster.h"

namespace lunvasso {

namespace {

constexpr double breathStep = 0.002;
constexpr double pulseFactor = 1.2;

} // namespace

void MainPanda::play_loop()
{
    if (dispStat_ == DISP_STAT_KYUIN)
        pulse();
    else
        breathe();
}

void MainPanda::breathe()
{
    const bool breathingOut = breathCnt_.count() < breathFrames / 2;
    // The first half of the cycle shrinks and the second grows; setting exactly 1 at the end keeps
    // rounding errors from adding up.
    if (breathCnt_.tick())
        breathScale_ = 1;
    else
        breathScale_ += breathingOut ? -breathStep : breathStep;
    setScale(breathScale_);
}

void MainPanda::_dispKyuin()
{
    setScale(breathScale_ * pulseFactor);
    // At a breath of 1 the scale jumps to 1.2, and each step takes off about 0.067.
    pulseStep_ = (scaleX() - breathScale_) / DISP_CNT_KYUIN_MAX;
    dispStat_ = DISP_STAT_KYUIN;
    pulseCnt_.reset();
    playSE(SoundMaster::SE_Kyuin);
}

void MainPanda::pulse()
{
    if (!pulseCnt_.tick())
        return setScale(scaleX() - pulseStep_);
    dispStat_ = DISP_STAT_DEFAULT;
    setScale(breathScale_);
}

void MainPanda::startNotice(int panel)
{
    if (panel < 0 || panel >= NOTICE_NUM)
        return;
    Clip& badge = notice(panel);
    badge.show();
    // A badge already past its first frame is left running.
    if (badge.frame() == 1)
        badge.playFrom(2);
}

void MainPanda::endNoticeAll()
{
    for (int panel = 0; panel < NOTICE_NUM; ++panel) {
        notice(panel).hide();
        notice(panel).holdAt(1);
    }
}

} // namespace lunvasso
