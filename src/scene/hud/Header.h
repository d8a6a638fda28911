#pragma once

#include "runtime/display/TextField.h"
#include "scene/hud/SlidingClip.h"

namespace lunvasso {

class TitleScene;

/// The top bar: the coins, how full the forest is, and the fever button with the time that its
/// video still has to wait. It also carries a more-games button, which this build never shows.
class Header : public SlidingClip {
public:
    static constexpr Color textColorGray = 0x666666;
    static constexpr Color textColorWhite = 0xFFFFFF;

    Header();

    void _init(Main& main, const TitleScene& scene);
    void _open() override;
    void play_loop() override;
    /// Shows the coins, whether it is open or not.
    void _reload();
    bool _isActive() const { return stat() == STAT_OPENED; }

    Clip& adMovie_btn = child<Clip>("adMovie_btn");
    Clip& feverTime_board = child<Clip>("feverTime_board");

private:
    void dispForestCount();
    void dispFeverButton();
    void readMoreGames();
    /// The more-games button is hidden, so its dot never shows either.
    void showRedDot(bool /*show*/) {}
    void _jisha_btn();

    TextField& money_text = child<TextField>("money_text");
    Clip& coin_mc = child<Clip>("coin_mc");
    TextField& num_text = child<TextField>("num_text");
    TextField& num_text2 = child<TextField>("num_text2");
    TextField& time_text = feverTime_board.child<TextField>("time_text");
    TextField& ato_text = feverTime_board.child<TextField>("ato_text");
    DisplayObject& jisha_btn = child("jisha_btn");
    DisplayObject& reddot = child("reddot");

    const TitleScene* scene_ = nullptr;
    double money_prev = 0;
    int getMoreGamesOnlineNum = 0;
};

} // namespace lunvasso
