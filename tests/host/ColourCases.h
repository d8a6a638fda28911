#pragma once

#include "runtime/display/Color.h"

#include <array>

namespace lunvasso {

/// A colour transform of each kind that the blender treats apart.
struct ColourCase {
    const char* name;
    ColorTransform color;
};

inline const std::array<ColourCase, 3> colourCases{
    {{"plain", {}}, {"faded", {.alpha = 0.6}}, {"tinted", ColorTransform::tint(0xFF3366, 0.4)}}};

} // namespace lunvasso
