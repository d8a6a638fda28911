/*
 * Adds the drawing to the base window's rules. Once the base has agreed to open, activate selects
 * the layout and runs its animations; a refusal changes nothing here. A tap closes through the
 * base first, then halts the animations and plays the click sound.
 */
#include "ads/surfaces/InterAdMC.h"

#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"

namespace lunvasso {
namespace {

constexpr int plainLayout = 1;
constexpr int idleLayout = 2;

} // namespace

InterAdMC::InterAdMC(Main& root, AdManager& ads, const std::string& url)
    : BaseInterAdMC("InterAdMC", root, ads, url)
{
}

bool InterAdMC::_start()
{
    if (!BaseInterAdMC::_start())
        return false;
    activate(plainLayout);
    return true;
}

bool InterAdMC::_start_houchi()
{
    if (!BaseInterAdMC::_start_houchi())
        return false;
    activate(idleLayout);
    return true;
}

void InterAdMC::_stop()
{
    BaseInterAdMC::_stop();
    stat = STAT_DEACTIVE;
}

void InterAdMC::_tap()
{
    BaseInterAdMC::_tap();
    _close_btn();
}

void InterAdMC::_close_btn()
{
    for (Clip* animation : animations())
        animation->hold();
    main.myClickManager->removeEventListener(close_btn);
    main.soundMaster->playSE(SoundMaster::SE_Click);
}

void InterAdMC::activate(int layoutFrame)
{
    // Set before the animations are looked up, since eco_mc may be absent from a layout.
    holdAt(layoutFrame);
    for (Clip* animation : animations())
        animation->playFrom(2);
    // Reset by _stop, which the base's _tap also reaches through the virtual call.
    stat = STAT_ACTIVE;
}

std::vector<Clip*> InterAdMC::animations() const
{
    std::vector<Clip*> clips{&child<Clip>("haikei")};
    if (Clip* idleAnimation = findChild<Clip>("eco_mc"))
        clips.push_back(idleAnimation);
    return clips;
}

} // namespace lunvasso
