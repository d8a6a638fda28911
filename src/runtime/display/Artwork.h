#pragma once

#include "runtime/display/DisplayObject.h"

namespace lunvasso {

/// A leaf of the display tree: it shows one picture, or none. A press on it is a press on the
/// container around it, unless something listens to the leaf itself.
class Artwork : public DisplayObject {
public:
    explicit Artwork(std::shared_ptr<const Picture> picture = {}) : picture_(std::move(picture)) {}

    std::string_view className() const override { return "Artwork"; }

protected:
    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }

    Rect boundsUnder(const Matrix& matrix) const override;
    bool contains(Point local) const override;
    void paintContent(const Brush& brush) const override;
    Pick pickContent(Point local, Point stagePoint) override;

private:
    friend class Timeline;

    std::shared_ptr<const Picture> picture_;
};

} // namespace lunvasso
