#pragma once

#include "runtime/display/Picture.h"

namespace lunvasso {

/// What the display tree needs of the renderer while the game runs. Only encodePng makes pixels.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The element `part` of the package's SVG file `file` (all of it for ""), under the costume in
    /// the SVG file `costume` (none for ""). Throws an error that names what is missing or
    /// malformed. Each call may load anew: the art library keeps the results.
    virtual std::shared_ptr<const Drawing>
    loadDrawing(const std::string& file, const std::string& part, const std::string& costume) = 0;
    /// The size of the text as written, before any shrinking, whatever the screen's scale.
    virtual Size measure(const TextBlock& text) = 0;
    /// The bytes of a PNG file, one pixel to the unit.
    virtual std::string encodePng(const Image& image) = 0;
};

} // namespace lunvasso
