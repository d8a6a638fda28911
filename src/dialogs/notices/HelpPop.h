#pragma once

#include "dialogs/PopUp.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// Explains the screen with speech balloons (fkds), which pop up one after another. A tap anywhere
/// closes it.
class HelpPop : public PopUp {
public:
    HelpPop(Main& root, DialogHost& host);

    void _init() override;
    void _open() override;
    void play_loop() override;

private:
    void popNextBalloon();

    std::size_t next_ = 0;
    FrameCounter pairCnt_{1};
};

} // namespace lunvasso
