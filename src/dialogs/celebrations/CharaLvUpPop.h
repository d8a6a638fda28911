#pragma once

#include "dialogs/celebrations/RaisingResultPop.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// Lights the star that a species has just gained, and shows what one such panda now yields.
class CharaLvUpPop : public RaisingResultPop {
public:
    CharaLvUpPop(Main& root, DialogHost& host);

    void _open() override;
    void _close() override;

protected:
    void call_opened() override;

private:
    void showStars(int newLv);

    Clip& stars_mc = show_.child<Clip>("stars_mc");
    Clip& effect_mc = stars_mc.child<Clip>("effect_mc");
    PictureHolder chara_mc{show_.child<Clip>("chara_mc")};
};

} // namespace lunvasso
