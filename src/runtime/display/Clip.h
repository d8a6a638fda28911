#pragma once

#include "runtime/display/Container.h"

namespace lunvasso {

struct ClipClass;
struct FrameAction;
struct Motion;
class Timeline;

/// A container whose children come, go and move on a timeline from the art library. While it is on
/// the stage and playing, hidden or not, it advances one frame per frame.
///
/// A class that gives behaviour to a layout derives from Clip and names the layout to this
/// constructor; its own constructor then finds frame 1 in place and that frame's actions done. Its
/// parent, name and place come only afterwards.
class Clip : public Container {
public:
    /// One frame and no children.
    Clip();
    /// Throws if the library has no such class.
    explicit Clip(std::string_view className);
    explicit Clip(const ClipClass& clipClass);
    ~Clip() override;

    std::string_view className() const override;

    int frame() const { return frame_; }
    int frameCount() const;
    bool hasLabel(std::string_view label) const;
    /// Throws if there is no such label.
    int frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    // A jump puts the frame's children in place and runs its actions before it returns, unless the
    // clip stands on that frame already. A number past either end means that end.

    void playFrom(int frame) { jump(frame, true); }
    void playFrom(std::string_view label) { jump(frameOf(label), true); }
    void holdAt(int frame) { jump(frame, false); }
    void holdAt(std::string_view label) { jump(frameOf(label), false); }
    void play();
    void hold() { playing_ = false; }

    /// The motion of that name that the clip's class declares. Throws if there is none.
    const Motion& motion(std::string_view name) const;

protected:
    /// Lets the timeline, or those of its descendants, `call` an operation by name.
    void defineOperation(std::string name, std::function<void()> operation);

    std::string origin() const override;
    void collectPlaying(std::vector<std::shared_ptr<Clip>>& clips) override;

private:
    friend class Stage;

    void jump(int frame, bool playing);
    void advance();
    void enter(int frame);
    void perform(const FrameAction& action);
    int destinationOf(const FrameAction& action) const;
    void call(const std::string& operation);

    std::unique_ptr<Timeline> timeline_;
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
    int frame_ = 0;
    bool playing_ = true;
    bool dueToAdvance_ = false; ///< Cleared by a jump, whose frame is then seen for one frame.
};

} // namespace lunvasso
