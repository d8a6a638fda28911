/*
 * Closes the title through the scene, either from the tap handler or from play_loop, which
 * compares the run-time clock with the moment noted in _open.
 */
#include "dialogs/notices/TitlePop.h"

#include "dialogs/DialogHost.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Clock.h"

namespace lunvasso {

TitlePop::TitlePop(Main& root, DialogHost& host)
    : PopUp("TitlePop", root, host, 0, 1.5, FADE_TYPE_CLOSE)
{
}

void TitlePop::_init()
{
    onTapAnywhere([this] { scene.closePopUp(*this); });
    child("privacyLabel").hide();
}

void TitlePop::_open()
{
    PopUp::_open();
    openedAt_ = machine().clock.elapsedMs();
}

void TitlePop::play_loop()
{
    PopUp::play_loop();
    if (timedOut_ || stat() != STAT_OPENED || machine().clock.elapsedMs() < openedAt_ + SHOWN_MS)
        return;
    // Set first, so that later frames do not ask for the closing again.
    timedOut_ = true;
    scene.closePopUp(*this);
}

} // namespace lunvasso
