#pragma once

#include <memory>

namespace lunvasso {

class Clip;
class Container;
class DisplayObject;
class Main;

/// What the story and the battle share in handling their layouts.
namespace Staging {

/// A clip rests on frame 1 and is started from this one.
inline constexpr int startFrame = 2;
inline constexpr int musicFadeMs = 2000;

/// Moves a button as far as the screen's upper right corner lies from the stage's.
void keepToTopRight(DisplayObject& button, const Main& main);
/// Puts the art in place of the holder's one child, at that child's position and size.
void replaceArt(Container& holder, std::shared_ptr<Clip> art);

} // namespace Staging
} // namespace lunvasso
