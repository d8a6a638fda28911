#pragma once

#include "runtime/display/Artwork.h"

namespace lunvasso {

/// Shows an image, always smoothed, with its top left corner at the origin. It never keeps a press
/// from an object under it.
class Bitmap : public Artwork {
public:
    explicit Bitmap(ImagePtr image = {}) : Artwork(std::move(image)) {}

    std::string_view className() const override { return "Bitmap"; }

    ImagePtr image() const { return std::static_pointer_cast<const Image>(picture()); }
    void setImage(ImagePtr image) { setPicture(std::move(image)); }
    /// Moves the bitmap so that its centre lies on a point of its parent.
    void centreOn(Point point) { setPosition(point - Point{width() / 2, height() / 2}); }
};

} // namespace lunvasso
