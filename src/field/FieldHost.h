#pragma once

namespace lunvasso {

class Clip;
class DisplayObject;
class MoneyEffect;
class PandaB;

enum class FeverStat {
    FEVER_STAT_NONE = 0,
    FEVER_STAT_START = 1, ///< The start logo flies in.
    FEVER_STAT_FEVERTIME = 2,
    FEVER_STAT_END = 3, ///< The end logo shows.
    FEVER_STAT_RESULT = 4,
    FEVER_STAT_SET = 5 ///< The balloon waits for a press.
};

/// From the start logo to the end logo.
constexpr bool isFeverRunning(FeverStat stat)
{
    using enum FeverStat;
    return stat == FEVER_STAT_START || stat == FEVER_STAT_FEVERTIME || stat == FEVER_STAT_END;
}

enum class GoldPandaTimeStat {
    GOLDPANDA_TIME_STAT_NONE = 0,
    GOLDPANDA_TIME_STAT_SET = 1,       ///< The golden panda rustles in the forest.
    GOLDPANDA_TIME_STAT_ONTIME = 2,    ///< Gold time.
    GOLDPANDA_TIME_STAT_STARTTAIKI = 3 ///< It is caught, and waits for the second press.
};

/// All that the field knows of the game scene, which owns it and outlives it. Ids are those of the
/// character records; positions are in stage units.
class FieldHost {
public:
    using enum FeverStat;
    using enum GoldPandaTimeStat;

    static constexpr int CHARA_FALL_SPEED = 8; ///< Units a frame.

    virtual FeverStat feverStat() const = 0;
    virtual GoldPandaTimeStat goldPandaTimeStat() const = 0;
    /// Whether the golden panda of either layer is active.
    virtual bool isGoldPandaActive() const = 0;
    /// The lower edge of the area in which pandas walk and are carried.
    virtual int DRAG_BOTTOM() const = 0;
    // The clips whose motion "tween" shrinks, and grows, the trees at a level-up.
    virtual const Clip& treeEffBaseMC() const = 0;
    virtual const Clip& treeEff2BaseMC() const = 0;

    /// False when no falling panda is free. The caller updates the record.
    virtual bool startCharaFall(int id, int x, int y) = 0;
    virtual void call_endCharaFall(int id, int x, int y) = 0;
    /// False when the panda cannot be picked up.
    virtual bool startCharaDrag(int id, int x, int y) = 0;
    /// A panda of that species has reached the box.
    virtual void addCharaInBox(int charaType) = 0;
    virtual void addSasa(int count) = 0;

    // Both are false when the dialog does not open.
    virtual bool openMenuPop() = 0;
    virtual bool openShinshuPop(PandaB& panda) = 0;

    /// The golden panda has been caught.
    virtual void startTaikiGoldPandaTime() = 0;
    /// It drops from the forest; the ground layer is to take it from there.
    virtual void setFallGoldPanda(int x, int y) = 0;
    virtual void startGoldPandaTime() = 0;

    /// Offers the tutorial its next page; the field's only source is the koala.
    virtual void tutoToNext(const DisplayObject& source) = 0;
    virtual void call_delMoneyEffect(const MoneyEffect& effect) = 0;

protected:
    ~FieldHost() = default;
};

} // namespace lunvasso
