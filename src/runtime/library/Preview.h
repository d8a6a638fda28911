#pragma once

#include "runtime/display/Picture.h"

namespace lunvasso {

class Library;
struct ClipClass;

/// The pictures that a clip of the class shows over its life, as far as its clip file tells, taken
/// through the matrix. No clip is made for it, so no code runs and no random number is drawn.
DrawList previewOf(const ClipClass& clipClass, const Matrix& matrix, Library& library);

} // namespace lunvasso
