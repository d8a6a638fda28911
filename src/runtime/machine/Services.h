#pragma once

namespace lunvasso {

/// The outside services that a platform offers. A host makes them once the runtime exists, because
/// some of them draw on the stage and use its timers.
class Services {
public:
    virtual ~Services() = default;
};

} // namespace lunvasso
