/*
 * Takes a dialog through closed, opening, opened and closing. _open and _close only set the state
 * and the starting look; play_loop then counts steps in fadeCnt and, when the time is up, hands
 * over to call_opened or call_closed, which settle the dialog and tell the scene. Taps are checked
 * against the same state, so a button registered once reacts only between the two fades.
 */
#include "dialogs/PopUp.h"

#include "ads/AdManager.h"
#include "dialogs/DialogHost.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

PopUp::PopUp(std::string_view layout, Main& root, DialogHost& host, double openSeconds,
             double closeSeconds, FadeType fade, int restX, int restY)
    : Clip(layout), main(root), scene(host), openSec(openSeconds), closeSec(closeSeconds),
      fadeType(fade), stdPosX(restX), stdPosY(restY)
{
    hide();
    setX(PARKED_X);
}

void PopUp::_remove()
{
    main.myClickManager->removeEventListenerAll(*this);
    main.myClickManager->removeEventListener(*this);
}

void PopUp::_open()
{
    setX(stdPosX);
    setY(stdPosY);
    stat_ = STAT_OPENING;
    fadeCnt = 0;
    show();
    setAlpha(fadesIn() ? 0 : 1);
    playLabel("FRAME_OPEN");
}

void PopUp::_close()
{
    stat_ = STAT_CLOSING;
    setAlpha(1);
    playLabel("FRAME_CLOSE");
}

void PopUp::play_loop()
{
    if (stat_ == STAT_OPENING) {
        if (const auto progress = stepFade(openSec); !progress)
            call_opened();
        else if (fadesIn())
            setAlpha(*progress);
    }
    // Not an else: a dialog that is sent away from within call_opened takes its first closing step
    // in the same frame.
    if (stat_ == STAT_CLOSING) {
        if (const auto progress = stepFade(closeSec); !progress)
            call_closed();
        else if (fadesOut())
            setAlpha(1 - *progress);
    }
}

/// Counts a step and answers how far the fade has come, 0 to 1; nothing on the step that ends it.
std::optional<double> PopUp::stepFade(double seconds)
{
    // Half a second at 30 frames a second makes 15 steps: fourteen calls answer 1/15 to 14/15, and
    // the fifteenth ends the fade. A duration of 0 ends on the first call.
    const double steps = seconds * main.fps;
    if (++fadeCnt < steps)
        return fadeCnt / steps;
    // The closing counts in the same field and _close does not reset it, so the opening must leave
    // it at 0.
    fadeCnt = 0;
    return std::nullopt;
}

void PopUp::playLabel(std::string_view label)
{
    if (hasLabel(label))
        playFrom(label);
}

void PopUp::call_opened()
{
    stat_ = STAT_OPENED;
    setAlpha(1);
    scene.call_popupOpened(*this);
}

void PopUp::call_closed()
{
    setX(PARKED_X);
    stat_ = STAT_CLOSED;
    setAlpha(1);
    hide();
    // Told last, so that nothing here overwrites the new state if the scene opens the dialog again
    // from this call.
    scene.call_popupClosed(*this);
}

void PopUp::onTap(DisplayObject& button, std::function<void()> action)
{
    main.myClickManager->addEventListener(button, [this, action = std::move(action)] {
        if (stat_ == STAT_OPENED)
            action();
    });
}

void PopUp::onTapAnywhere(std::function<void()> action)
{
    onTap(*this, std::move(action));
    main.myClickManager->setDownMeido(*this, 0);
}

void PopUp::closeOnTap(DisplayObject& button)
{
    onTap(button, [this] { dismiss(); });
}

void PopUp::closeWithSE(std::string_view id)
{
    playSE(id);
    scene.closePopUp(*this);
}

void PopUp::dismiss()
{
    closeWithSE(SoundMaster::SE_Click);
}

void PopUp::dismissAfterInterstitial(int source)
{
    // A false answer means that no interstitial will call back, so the dialog goes at once.
    if (!main.adManager->UIShowInterAds({*this, [this] { onIntersitalClose(); }}, source))
        dismiss();
}

void PopUp::playSE(std::string_view id) const
{
    main.soundMaster->playSE(id);
}

} // namespace lunvasso
