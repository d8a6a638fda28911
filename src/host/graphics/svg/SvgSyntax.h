#pragma once

#include "host/graphics/svg/Contour.h"

#include <string_view>

namespace lunvasso {

struct SvgElement;

// Readers of geometric attributes. Each throws an error that names the file, the line and the
// attribute when that is malformed.

double readLength(const SvgElement& element, std::string_view attribute, double absent = 0);
Matrix readTransform(const SvgElement& element);
/// The contours of a path or a basic shape; none for any other element.
std::vector<Contour> readContours(const SvgElement& element);

} // namespace lunvasso
