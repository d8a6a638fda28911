#pragma once

#include "runtime/library/ClipDefinition.h"
#include "runtime/library/Element.h"

namespace lunvasso {

/// Reads a <clip> or <bitmap> element; the classes that it uses come from the library.
std::shared_ptr<const ClipDefinition> readClip(Element& element, Library& library);

} // namespace lunvasso
