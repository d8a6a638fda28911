#pragma once

#include "runtime/display/Container.h"
#include "state/store/StoredCopy.h"

#include <set>

namespace lunvasso {

class Clip;

/// Tells the player what became of the saves. When a store cannot be read, it names it and, after
/// two clicks, starts it afresh; when one cannot be written, it says so until it is dismissed. It
/// keeps itself above everything else in its parent but a full-screen house ad.
class StoreAlert : public Container {
public:
    using Subjects = std::set<StoreUse::Subject>;

    StoreAlert(std::function<void()> startAfresh, std::function<void()> dismiss);

    std::string_view className() const override { return "StoreAlert"; }

    /// What could not be read, and will start afresh at the player's word.
    void tellUnreadable(const Subjects& subjects);
    /// What could not be written. Says nothing over a question of what could not be read.
    void tellUnwritable(const Subjects& subjects);

private:
    enum class Step { Notice = 1, Confirmation = 2, Restart = 3 };

    void answerClick();
    void stayOnTop();

    std::function<void()> startAfresh_;
    Step RESET_DIALOG_FLG = Step::Notice;
    bool asking_ = false;
    Clip& art_;
    Clip& dialog;
    DisplayObject& restart_dialog;
    Container& save_dialog;
    Subscription click_;
    Subscription dismissal_;
    Subscription frame_;
};

} // namespace lunvasso
