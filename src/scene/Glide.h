#pragma once

namespace lunvasso {

/// One frame of the scene's glide, which closes a fifth of the gap: for a number or a point.
template <class Place>
constexpr Place aFifthToward(Place target, Place now)
{
    return now + (target - now) * 0.2;
}

} // namespace lunvasso
