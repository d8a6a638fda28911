/*
 * Pays for the pandas that reach the box and shows each payment as a number above it. An amount
 * goes to the money board first; then a pooled MoneyEffect is set to it and listed in
 * moneyEffDispVector until call_delMoneyEffect takes it off. The pool owns the numbers and the
 * list only points at them, oldest first, an order on which stackNumbers relies.
 */
#include "scene/play/Earnings.h"

#include "field/effects/MoneyEffect.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "shell/util/Pool.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

void Earnings::_init()
{
    moneyEffVector = addPool<MoneyEffect>(scene, MONEY_EFF_NUM, main, scene);
}

void Earnings::play_loop()
{
    stepAll(moneyEffVector);
    stackNumbers();
}

void Earnings::_remove()
{
    tearDownAll(moneyEffVector);
}

double Earnings::worthOf(int charaType) const
{
    return pro.getCharaPoint(charaType, stm.getCharaLv(charaType));
}

void Earnings::addCharaInBox(int charaType)
{
    payAtBox(worthOf(charaType));
    stm.setTotalCharaNum(toInt(stm.totalCharaNum() + 1.0));
    stm.saveCharaTotalNum(charaType, toInt(stm.getCharaTotalNum(charaType) + 1.0));
    scene.charaField2.mainPanda_mc._dispKyuin();
    scene.charaField2.dispRandomKemuriEffect();
    scene.tutorial.tutoToNext(Tutorial::Cue::PandaInBox);
}

void Earnings::payAtBox(double amount)
{
    scene.addMoneyBoard(amount);
    const Point box = scene.charaField2.mainPanda_mc.position();
    dispMoneyEffect(amount, toInt(box.x), toInt(box.y));
}

void Earnings::dispMoneyEffect(double amount, int x, int y)
{
    // Nothing is shown or heard for a zero amount.
    if (amount == 0)
        return;
    MoneyEffect& number = getDeactiveMoneyEff();
    number._set(amount, x, y);
    // Pulls the number left if it would pass the right edge: with the edge at 640 and a width of
    // 100, x is at most 540.
    number.setX(std::min(number.x(), main.stdX + main.displayWidth - number.width()));
    moneyEffDispVector.push_back(&number);
    playSE(SoundMaster::SE_Coin);
}

/// When all are shown, the oldest makes way.
MoneyEffect& Earnings::getDeactiveMoneyEff()
{
    MoneyEffect& number = firstFreeElseOldest(moneyEffVector);
    if (number._isActive())
        number._del();
    return number;
}

void Earnings::call_delMoneyEffect(const MoneyEffect& effect)
{
    std::erase(moneyEffDispVector, &effect);
}

/// Each number pushes the older ones up, and those that get too high fade.
void Earnings::stackNumbers()
{
    const MoneyEffect* newer = nullptr;
    // Goes from newest to oldest, so that one push carries up the whole column. If the newest is
    // at 500 and all are 40 high, the next is at 460 or higher and the one after at 420 or higher.
    // The signed index starts at -1 for an empty list, which skips the loop.
    for (auto index = std::ssize(moneyEffDispVector) - 1; index >= 0; --index) {
        MoneyEffect& number = *moneyEffDispVector[index];
        if (newer)
            number.setY(std::min(number.y(), newer->y() - newer->height()));
        if (number.y() <= MONEY_EFF_FADEOUT_Y)
            number.setFadeout();
        newer = &number;
    }
}

} // namespace lunvasso
