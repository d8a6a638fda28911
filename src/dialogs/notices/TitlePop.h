#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

/// The title over the running forest. It fades at a tap, or by itself after two seconds.
class TitlePop : public PopUp {
public:
    TitlePop(Main& root, DialogHost& host);

    void _init() override;
    void _open() override;
    void play_loop() override;

private:
    static constexpr double SHOWN_MS = 2000;

    double openedAt_ = 0; ///< On the run-time clock.
    bool timedOut_ = false;
};

} // namespace lunvasso
