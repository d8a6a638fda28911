/*
 * Turns pointer positions into events, and the display tree into a draw list for a screen. press,
 * move and release go through pointAt, which finds the target, stores the new hover chain and
 * sends the roll events before the caller sends its own. hovered_ and pressed_ are weak
 * references, so an object destroyed between two calls just drops out.
 */
#include "runtime/display/Stage.h"

#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"

#include <utility>

namespace lunvasso {

namespace {

using Objects = std::vector<std::weak_ptr<DisplayObject>>;

/// Tells each of the objects that is not among the others.
void sendToMissing(const Objects& objects, const Objects& others, const PointerEvent& event)
{
    for (const auto& entry : objects) {
        const auto object = entry.lock();
        // Expired entries among the others lock to null and match no live object.
        const auto isSame = [&](const auto& other) { return other.lock() == object; };
        if (object && std::none_of(others.begin(), others.end(), isSame))
            object->dispatch(event);
    }
}

} // namespace

Matrix Stage::fitTo(Size screen)
{
    // The smaller ratio keeps the whole stage on screen: 1280 by 1120 gives min(2, 1) = 1, and
    // half of the spare 640 pixels shifts it right by 320.
    const double scale = std::min(screen.width / size.width, screen.height / size.height);
    const Point margin{screen.width - size.width * scale, screen.height - size.height * scale};
    return Matrix::translation(margin * 0.5) * Matrix::scaling(scale);
}

Rect Stage::visibleArea(Size screen)
{
    const Matrix toStage = fitTo(screen).inverse().value_or(Matrix{});
    return toStage.map(Rect{0, 0, screen.width, screen.height}).intersected(reach);
}

DisplayObject& Stage::targetAt(Point point)
{
    const Pick hit = pickContent(point, point);
    return hit.target ? *hit.target : *this;
}

std::shared_ptr<DisplayObject> Stage::pointAt(Point point)
{
    pointer_ = point;
    auto target = targetAt(point).shared_from_this();
    Objects under;
    for (DisplayObject* object = target.get(); object; object = object->parent())
        under.push_back(object->weak_from_this());

    const Objects before = std::exchange(hovered_, under);
    // An ancestor of both targets is in both lists and hears nothing. Roll-outs go from the
    // innermost object outwards; roll-overs, after the reversal, from the outermost inwards.
    sendToMissing(before, under, {PointerEvent::rollOut, point, false});
    std::reverse(under.begin(), under.end());
    sendToMissing(under, before, {PointerEvent::rollOver, point, false});
    return target;
}

void Stage::press(Point point)
{
    const Runtime::Dispatch dispatch;
    const auto target = pointAt(point);
    pressed_ = target;
    target->dispatch({PointerEvent::press, point});
}

void Stage::move(Point point)
{
    const Runtime::Dispatch dispatch;
    pointAt(point)->dispatch({PointerEvent::move, point});
}

void Stage::release(Point point)
{
    const Runtime::Dispatch dispatch;
    const auto target = pointAt(point);
    // Cleared before the release is sent. A pressed object that has died locks to null, which is
    // never the target, so there is no click.
    const bool clicked = std::exchange(pressed_, {}).lock() == target;
    target->dispatch({PointerEvent::release, point});
    if (clicked)
        target->dispatch({PointerEvent::click, point});
}

void Stage::cancelPress()
{
    const Runtime::Dispatch dispatch;
    // Held strongly, since a roll-out listener may drop the object before its release is sent.
    const auto target = targetAt(pointer_).shared_from_this();
    pressed_.reset();
    sendToMissing(std::exchange(hovered_, {}), {}, {PointerEvent::rollOut, pointer_, false});
    target->dispatch({PointerEvent::release, pointer_});
}

void Stage::advanceClips()
{
    const Runtime::Dispatch dispatch;
    std::vector<std::shared_ptr<Clip>> playing;
    // Advancing a clip may change the tree, so the clips are collected first and kept alive; one
    // that has left the stage by its turn is skipped.
    collectPlaying(playing);
    for (const auto& clip : playing) {
        if (clip->isBelow(*this))
            clip->advance();
    }
}

void Stage::record(DrawList& list, Size screen) const
{
    list.clear();
    paintContent({list, fitTo(screen), {}, quality_ == Quality::Low});
}

} // namespace lunvasso
