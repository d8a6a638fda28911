#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// Shows in a forest's layout where a tree panda goes. It is never seen in play.
class SetMarkar : public Clip {
public:
    static constexpr int poseCount = 5;

    explicit SetMarkar(const ClipClass& clipClass) : Clip(clipClass) {}

    /// The classes SetMarkar1 to SetMarkar5 stand for the poses; any other for the first.
    int pauseNo() const
    {
        for (int pose = 1; pose <= poseCount; ++pose) {
            if (className() == "SetMarkar" + std::to_string(pose))
                return pose;
        }
        return 1;
    }
};

} // namespace lunvasso
