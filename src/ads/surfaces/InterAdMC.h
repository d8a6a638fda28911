#pragma once

#include "ads/surfaces/BaseInterAdMC.h"

namespace lunvasso {

/// The interstitial window as it is drawn: it picks the layout for the rule that opened it and runs
/// the animations.
class InterAdMC final : public BaseInterAdMC {
public:
    enum Stat { STAT_DEACTIVE = 0, STAT_ACTIVE = 1 };

    InterAdMC(Main& root, AdManager& ads, const std::string& url);

    bool _start() override;
    bool _start_houchi() override;
    void _stop() override;
    bool isActive() const { return stat == STAT_ACTIVE; }

private:
    void _tap() override;
    void _close_btn();
    void activate(int layoutFrame);
    std::vector<Clip*> animations() const;

    Stat stat = STAT_DEACTIVE;
};

} // namespace lunvasso
