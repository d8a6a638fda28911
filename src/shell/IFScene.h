#pragma once

#include <string_view>

namespace lunvasso {

/// What the scene controller asks of a scene. A scene is a Clip that implements this and is bound
/// to its class in the art library. Its constructor builds all its content, and it does nothing on
/// its own until it is started.
class IFScene {
public:
    virtual ~IFScene() = default;

    /// Becomes live: subscribes play_loop to the frames and registers its input.
    virtual void _start() = 0;
    virtual void play_loop() = 0;
    /// A switch away was requested: stops, though it is drawn for a few frames more. A scene that
    /// was built but never started gets this too.
    virtual void _remove() = 0;
    /// About to leave the display tree for good.
    virtual void _delete() {}
    /// Goes to standby.
    virtual void _taiki() {}
    /// Returns from standby.
    virtual void _fukki() {}
    /// The application is suspended.
    virtual void _chudan() {}
    /// The application is resumed.
    virtual void _active() {}
};

/// The scenes' classes in the art library. Scenes ask for each other by these.
namespace SceneClass {
inline constexpr std::string_view title = "TitleScene";
inline constexpr std::string_view movie = "MovieScene";
inline constexpr std::string_view ending = "EndingScene";
} // namespace SceneClass

} // namespace lunvasso
