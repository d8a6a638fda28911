/*
 * Measures, paints and hit-tests the one picture that a leaf shows. Each method also handles
 * having no picture: the bounds are those of an empty rectangle, nothing is painted and no press
 * lands.
 */
#include "runtime/display/Artwork.h"

namespace lunvasso {

Rect Artwork::boundsUnder(const Matrix& matrix) const
{
    return matrix.map(picture_ ? picture_->bounds() : Rect{});
}

bool Artwork::contains(Point local) const
{
    // The picture's own test runs only for points within its bounds.
    return picture_ && picture_->bounds().contains(local) && picture_->contains(local);
}

void Artwork::paintContent(const Brush& brush) const
{
    if (picture_ && !picture_->bounds().isEmpty())
        brush.list.push_back({picture_, brush.matrix, brush.color});
}

DisplayObject::Pick Artwork::pickContent(Point local, Point /*stagePoint*/)
{
    if (isDeaf() || !contains(local))
        return {};
    if (hasListeners())
        return {Pick::Kind::Target, this};
    // A picture exists here, since contains() has passed. The kind tells the caller whether an
    // image or other art was hit, without naming this leaf as the target.
    return {picture_->kind() == Picture::Kind::Image ? Pick::Kind::Bitmap : Pick::Kind::Art};
}

} // namespace lunvasso
