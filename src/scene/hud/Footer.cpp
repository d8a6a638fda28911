/*
 * Puts the stock, the wait and the gauge on a bar that slides vertically. The figures are read
 * from StatusManager by _reload, which runs at _init and at each _open; play_loop only moves and
 * fades the bar. _init must come before the others, since initSlide stores the Main that app()
 * returns.
 */
#include "scene/hud/Footer.h"

#include "scene/Glide.h"
#include "shell/Main.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int lowStock = Pro::SASA_NUM_MAX / 2;
constexpr Color lowStockColor = 0xFF0000;
constexpr Color stockColor = 0x717071;

constexpr int minutesFrame = 1;
constexpr int secondsFrame = 2;
constexpr int videoReadyFrame = 2;

} // namespace

Footer::Footer() : SlidingClip("Footer", Axis::Y), GAUGE_HEIGHT_MAX(toInt(gaugeBar_.height()))
{
    child("haikei").removeFromParent();
    sasa_mc.setHitArea(&sasa_mc.child("tapArea_mc"));
    count_text.setDeaf(true);
}

void Footer::_init(Main& main)
{
    initSlide(main, y() + height());
    setAlpha(0);
    _reload();
    // Comes after _reload, because dispStock shows this clip when the stock is low.
    adMovie_fkds.hide();
}

void Footer::_open()
{
    SlidingClip::_open();
    _reload();
}

void Footer::play_loop()
{
    const double targetAlpha = stat() == STAT_OPENING || stat() == STAT_OPENED ? 1 : 0;
    SlidingClip::play_loop();
    // Read after the step, so in the frame of arrival alpha is set to exactly 0 or 1 instead of
    // creeping on.
    const bool moving = stat() == STAT_OPENING || stat() == STAT_CLOSING;
    setAlpha(moving ? aFifthToward(targetAlpha, alpha()) : targetAlpha);
}

void Footer::_reload()
{
    const StatusManager& stm = *app().stm;
    dispStock(stm.sasaNum());
    adMovie_btn.holdAt(videoReadyFrame);
    adMovie_btn.child<TextField>("time_text").setText("");
    dispTimeToFull(stm.sasaNum() < Pro::SASA_NUM_MAX);
    toujou_gauge.disp(stm.toujouPoint());
}

void Footer::dispAddSasa(int count)
{
    addSasa_mc.child<TextField>("_in/_text").setText("+" + std::to_string(count));
    addSasa_mc.playFrom(2);
}

void Footer::dispStock(int stock)
{
    count_text.setText(std::to_string(stock) + "/" + std::to_string(Pro::SASA_NUM_MAX));
    count_text.setTextColor(stock < lowStock ? lowStockColor : stockColor);
    // The 1.0 keeps this from being an integer division, which would give 0 for each stock below
    // the maximum.
    gaugeBar_.setHeight(1.0 * stock / Pro::SASA_NUM_MAX * GAUGE_HEIGHT_MAX);
    sasa_mc.setVisible(stock > 0);
    sasa_lock_mc.setVisible(stock == 0);
    adMovie_fkds.setVisible(stock < lowStock);
}

void Footer::dispTimeToFull(bool growing)
{
    kaifuku_logo.setVisible(growing);
    counter_board.setVisible(growing);
    tanni_mc.setVisible(growing);
    if (!growing)
        return;

    const double seconds = app().stm->sasaKaifukuTime() / 1000;
    const int minutes = toInt(seconds / 60);
    tanni_mc.holdAt(minutes < 1 ? secondsFrame : minutesFrame);
    // Below a minute the seconds are rounded up, so a rest of 0.2 seconds shows as 1, not 0.
    digits_.show(minutes < 1 ? toInt(std::ceil(seconds)) : minutes);
}

} // namespace lunvasso
