#pragma once

#include "scene/hud/SlidingClip.h"
#include "scene/hud/ToujouGauge.h"
#include "scene/hud/TwoDigits.h"

namespace lunvasso {

/// The bottom bar, which fades as it slides: the appearance gauge, the bamboo button that is also
/// the gauge of the stock, the time until the stock is full, and the video button that fills it.
class Footer : public SlidingClip {
public:
    Footer();

    void _init(Main& main);
    void _open() override;
    void play_loop() override;
    void _reload();
    bool _isActive() const { return stat() == STAT_OPENED; }
    /// Lets "+n" rise from the bamboo button.
    void dispAddSasa(int count);

    Clip& sasa_mc = child<Clip>("sasa_mc");
    Clip& adMovie_btn = child<Clip>("adMovie_btn");

private:
    void dispStock(int stock);
    void dispTimeToFull(bool growing);

    DisplayObject& gaugeBar_ = sasa_mc.child("gauge/_in");
    DisplayObject& sasa_lock_mc = child("sasa_lock_mc");
    TextField& count_text = child<TextField>("count_text");
    DisplayObject& adMovie_fkds = child("adMovie_fkds");
    DisplayObject& kaifuku_logo = child("kaifuku_logo");
    Clip& counter_board = child<Clip>("counter_board");
    Clip& tanni_mc = child<Clip>("tanni_mc");
    Clip& addSasa_mc = child<Clip>("addSasa_mc");
    ToujouGauge& toujou_gauge = child<ToujouGauge>("toujou_gauge");

    TwoDigits digits_{counter_board};
    const int GAUGE_HEIGHT_MAX;
};

} // namespace lunvasso
