#pragma once

#include "runtime/Geometry.h"

#include <string_view>
#include <vector>

namespace lunvasso {

enum class Easing { Smooth, Linear, In, Out, Back, Elastic, Bounce, Step };

std::optional<Easing> parseEasing(std::string_view name);

/// A number that changes from key frame to key frame, and keeps its first and last values outside
/// them.
class Track {
public:
    struct KeyFrame {
        int frame = 1;
        double value = 0;
        Easing easing = Easing::Linear; ///< How this key is reached.
    };

    explicit Track(double constant) : keys_{{1, constant}}, first_(constant) {}
    /// At least one key, in rising order of frames.
    explicit Track(std::vector<KeyFrame> keys) : keys_(std::move(keys)), first_(keys_.front().value)
    {
    }

    bool varies() const { return keys_.size() > 1; }
    double at(int frame) const;

private:
    std::vector<KeyFrame> keys_;
    /// The value of the first key, which is all that a track that does not vary needs: most
    /// tracks of a moving placement hold still, and their keys lie elsewhere in memory.
    double first_;
};

/// The place of an object over time.
struct TransformTracks {
    Track x{0};
    Track y{0};
    Track scale{1};
    Track scaleX{1};
    Track scaleY{1};
    Track rotation{0};
    Track skew{0};
    Point pivot;

    bool varies() const;
    Transform at(int frame) const;
};

} // namespace lunvasso
