/*
 * Computes a number at a frame from its key frames. Track::at() finds the keys on either side and
 * asks progress() how far along the easing curve the frame is; TransformTracks::at() combines
 * several tracks into one transform.
 */
#include "runtime/library/Track.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <array>

namespace lunvasso {

namespace {

using std::numbers::pi;

/// A drop and two ever smaller bounces under one gravity.
double bounce(double time)
{
    struct Arc {
        double top;
        double halfLength;
    };
    // Each arc is lowest at time `top` and reaches 1 at `halfLength` either side: 0 at time 0,
    // 0.75 at 0.6 and 0.9375 at 0.9.
    constexpr std::array<Arc, 3> arcs{{{0, 0.4}, {0.6, 0.2}, {0.9, 0.1}}};
    // Chosen so that the first arc starts at exactly 0.
    constexpr double gravity = 1 / (0.4 * 0.4);
    for (const auto [top, halfLength] : arcs) {
        if (time <= top + halfLength)
            return 1 - gravity * (halfLength * halfLength - (time - top) * (time - top));
    }
    return 1;
}

/// How much of the way has been made at a time from 0 to just under 1.
double progress(Easing easing, double time)
{
    constexpr double overshoot = 1.7;
    const double left = 1 - time;
    switch (easing) {
    case Easing::Smooth:
        return (1 - std::cos(pi * time)) / 2;
    case Easing::Linear:
        return time;
    case Easing::In:
        return time * time;
    case Easing::Out:
        return 1 - left * left;
    case Easing::Back:
        // Goes past 1 before settling: at time 0.5 it gives 1.0875.
        return 1 - left * left * (left - overshoot * time);
    case Easing::Elastic:
        return 1 - left * left * left * std::cos(4.5 * pi * time);
    case Easing::Bounce:
        return bounce(time);
    case Easing::Step:
        // Stays at 0, so the old value holds until the next key's frame.
        break;
    }
    return 0;
}

} // namespace

std::optional<Easing> parseEasing(std::string_view name)
{
    constexpr std::array<std::pair<std::string_view, Easing>, 8> easings{{
        {"smooth", Easing::Smooth},
        {"linear", Easing::Linear},
        {"in", Easing::In},
        {"out", Easing::Out},
        {"back", Easing::Back},
        {"elastic", Easing::Elastic},
        {"bounce", Easing::Bounce},
        {"step", Easing::Step},
    }};
    for (const auto& [known, easing] : easings) {
        if (known == name)
            return easing;
    }
    return std::nullopt;
}

double Track::at(int frame) const
{
    if (!varies())
        return first_;
    // The first key after the frame; keys must be in rising order.
    const auto next = std::find_if(keys_.begin(), keys_.end(),
                                   [&](const KeyFrame& key) { return key.frame > frame; });
    if (next == keys_.begin())
        return next->value;
    const KeyFrame& last = *(next - 1);
    // The test for the end comes first, as `next` may not be read there.
    if (next == keys_.end() || last.frame == frame || last.value == next->value)
        return last.value;
    const double time = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    // The easing belongs to the key being approached. From 0 at frame 1 to 10 at frame 5, linear,
    // frame 2 gives 2.5.
    return last.value + (next->value - last.value) * progress(next->easing, time);
}

bool TransformTracks::varies() const
{
    return x.varies() || y.varies() || scale.varies() || scaleX.varies() || scaleY.varies() ||
           rotation.varies() || skew.varies();
}

Transform TransformTracks::at(int frame) const
{
    // The common scale multiplies both axes: 2 with a scaleX of 1.5 gives 3.
    const double both = scale.at(frame);
    return {x.at(frame),
            y.at(frame),
            both * scaleX.at(frame),
            both * scaleY.at(frame),
            rotation.at(frame),
            skew.at(frame),
            pivot};
}

} // namespace lunvasso
