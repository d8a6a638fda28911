#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

class DialogHost;
class Main;

/// The base of every dialog. It opens and closes over a number of frames, perhaps fading, reports
/// the end of each to the scene, and waits hidden beside the stage in between. A layout that has
/// the labels FRAME_OPEN and FRAME_CLOSE is played from them.
///
/// A dialog overrides only the hooks in which it has work of its own, and calls the base's there.
class PopUp : public Clip {
public:
    enum Stat { STAT_CLOSED = 0, STAT_OPENING = 1, STAT_OPENED = 2, STAT_CLOSING = 3 };
    enum FadeType {
        FADE_TYPE_ALL = 0,
        FADE_TYPE_OPEN = 1,
        FADE_TYPE_CLOSE = 2,
        FADE_TYPE_CANCEL = 3 ///< No fade.
    };

    static constexpr double PARKED_X = 5000;

    PopUp(std::string_view layout, Main& root, DialogHost& host, double openSeconds = 1,
          double closeSeconds = 1, FadeType fade = FADE_TYPE_ALL, int restX = 0, int restY = 0);

    /// Registers the buttons, once the scene owns the dialog.
    virtual void _init() {}
    /// Drops the registrations of the dialog and of everything in it.
    virtual void _remove();
    /// Starts an opening, whatever the state.
    virtual void _open();
    virtual void _close();
    /// Once a frame, open or not.
    virtual void play_loop();
    bool _isActive() const { return stat_ == STAT_OPENING || stat_ == STAT_OPENED; }
    /// Another dialog has come in front.
    virtual void toHaimen() {}
    /// It is the frontmost again.
    virtual void toSaizenmen() {}

    Stat stat() const { return stat_; }

protected:
    // Both end by telling the scene.

    virtual void call_opened();
    virtual void call_closed();

    /// A tap on the button runs the action, but only while the dialog is opened.
    void onTap(DisplayObject& button, std::function<void()> action);
    /// As onTap, for the whole dialog, which does not darken under the finger.
    void onTapAnywhere(std::function<void()> action);
    /// A tap on the button dismisses the dialog.
    void closeOnTap(DisplayObject& button);
    /// The sound, and the scene closes the dialog.
    void closeWithSE(std::string_view id);
    /// The player sends the dialog away: it closes with a click.
    virtual void dismiss();
    /// Dismisses the dialog now or, if an interstitial is due, when that has closed. The source is
    /// one of AdManager::Source.
    void dismissAfterInterstitial(int source);
    void playSE(std::string_view id) const;

    Main& main;
    DialogHost& scene;

private:
    void onIntersitalClose() { dismiss(); }
    std::optional<double> stepFade(double seconds);
    void playLabel(std::string_view label);
    bool fadesIn() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_OPEN; }
    bool fadesOut() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_CLOSE; }

    const double openSec;
    const double closeSec;
    const FadeType fadeType;
    const int stdPosX; ///< Where it stands while it is not parked.
    const int stdPosY;
    Stat stat_ = STAT_CLOSED;
    int fadeCnt = 0;
};

} // namespace lunvasso
