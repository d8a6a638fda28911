/*
 * Answers what a placement shows on a given frame (the part of a drawing, the colours, the span)
 * and passes deafness on to display objects.
 */
#include "runtime/library/ClipDefinition.h"

namespace lunvasso {

void Deafness::applyTo(DisplayObject& object) const
{
    if (self)
        object.setDeaf(true);
    if (auto* container = children ? dynamic_cast<Container*>(&object) : nullptr)
        container->setChildrenDeaf(true);
}

const std::string& ArtContent::partAt(int frame) const
{
    // The search starts at the second part, so there must be at least one, and frames before the
    // first key get the first part. With keys at 1, 5 and 9, frame 6 finds 9 and steps back to 5.
    const auto next = std::find_if(parts.begin() + 1, parts.end(),
                                   [&](const Part& part) { return part.frame > frame; });
    return (next - 1)->id;
}

ColorTransform ColorTracks::at(int frame) const
{
    ColorTransform color = ColorTransform::lightness(std::clamp(light.at(frame), -1.0, 1.0)) *
                           ColorTransform::tint(tint, std::clamp(tintAmount.at(frame), 0.0, 1.0));
    color.alpha = alphaAt(frame);
    return color;
}

const Placement::Span* Placement::spanAt(int frame) const
{
    for (const Span& span : spans) {
        if (frame >= span.first && frame <= span.last)
            return &span;
    }
    return nullptr;
}

bool Placement::isStill() const
{
    const auto* art = std::get_if<ArtContent>(&content);
    const auto* clip = std::get_if<ClipContent>(&content);
    // Only a synced clip counts as changing with the frame; a free or held one is still, whatever
    // plays inside it.
    return !transform.varies() && !color.tintVaries() && !color.alpha.varies() &&
           (!art || art->parts.size() == 1) &&
           (!clip || clip->timing != ClipContent::Timing::Synced);
}

} // namespace lunvasso
