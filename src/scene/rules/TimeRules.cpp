/*
 * Applies one frame of the time-driven rules, several of them by comparing the game clock with the
 * time stored at the rule's last effect. play_loop fixes the order: pandas arrive before the
 * points decay, and the fever and the gold panda move after that. A rule that leaves its stored
 * time alone lets the elapsed time add up for a later frame.
 */
#include "scene/rules/TimeRules.h"

#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

/// The appearance points that wear off in so many milliseconds. Each level has a rate of its own,
/// and the time is spent on the top level first.
int pointsWornOff(const Pro& pro, int points, int milliseconds)
{
    constexpr int perLevel = Pro::TOUJOU_POINT_PER_LV_NUM;
    int worn = 0;
    int carry = 0;
    for (int level = Pro::getToujouLv(points); level >= 0; --level) {
        const int chunk = points % perLevel == 0 ? perLevel : points % perLevel;
        points -= chunk;
        const int rate = pro.getToujouPointReduce(level) + carry;
        // A level that wears nothing off is passed over without spending time, which also keeps
        // the division below from a zero.
        if (rate == 0)
            continue;
        const int spent = std::min(chunk / rate, milliseconds);
        milliseconds -= spent;
        worn += rate * spent;
        carry = chunk % rate;
    }
    return worn;
}

} // namespace

void TimeRules::play_loop()
{
    recoverSasa();
    scene.hud.footer._reload();
    if (scene.tutorial.hasEnded())
        bringPandas();
    // Read before the decay, so the gold panda's draw uses the level at which the pandas of this
    // frame came.
    const int toujouLv = Pro::getToujouLv(stm.toujouPoint());
    decayToujouPoint();
    scene.fever.play_loop();
    scene.gold.play_loop(toujouLv);
    sproutSasa();
    scene.sasaButton.play_loop();
    if (noticeCheckCnt.tick())
        scene.dialogs.checkMenuNotice();
    scene.tutorial.play_loop();
}

void TimeRules::recoverSasa()
{
    const int grown = Pro::getSasaKaifukuNum(stm.nowTime() - stm.lastSasaNumUpdateTime());
    // With nothing grown the stored time stays, so that the short spans between frames add up to a
    // whole bamboo.
    if (grown <= 0)
        return;
    stm.setSasaNum(stm.sasaNum() + std::min(grown, Pro::SASA_NUM_MAX));
    stm.setLastSasaNumUpdateTime(stm.nowTime());
}

void TimeRules::bringPandas()
{
    const int count =
        isFeverRunning(scene.feverStat()) ? scene.fever.takeDuePandas() : countDuePandas();
    if (count <= 0)
        return;
    // Written in a fever too; otherwise the normal rule would afterwards bring pandas for the
    // fever's whole length at once.
    stm.setLastToujouTime(stm.nowTime());
    if (scene.charaField().addChara(count) && !scene.dialogs.isTitleActive())
        playSE(SoundMaster::SE_Bush);
}

int TimeRules::countDuePandas() const
{
    // The factor stretches the time and leaves the interval alone: at a factor of 2, 5 seconds
    // count as 10.
    const double elapsed =
        (stm.nowTime() - stm.lastToujouTime()) * pro.getToujouSpeedBairitsu(stm.greenLv());
    const int interval = Pro::getToujouIntervalTime(Pro::getToujouLv(stm.toujouPoint()));
    return Pro::getToujouNum(elapsed, interval);
}

void TimeRules::decayToujouPoint()
{
    // The clock may have been set back.
    const int elapsed = std::max(toInt(stm.nowTime() - stm.lastToujouPointTime()), 0);
    stm.setToujouPoint(stm.toujouPoint() - pointsWornOff(pro, stm.toujouPoint(), elapsed));
    stm.setLastToujouPointTime(stm.nowTime());
}

void TimeRules::sproutSasa()
{
    if (!sasaPutCnt.tick())
        return;
    // The counter starts without a limit, so its first tick merely draws one, between 10 and 300
    // seconds, and sprouts nothing.
    const bool firstFrame = sasaPutCnt.limit() == 0;
    if (!firstFrame)
        scene.charaField2.ikuseiSasa();
    const int sasaPutCntMax = MyUtil::xGetRandom(SASAPUT_CNT_RANDOM_MIN, SASAPUT_CNT_RANDOM_MAX);
    sasaPutCnt.restart(sasaPutCntMax);
}

} // namespace lunvasso
