#pragma once

#include "dialogs/celebrations/NativeAdPop.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class TextField;

/// Ends a fever: counts up its pandas, its points and the bonus that they make together, and hands
/// the bonus to the scene as it closes.
class FeverResultPop : public NativeAdPop {
public:
    enum DispStat {
        DISP_STAT_NUM = 0,
        DISP_STAT_POINT = 1,
        DISP_STAT_BALOONS = 2,
        DISP_STAT_SHIKI = 3, ///< The formula.
        DISP_STAT_BONUS = 4,
        DISP_STAT_CLOSE = 5,
        DISP_STAT_END = 6
    };

    static constexpr int DISP_STAT_NUM_CNT = 11;
    static constexpr int DISP_STAT_POINT_CNT = 11;
    static constexpr int DISP_STAT_BALOONS_CNT = 11;
    static constexpr int DISP_STAT_SHIKI_CNT = 33;
    static constexpr int DISP_STAT_BONUS_CNT = 11;
    static constexpr int DISP_STAT_CLOSE_CNT = 11;

    static constexpr double KEISUU_BASE = 0.05;
    static constexpr double KEISUU_SUB_BASE = 0.002; ///< For each green level, counted from 1.

    // The placeholders of the layout's formula.
    static constexpr std::string_view TEXT_CHARANUM = "AAAA";
    static constexpr std::string_view TEXT_POINT = "BBBB";
    static constexpr std::string_view TEXT_KEISU = "CCCC";

    FeverResultPop(Main& root, DialogHost& host);

    void _init() override;
    void _open() override;
    void _close() override;
    void play_loop() override;

    // Set before opening.
    int totalCharaNum = 0;
    double totalPointNum = 0;

private:
    void arrange(bool withAd) override;
    void workOutBonus();
    void enter(DispStat phase, int steps, double total = 0);
    void showCount(double number);
    void endPhase();
    TextField& field(std::string_view path) const;

    Clip& _in = child<Clip>("_in");
    const std::string formulaTemplate_;
    std::string formula_;
    double bonus_ = 0;

    DispStat dispStat_ = DISP_STAT_END;
    FrameCounter dispCnt_;
    double total_ = 0; ///< What this phase counts up to; late in the game far beyond 32 bits.
};

} // namespace lunvasso
