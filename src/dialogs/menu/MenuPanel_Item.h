#pragma once

#include "dialogs/menu/ListPanel.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The items panel: a row for each item but the first, and the count of those placed in the forest.
class MenuPanel_Item : public ListPanel {
public:
    static constexpr int PUT_NUM_VIB_CNT_MAX = 11;

    MenuPanel_Item(Main& root, DialogHost& host, MenuPop& window);

    void _init() override;
    void play_loop() override;
    void _reload() override;

    /// Shakes the count, to say that the forest has no place left.
    void dispInfo();

private:
    void stepShake();

    Clip& putNum_mc = child<Clip>("putNum_mc");
    const Point putNumRest_ = putNum_mc.position();
    bool shaking_ = false;
    FrameCounter shakeCnt_{PUT_NUM_VIB_CNT_MAX};
};

} // namespace lunvasso
