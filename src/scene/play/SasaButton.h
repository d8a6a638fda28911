#pragma once

#include "scene/SceneMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The footer's bamboo button. For as long as it is held it turns bamboo into appearance points.
class SasaButton : SceneMember {
public:
    static constexpr int SASABTN_DOWN_CNT_MAX = 4;

    using SceneMember::SceneMember;

    void _start();
    void play_loop();

private:
    void _tap_btn_down();
    void _tap_btn_up();
    bool addSasaToCharaField();

    bool sasaBtnDownFlg = false;
    FrameCounter sasaBtnDownCnt{SASABTN_DOWN_CNT_MAX};
};

} // namespace lunvasso
