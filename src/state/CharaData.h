#pragma once

namespace lunvasso {

/// Where a panda is on its way from the trees into the box. The values are saved.
enum class CharaStat {
    CHARA_STAT_NONE = -1,
    CHARA_STAT_A = 0,       ///< In a tree, at its marker.
    CHARA_STAT_B = 1,       ///< On the ground.
    CHARA_STAT_BACK = 2,    ///< Going home.
    CHARA_STAT_FALL = 3,    ///< Falling from a tree.
    CHARA_STAT_TSUMAMI = 4, ///< Picked up by the finger.
    CHARA_STAT_KYUIN = 5,   ///< Let go, and on its way into the box.
    CHARA_STAT_TOUJOU = 6,  ///< Appearing at its marker.
    CHARA_STAT_HIDE = 7,    ///< Hiding.
    CHARA_STAT_STICK = 8    ///< Stuck to the carried panda.
};

/// The record of one panda on the field.
class CharaData {
public:
    static constexpr int NO_MARKAR = -1;

    CharaData(int id, int charaType, CharaStat stat, int markarNo = NO_MARKAR,
              bool touchFlg = false)
        : id_(id), charaType_(charaType), stat_(stat), markarNo_(markarNo), touchFlg_(touchFlg)
    {
    }

    /// A panda that has been touched stays so.
    void _update(CharaStat stat, int markarNo = NO_MARKAR, bool touchFlg = false)
    {
        stat_ = stat;
        markarNo_ = markarNo;
        touchFlg_ = touchFlg_ || touchFlg;
    }

    int id() const { return id_; }
    int charaType() const { return charaType_; }
    CharaStat stat() const { return stat_; }
    int markarNo() const { return markarNo_; }
    bool touchFlg() const { return touchFlg_; }

    friend bool operator==(const CharaData&, const CharaData&) = default;

private:
    int id_;
    int charaType_;
    CharaStat stat_;
    int markarNo_;
    bool touchFlg_;
};

} // namespace lunvasso
