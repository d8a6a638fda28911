#pragma once

#include "dialogs/menu/IFMenuPanel.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The greening panel: how green the forest is, and the button that buys its next level. The level
/// is stored and paid at the tap; the panel then celebrates with the menu blocked, closes the menu
/// and leaves the rest to the scene.
class MenuPanel_Green : public IFMenuPanel {
public:
    enum LvUpAnimeStat {
        LVUP_ANIME_STAT_NONE = 0,
        LVUP_ANIME_STAT_BUY = 1, ///< The clips run, and call back at their own frames.
        LVUP_ANIME_STAT_GAUGEUP = 2,
        LVUP_ANIME_STAT_STOP = 3
    };
    static constexpr int GAUGE_UP_CNT_MAX = 22;
    static constexpr int LVUP_STOP_CNT_MAX = 11;

    MenuPanel_Green(Main& root, DialogHost& host, MenuPop& window);

    void play_loop() override;
    void _reload() override;
    /// The player can afford the next level.
    bool isExistNotice() override;

private:
    double levelFill() const;
    void showGauge();
    void showOffer(bool topLevel);
    void buy();
    void startShitajiAnime();
    void startGaugeUp();
    void stepGauge();
    void handOver();

    Clip& buyAnime_mc = child<Clip>("buyAnime_mc");
    Clip& buy_btn = child<Clip>("buyAnime_mc/_in/buy_btn");
    Clip& complete_mc = child<Clip>("complete_mc");
    Clip& sitajiAnime_mc = child<Clip>("sitajiAnime_mc");
    DisplayObject& bar_ = child("gauge/_in");
    const double gaugeWidthMax = bar_.width();

    double gaugeValue = 0; ///< 0 to 1.
    double _useMoney = 0;
    bool _buyableFlg = false;

    LvUpAnimeStat lvUpAnimeStat = LVUP_ANIME_STAT_NONE;
    FrameCounter riseCnt_{GAUGE_UP_CNT_MAX};
    FrameCounter holdCnt_{LVUP_STOP_CNT_MAX};
    double targetFill_ = 0;
    double fillStep_ = 0;
};

} // namespace lunvasso
