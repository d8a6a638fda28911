#pragma once

#include <memory>

namespace lunvasso {

class Main;
struct Nex8Tracking;

/// The root's dealings with the device: setting up the stage, suspending, resuming and exiting.
class MainShori {
public:
    /// After this long away the player comes back to a fresh game scene.
    static constexpr int longAbsenceSeconds = 900;

    explicit MainShori(Main& root);
    ~MainShori();

    void _constract();
    void _chudan();
    void _active(int limitSeconds = longAbsenceSeconds);
    void _exit();

    std::unique_ptr<Nex8Tracking> tracking; ///< On iOS, until the install is registered.

    // For a video that an outside network plays by itself, which suspends the application.

    bool isPlayingVideo = false;
    bool fukkiVideo = false;   ///< It has ended: the next resume restores the two rules below.
    bool chudanFukkiOn = true; ///< The interstitial window's rules from before the video.
    bool houchiOn = true;

private:
    void storeTime();
    bool hasBeenAway(int seconds) const;
    void startAfresh();
    void carryOn();
    void resumeAds();

    Main& main;
};

} // namespace lunvasso
