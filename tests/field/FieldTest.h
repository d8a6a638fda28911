#pragma once

#include "field/FieldHost.h"
#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "state/CharaDataManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <utility>

namespace lunvasso {

/// Stands in for the game scene: it answers as a test tells it to, and notes what it is asked.
class FakeScene : public Container, public FieldHost {
public:
    FeverStat fever = FEVER_STAT_NONE;
    GoldPandaTimeStat gold = GOLDPANDA_TIME_STAT_NONE;
    bool goldPandaActive = false;
    int freeFalls = 34;
    bool agrees = true; ///< To a pick-up and to opening a dialog.

    /// What the field has asked since the last time, such as "fall 3" or "inBox 18".
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    FeverStat feverStat() const override { return fever; }
    GoldPandaTimeStat goldPandaTimeStat() const override { return gold; }
    bool isGoldPandaActive() const override { return goldPandaActive; }
    int DRAG_BOTTOM() const override { return 900; }
    const Clip& treeEffBaseMC() const override { return shrink_; }
    const Clip& treeEff2BaseMC() const override { return grow_; }

    bool startCharaFall(int id, int, int) override { return freeFalls-- > 0 && note("fall", id); }
    void call_endCharaFall(int id, int x, int y) override { note("landed", id, x, y); }
    bool startCharaDrag(int id, int, int) override { return note("drag", id) && agrees; }
    void addCharaInBox(int charaType) override { note("inBox", charaType); }
    void addSasa(int count) override { note("sasa", count); }
    bool openMenuPop() override { return note("menu") && agrees; }
    bool openShinshuPop(PandaB& panda) override { return note("newSpecies", panda.id()) && agrees; }
    void startTaikiGoldPandaTime() override { note("caught"); }
    void setFallGoldPanda(int x, int y) override { note("dropped", x, y); }
    void startGoldPandaTime() override { note("goldTime"); }
    void tutoToNext(const DisplayObject& source) override { note(std::string(source.className())); }
    void call_delMoneyEffect(const MoneyEffect&) override { note("moneyGone"); }

private:
    template <class... Numbers>
    bool note(std::string call, Numbers... numbers)
    {
        ((call += ' ' + std::to_string(numbers)), ...);
        calls_.push_back(std::move(call));
        return true;
    }

    Clip shrink_{"進化_縮むアニメーション_187"};
    Clip grow_{"進化_伸びるアニメーションコピー_189"};
    std::vector<std::string> calls_;
};

/// A new game's data and the real art, with a fake scene on the stage in place of the splash.
/// Nothing steps the field but the test.
class FieldTest : public GameTest {
protected:
    using enum CharaStat;

    FieldTest() { openScene(); }
    void restart() override;

    FakeScene& scene() { return *scene_; }
    CharaDataManager& records() { return *game().cdm; }
    /// Registers a panda and returns its id.
    int record(CharaStat stat, int charaType = 0, int markarNo = CharaData::NO_MARKAR);
    /// CHARA_STAT_NONE when there is no such record.
    CharaStat statOf(int id);

    /// Makes an actor of the scene and initialises it.
    template <class Actor>
    Actor& add()
    {
        return *addPool<Actor>(scene(), 1, game(), scene()).front();
    }
    CharaField& addForest(const std::string& layout = "CharaFieldEx0");
    CharaField2& addGround();

    template <class Stepped>
    static void step(Stepped& stepped, int count = 1)
    {
        while (count-- > 0)
            stepped.play_loop();
    }
    /// The number of the step after which the condition first holds; -1 if none of 2000.
    template <class Stepped>
    static int stepsUntil(Stepped& stepped, const std::function<bool()>& condition)
    {
        for (int steps = 1; steps <= 2000; ++steps) {
            stepped.play_loop();
            if (condition())
                return steps;
        }
        return -1;
    }
    template <class Actor>
    static int stepsUntilFree(Actor& actor)
    {
        return stepsUntil(actor, [&] { return !actor._isActive(); });
    }

    /// The layer's active children of that class, bottom first.
    template <class Actor>
    static std::vector<Actor*> active(const Container& layer)
    {
        std::vector<Actor*> found;
        for (const auto& child : layer.children()) {
            if (auto* actor = dynamic_cast<Actor*>(child.get()); actor && actor->_isActive())
                found.push_back(actor);
        }
        return found;
    }

private:
    void openScene();

    FakeScene* scene_ = nullptr;
};

} // namespace lunvasso
