/*
 * Brings a clip's children into line with one frame of its definition. show() goes through the
 * placements in order, each with a slot of the same index: bringIn() makes an object when a span
 * begins, animate() updates it, and it is removed when no span covers the frame. A slot remembers
 * its last span so that still objects can be skipped. Masks are linked after the loop, once the
 * whole cast is known.
 */
#include "runtime/library/Timeline.h"

#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

#include <stdexcept>
#include <utility>

namespace lunvasso {

namespace {

std::shared_ptr<Clip> makeClip(const ClipContent& content, const std::string& costume)
{
    // A copy, because the definition is shared and must not take on this placement's costume.
    ClipClass dressed = content.clipClass;
    if (dressed.costume.empty())
        dressed.costume = costume;
    auto clip = library().make(dressed);
    // Synced clips are left alone here, since animate() sets their frame. A Free clip with frame 0
    // stays as it was made.
    if (content.timing == ClipContent::Timing::Held)
        clip->holdAt(content.frame);
    else if (content.timing == ClipContent::Timing::Free && content.frame > 0)
        clip->playFrom(content.frame);
    return clip;
}

std::shared_ptr<Artwork> makeLeaf(const std::shared_ptr<const Picture>& picture)
{
    if (picture->kind() == Picture::Kind::Text)
        return std::make_shared<TextField>(std::static_pointer_cast<const TextBlock>(picture));
    if (picture->kind() == Picture::Kind::Image)
        return std::make_shared<Bitmap>(std::static_pointer_cast<const Image>(picture));
    return std::make_shared<Artwork>(picture);
}

} // namespace

// slots_ is sized through definition(), which reads class_, so class_ must stay declared before
// slots_.
Timeline::Timeline(Container& clip, ClipClass clipClass)
    : clip_(clip), class_(std::move(clipClass)), slots_(definition().placements.size())
{
}

void Timeline::show(int frame)
{
    bool castChanged = false;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        // Most of a figure stays within its span, much of it still, and looking up its placement's
        // spans and tracks is dear.
        const bool inSpan = slot.object && frame >= slot.span.first && frame <= slot.span.last;
        if (inSpan && slot.still)
            continue;
        const Placement& placement = definition().placements[index];
        const Placement::Span* span = inSpan ? &slot.span : placement.spanAt(frame);
        if (!span) {
            if (slot.object) {
                // The exchange empties the slot first, and the temporary keeps the object alive
                // until removeChild() returns. The part is forgotten too, so a new object gets its
                // drawing set afresh.
                clip_.removeChild(*std::exchange(slot, {}).object);
                castChanged = true;
            }
            continue;
        }
        if (!slot.object) {
            bringIn(index, frame);
            castChanged = true;
        }
        animate(placement, slot, frame);
        slot.span = *span;
        // Set after animate(), so even a still placement has been animated once before it is
        // skipped.
        slot.still = placement.isStill();
    }
    if (castChanged)
        linkMasks();
}

void Timeline::bringIn(std::size_t index, int frame)
{
    const Placement& placement = definition().placements[index];
    auto object = make(placement);
    object->setName(placement.name);
    // animate() leaves an object's place alone while this is set.
    object->placedByCode_ = false;
    // Needed even for a fixed placement, as animate() places only those whose transform varies.
    object->place(placement.transform.at(placement.keyFrameAt(frame)));
    // Multiplied with the colour the object already has, so one set during its making is not lost.
    object->setColorTransform(placement.color.at(placement.keyFrameAt(frame)) *
                              object->colorTransform());
    if (placement.hidden)
        object->hide();
    placement.deafness.applyTo(*object);
    clip_.addChildAt(object, depthFor(index));
    slots_[index].object = std::move(object);
}

std::shared_ptr<DisplayObject> Timeline::make(const Placement& placement) const
{
    const auto& content = placement.content;
    if (const auto* clip = std::get_if<ClipContent>(&content))
        return makeClip(*clip, costumeOf(placement));
    if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&content))
        return makeLeaf(*picture);
    // Art starts without a picture; showPart() supplies it from animate().
    return std::make_shared<Artwork>();
}

/// Just above the nearest earlier placement that is there, wherever code may have moved that one.
int Timeline::depthFor(std::size_t index) const
{
    while (index-- > 0) {
        const auto& below = slots_[index].object;
        // An object that code has moved to another parent is passed over. If the nearest one still
        // here is at index 4, the new one goes to 5; with none it goes to the bottom.
        if (below && below->parent() == &clip_)
            return clip_.indexOf(*below) + 1;
    }
    return 0;
}

void Timeline::animate(const Placement& placement, Slot& slot, int frame) const
{
    DisplayObject& object = *slot.object;
    const int keyFrame = placement.keyFrameAt(frame);
    if (!object.placedByCode_ && placement.transform.varies())
        object.place(placement.transform.at(keyFrame));

    // Tint and alpha are apart, so a button that fades in can still darken under the finger.
    const ColorTracks& color = placement.color;
    if (color.tintVaries()) {
        // Setting the colour transform replaces alpha as well, so it is saved and put back. If
        // alpha has its own track, that is applied afterwards and wins.
        const double alpha = object.alpha();
        object.setColorTransform(color.at(keyFrame));
        object.setAlpha(alpha);
    }
    if (color.alpha.varies())
        object.setAlpha(color.alphaAt(keyFrame));

    if (const auto* art = std::get_if<ArtContent>(&placement.content))
        showPart(placement, slot, art->partAt(keyFrame));
    const auto* nested = std::get_if<ClipContent>(&placement.content);
    if (nested && nested->timing == ClipContent::Timing::Synced) {
        auto& clip = static_cast<Clip&>(object);
        // For a span from 11, start frame 3 and a clip of 4 frames, frame 11 shows 3, frame 12
        // shows 4 and frame 13 wraps to 1. Start frames 0 and 1 mean the same.
        const int elapsed = frame - placement.spanAt(frame)->first + std::max(nested->frame - 1, 0);
        clip.holdAt(elapsed % clip.frameCount() + 1);
    }
}

void Timeline::showPart(const Placement& placement, Slot& slot, const std::string& part) const
{
    // Compares addresses, not text, to stay cheap. The pointer is kept after the call, so `part`
    // must refer to a string that outlives the slot's use of it, not a temporary.
    if (std::exchange(slot.part, &part) == &part)
        return;
    const std::string& source = std::get<ArtContent>(placement.content).source;
    try {
        static_cast<Artwork&>(*slot.object)
            .setPicture(library().drawing(source, part, costumeOf(placement)));
    } catch (const std::runtime_error& error) {
        // Adds the placement's origin, so the message tells which placement asked for the drawing.
        throw std::runtime_error(placement.origin + ": " + error.what());
    }
}

void Timeline::linkMasks()
{
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const auto mask = definition().placements[index].mask;
        // If the mask is not there on this frame, its slot is empty and null is passed.
        if (mask && slots_[index].object)
            slots_[index].object->setMask(slots_[*mask].object.get());
    }
}

const std::string& Timeline::costumeOf(const Placement& placement) const
{
    return placement.costume.empty() ? class_.costume : placement.costume;
}

} // namespace lunvasso
