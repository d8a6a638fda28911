#pragma once

#include "field/FieldActor.h"
#include "scene/SceneMember.h"

namespace lunvasso {

class MoneyEffect;

/// The coins that pandas bring, and the column of numbers that rises from the box to show them.
class Earnings : SceneMember {
public:
    static constexpr int MONEY_EFF_NUM = 20;
    static constexpr int MONEY_EFF_FADEOUT_Y = 300;

    using SceneMember::SceneMember;

    void _init();
    void play_loop();
    void _remove();

    /// What one panda of the species is worth at its star level.
    double worthOf(int charaType) const;
    void addCharaInBox(int charaType);
    /// Adds the coins and lets the amount rise from the box.
    void payAtBox(double amount);
    void dispMoneyEffect(double amount, int x, int y);
    void call_delMoneyEffect(const MoneyEffect& effect);

private:
    MoneyEffect& getDeactiveMoneyEff();
    void stackNumbers();

    ActorPool<MoneyEffect> moneyEffVector;
    std::vector<MoneyEffect*> moneyEffDispVector; ///< Those now shown, oldest first.
};

} // namespace lunvasso
