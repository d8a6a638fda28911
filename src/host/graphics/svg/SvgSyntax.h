#pragma once

#include "host/graphics/vector/Contour.h"

#include <string_view>

namespace lunvasso {

struct SvgElement;

// Readers of numeric attributes. Each throws an error that names the file, the line and the
// attribute when that is malformed.

double readLength(const SvgElement& element, std::string_view attribute, double absent = 0);
/// None are negative; "none" is an empty list.
std::vector<double> readLengths(const SvgElement& element, std::string_view attribute);
/// A number, or a percentage of 1.
double readShare(const SvgElement& element, std::string_view attribute, double absent);
Matrix readTransform(const SvgElement& element, std::string_view attribute);
/// The contours of a path or a basic shape; none for any other element.
Contours readContours(const SvgElement& element);

} // namespace lunvasso
