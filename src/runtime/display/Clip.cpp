/*
 * Plays a timeline: entering a frame puts its children in place and then performs its actions,
 * which may jump, show, hide or call other clips. Frames are entered by the constructor, by a
 * jump, or by advance() for clips that collectPlaying has marked. A clip without a timeline has
 * one frame and never enters another, so enter() can count on a timeline.
 */
#include "runtime/display/Clip.h"

#include "runtime/Runtime.h"
#include "runtime/library/ClipDefinition.h"
#include "runtime/library/Timeline.h"
#include "runtime/machine/RandomSource.h"

#include <stdexcept>
#include <typeinfo>

namespace lunvasso {

Clip::Clip() : frame_(1) {}

Clip::Clip(std::string_view className) : Clip(library().clipClass(className)) {}

Clip::Clip(const ClipClass& clipClass) : timeline_(std::make_unique<Timeline>(*this, clipClass))
{
    clipClass.definition->deafness.applyTo(*this);
    // frame_ is still 0 here. The clip has no parent yet, and a derived class has not begun its
    // own constructor, which is why perform() and call() pass over some actions.
    enter(1);
}

// Defined here, where Timeline is a complete type, as unique_ptr needs to delete it.
Clip::~Clip() = default;

std::string_view Clip::className() const
{
    return timeline_ ? std::string_view(timeline_->clipClass().name) : "Clip";
}

std::string Clip::origin() const
{
    const std::string name(className());
    return timeline_ ? timeline_->definition().origin + ": " + name : name;
}

int Clip::frameCount() const
{
    return timeline_ ? timeline_->definition().frameCount : 1;
}

bool Clip::hasLabel(std::string_view label) const
{
    return timeline_ && timeline_->definition().labels.contains(label);
}

int Clip::frameOf(std::string_view label) const
{
    if (timeline_) {
        const auto& labels = timeline_->definition().labels;
        if (const auto found = labels.find(label); found != labels.end())
            return found->second;
    }
    throw std::runtime_error(origin() + " has no label \"" + std::string(label) + '"');
}

const Motion& Clip::motion(std::string_view name) const
{
    if (timeline_) {
        const auto& motions = timeline_->definition().motions;
        if (const auto found = motions.find(name); found != motions.end())
            return found->second;
    }
    throw std::runtime_error(origin() + " has no motion \"" + std::string(name) + '"');
}

void Clip::defineOperation(std::string name, std::function<void()> operation)
{
    // Names are not checked for duplicates; call() runs the first match.
    operations_.emplace_back(std::move(name), std::move(operation));
}

void Clip::collectPlaying(std::vector<std::shared_ptr<Clip>>& clips)
{
    if (playing_ && frameCount() > 1) {
        // Marking is separate from advancing, so that actions run by one clip can still hold or
        // move another that is already collected.
        dueToAdvance_ = true;
        clips.push_back(std::static_pointer_cast<Clip>(shared_from_this()));
    }
    Container::collectPlaying(clips);
}

void Clip::play()
{
    playing_ = true;
    wake();
}

void Clip::jump(int frame, bool playing)
{
    playing ? play() : hold();
    // Cleared even if the frame stays the same. A collected clip that is sent from frame 3 to 7
    // shows 7 in this frame and moves to 8 in the next.
    dueToAdvance_ = false;
    frame = std::clamp(frame, 1, frameCount());
    if (frame != frame_)
        enter(frame);
}

void Clip::advance()
{
    // Wraps after the last frame: of 10 frames, 4 leads to 5 and 10 to 1.
    if (playing_ && dueToAdvance_)
        enter(frame_ % frameCount() + 1);
}

void Clip::enter(int frame)
{
    const Runtime::Dispatch dispatch;
    // Set before the actions run, so one that holds the clip on this very frame finds it there and
    // does not enter it again.
    frame_ = frame;
    timeline_->show(frame);
    const auto [first, last] = timeline_->definition().actions.equal_range(frame);
    for (auto action = first; action != last; ++action)
        perform(action->second);
}

void Clip::perform(const FrameAction& action)
{
    using Verb = FrameAction::Verb;
    // A path that climbs to the parent leads nowhere while the clip is being made, so the action
    // is dropped rather than failing.
    if (action.target.starts_with("..") && !parent())
        return;
    // Looked up only by the verbs that need a clip; Show and Hide accept any kind of child.
    const auto clip = [&]() -> Clip& {
        return action.target.empty() ? *this : child<Clip>(action.target);
    };
    switch (action.verb) {
    case Verb::Hold:
    case Verb::Play:
        // The target works out the destination, so labels and the current frame are its own, not
        // those of the clip whose timeline is acting.
        clip().jump(clip().destinationOf(action), action.verb == Verb::Play);
        break;
    case Verb::Show:
    case Verb::Hide:
        (action.target.empty() ? *this : child(action.target))
            .setVisible(action.verb == Verb::Show);
        break;
    case Verb::Sound:
        runtime().soundCue.send(action.name);
        break;
    case Verb::Call:
        clip().call(action.name);
        break;
    }
}

int Clip::destinationOf(const FrameAction& action) const
{
    // A label wins over numbers. Frames 5 to 9 draw one at random, 5 alone means 5, and 0 with no
    // range means the frame the clip stands on.
    if (!action.name.empty())
        return frameOf(action.name);
    if (action.lastFrame > action.frame)
        return machine().random.between(action.frame, action.lastFrame);
    return action.frame > 0 ? action.frame : frame_;
}

void Clip::call(const std::string& operation)
{
    // No code stands behind a plain clip, which is what every clip is while it is being made.
    if (typeid(*this) == typeid(Clip))
        return;
    for (const auto& [name, function] : operations_) {
        if (name == operation)
            return function();
    }
    throw std::runtime_error(origin() + " has no operation \"" + operation + '"');
}

} // namespace lunvasso
