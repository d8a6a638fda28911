#pragma once

#include "runtime/library/Library.h"
#include "runtime/library/Motion.h"

#include <variant>

/// What a clip file says of one clip, checked and ready to be played. Shared by all its instances.
namespace lunvasso {

struct FrameAction {
    enum class Verb { Hold, Play, Show, Hide, Sound, Call };

    Verb verb = Verb::Hold;
    std::string target; ///< A path from the clip; empty for the clip itself.
    std::string name;   ///< A label, a sound or an operation.
    int frame = 0;      ///< 0 for where the target stands.
    int lastFrame = 0;  ///< Above `frame`, the end of a range to draw from.
};

struct Deafness {
    bool self = false;
    bool children = false;

    void applyTo(DisplayObject& object) const;
};

/// A drawing, whose part may change from frame to frame.
struct ArtContent {
    struct Part {
        int frame = 1;
        std::string id;
    };

    std::string source;
    std::vector<Part> parts;

    const std::string& partAt(int frame) const;
};

struct ClipContent {
    enum class Timing { Free, Held, Synced };

    ClipClass clipClass;
    Timing timing = Timing::Free;
    int frame = 0; ///< Where it starts or is held; 0 leaves that to the clip.
};

struct ColorTracks {
    Track alpha{1};
    Track light{0};
    Track tintAmount{0};
    Color tint = 0;

    bool tintVaries() const { return light.varies() || tintAmount.varies(); }
    double alphaAt(int frame) const { return std::clamp(alpha.at(frame), 0.0, 1.0); }
    ColorTransform at(int frame) const;
};

/// One child of a clip, over the whole timeline.
struct Placement {
    struct Span {
        int first = 1;
        int last = 1;
    };

    std::string origin; ///< File and line.
    std::string name;
    /// A picture is a shape, an image or the text that a field starts with. All instances share it,
    /// and so its pixels.
    std::variant<ArtContent, ClipContent, std::shared_ptr<const Picture>> content;
    std::vector<Span> spans;
    int loop = 0; ///< The period of its key frames; 0 when they do not repeat.
    TransformTracks transform;
    ColorTracks color;
    bool hidden = false;
    Deafness deafness;
    std::string costume;
    std::optional<std::size_t> mask; ///< The index of a sibling.

    /// The span that holds the frame; null when the child does not exist then.
    const Span* spanAt(int frame) const;
    /// Whether its object, once there, looks and lies the same on every frame of its span.
    bool isStill() const;
    int keyFrameAt(int frame) const { return loop > 0 ? (frame - 1) % loop + 1 : frame; }
};

struct ClipDefinition {
    std::string origin; ///< File and line.
    std::string kind;
    int frameCount = 1;
    Deafness deafness;
    std::vector<Placement> placements; ///< Bottom first.
    std::map<std::string, int, std::less<>> labels;
    std::multimap<int, FrameAction> actions;
    std::map<std::string, Motion, std::less<>> motions;
};

} // namespace lunvasso
