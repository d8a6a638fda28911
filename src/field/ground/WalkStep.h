#pragma once

#include "runtime/Geometry.h"

namespace lunvasso {

class CharaField2;
class PandaB;

/// How far a walking panda gets in one frame. Too near another panda it edges away instead of
/// striding. What an edge of the walk area takes from the stride stays taken.
Point walkStep(const PandaB& panda, const CharaField2& ground, Point& stride);

} // namespace lunvasso
