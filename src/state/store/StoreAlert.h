#pragma once

#include "runtime/display/Container.h"

namespace lunvasso {

class Clip;

/// Tells the player that the saves cannot be used, and after two clicks starts them afresh. It
/// keeps itself above everything else in its parent but a full-screen house ad.
class StoreAlert : public Container {
public:
    explicit StoreAlert(std::function<void()> recreateStores);

    std::string_view className() const override { return "StoreAlert"; }

private:
    enum class Step { Notice = 1, Confirmation = 2, Restart = 3 };

    void answerClick();
    void stayOnTop();

    std::function<void()> recreateStores_;
    Step RESET_DIALOG_FLG = Step::Notice;
    Clip& art_;
    Clip& dialog;
    DisplayObject& restart_dialog;
    Subscription click_;
    Subscription frame_;
};

} // namespace lunvasso
