#pragma once

#include "runtime/display/Picture.h"

#include <string>
#include <string_view>

namespace lunvasso {

class Clip;
class Container;
class DisplayObject;

/// Small helpers for durations, text, colour, clips and angles.
namespace MyFuncs {

/// "h:mm:ss", or in mode 1 "mm:ss" without the hours.
std::string TimeGetTimeString(double milliseconds, int mode = 0);
/// A replacement is not searched again.
std::string replaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);
/// From -1, black, to 1, white.
ColorTransform getColorTransform_Lightness(double lightness);

/// Holds every clip nested in the container, but not the container itself.
void childStop(const Container& container);
/// A capture of an area of the object's own coordinates; over black unless transparent.
ImagePtr movieClipToBitmapData(const DisplayObject& clip, double x, double y, double width,
                               double height, double scale, bool transparent = false);
/// Moves the clips, in order, to the top of the container.
void wrapMovieClips(Container& container, const std::vector<std::shared_ptr<Clip>>& clips);
/// Takes all children, which are clips, out of the container, bottom first.
std::vector<std::shared_ptr<Clip>> reverse_wrapMovieClips(Container& container);

/// An angle from atan2(dy, dx) as 0 (up) to 7 (up-left), clockwise; -1 outside -pi to pi.
int translateRadianTo8Direction(double radians);

} // namespace MyFuncs
} // namespace lunvasso
