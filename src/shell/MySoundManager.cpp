/*
 * Holds the effects and the background tracks in two tables by id and forwards each call to the
 * sounds concerned, through tell for one and tellAll for a whole table. The id of the current
 * track is the only playback state kept here; positions, fades and envelopes belong to the sounds.
 * Once per frame followVolumes lets the sounds adjust their volume, and a track whose fade-out is
 * over calls back into stopBGM.
 */
#include "shell/MySoundManager.h"

#include "runtime/Runtime.h"

namespace lunvasso {
namespace {

using Id = MySoundManager::Id;

void add(MySoundManager& player, auto& table, Id id, std::string asset, double startMs, int plays,
         double volume, bool loadNow)
{
    // An empty id is refused because an empty nowBGM_ stands for no track. For a known id
    // try_emplace builds nothing, so no asset is loaded. Volumes are capped, so 3.0 becomes 2.5.
    if (!id.empty())
        table.try_emplace(std::string(id), player, std::move(asset), startMs, plays,
                          std::min(volume, MySoundManager::VOLME_250), loadNow);
}

/// Runs an operation of the sound with that id, if there is one.
void tell(auto& table, Id id, auto operation, auto... arguments)
{
    if (const auto found = table.find(id); found != table.end())
        std::invoke(operation, found->second, arguments...);
}

void tellAll(auto& table, auto operation, auto... arguments)
{
    for (auto& [id, sound] : table)
        std::invoke(operation, sound, arguments...);
}

} // namespace

// The frame callback and the sounds refer to this object, so it must stay at its address.
MySoundManager::MySoundManager()
    : frames_(runtime().everyFrame.subscribe([this] { followVolumes(); }))
{
}

void MySoundManager::addSE(Id id, std::string asset, double startMs, int plays, double volume,
                           bool loadNow)
{
    add(*this, mySoundSEArr, id, std::move(asset), startMs, plays, volume, loadNow);
}

void MySoundManager::addBGM(Id id, std::string asset, double startMs, int plays, double volume,
                            bool loadNow)
{
    add(*this, mySoundBGMArr, id, std::move(asset), startMs, plays, volume, loadNow);
}

void MySoundManager::playFadeBGM(Id id, int fadeMs)
{
    // An unknown id is turned away before stopBGM, so the current track plays on.
    if (id == nowBGM_ || !mySoundBGMArr.contains(id))
        return;
    // Has to come before the assignment, since it stops the track named by nowBGM_ and then clears
    // the name.
    stopBGM();
    nowBGM_ = id;
    tell(mySoundBGMArr, nowBGM_, &MySound::_play, fadeMs);
}

void MySoundManager::stopBGM()
{
    tell(mySoundBGMArr, nowBGM_, &MySound::_stop);
    nowBGM_.clear();
}

void MySoundManager::stopFadeBGM(int fadeMs)
{
    // The track stays current while it fades; its last step calls stopBGM.
    tell(mySoundBGMArr, nowBGM_, &MySound::_stop_fade, fadeMs);
}

void MySoundManager::chudanBGM()
{
    // nowBGM_ is kept, because rePlayBGM finds the paused track by it.
    tell(mySoundBGMArr, nowBGM_, &MySound::_chudan);
}

void MySoundManager::rePlayBGM()
{
    tell(mySoundBGMArr, nowBGM_, &MySound::_rePlay);
}

void MySoundManager::volOffBGM()
{
    // Reaches tracks that are not playing as well, so one started later begins silent.
    tellAll(mySoundBGMArr, &MySound::setMuted, true);
}

void MySoundManager::volOnBGM()
{
    tellAll(mySoundBGMArr, &MySound::setMuted, false);
}

void MySoundManager::playSE(Id id)
{
    tell(mySoundSEArr, id, &MySound::_play, 0);
}

void MySoundManager::stopSE(Id id)
{
    tell(mySoundSEArr, id, &MySound::_stop);
}

void MySoundManager::stopSEAll()
{
    tellAll(mySoundSEArr, &MySound::_stop);
}

void MySoundManager::chudanSEAll()
{
    for (auto& [id, effect] : mySoundSEArr) {
        // Pausing marks a sound for resumption even if it is silent. Without this test,
        // rePlaySEAll would start effects that were not playing.
        if (effect.playFlg())
            effect._chudan();
    }
}

void MySoundManager::rePlaySEAll()
{
    tellAll(mySoundSEArr, &MySound::_rePlay);
}

void MySoundManager::volOffSE()
{
    tellAll(mySoundSEArr, &MySound::setMuted, true);
}

void MySoundManager::volOnSE()
{
    tellAll(mySoundSEArr, &MySound::setMuted, false);
}

void MySoundManager::startVolSE(Id id, double volume)
{
    // Setting a key loads the asset if necessary, because the number of steps depends on its
    // length.
    tell(mySoundSEArr, id, &MySound::_start_vol, volume);
}

void MySoundManager::startVolBGM(Id id, double volume)
{
    tell(mySoundBGMArr, id, &MySound::_start_vol, volume);
}

void MySoundManager::endVolSE(Id id, double volume)
{
    tell(mySoundSEArr, id, &MySound::_end_vol, volume);
}

void MySoundManager::endVolBGM(Id id, double volume)
{
    tell(mySoundBGMArr, id, &MySound::_end_vol, volume);
}

void MySoundManager::insertVolSE(Id id, int ms, double volume)
{
    tell(mySoundSEArr, id, &MySound::_insert_vol, ms, volume);
}

void MySoundManager::insertVolBGM(Id id, int ms, double volume)
{
    tell(mySoundBGMArr, id, &MySound::_insert_vol, ms, volume);
}

void MySoundManager::resetSE(Id id)
{
    tell(mySoundSEArr, id, &MySound::_reset_vol);
}

void MySoundManager::resetBGM(Id id)
{
    tell(mySoundBGMArr, id, &MySound::_reset_vol);
}

void MySoundManager::clearSE(Id id)
{
    tell(mySoundSEArr, id, &MySound::soundDelete);
}

void MySoundManager::clearBGM(Id id)
{
    tell(mySoundBGMArr, id, &MySound::soundDelete);
    // The sound is already stopped and unloaded here; what remains is to clear the current id.
    if (id == nowBGM_)
        stopBGM();
}

void MySoundManager::clearSEAll()
{
    tellAll(mySoundSEArr, &MySound::soundDelete);
}

void MySoundManager::clearBGMAll()
{
    tellAll(mySoundBGMArr, &MySound::soundDelete);
    nowBGM_.clear();
}

void MySoundManager::followVolumes()
{
    // A fade-out that ends in this loop calls stopBGM, which changes the sound and nowBGM_ but not
    // the table, so the iteration stays valid.
    tellAll(mySoundBGMArr, &MySound::sound_loop);
    tellAll(mySoundSEArr, &MySound::sound_loop);
}

} // namespace lunvasso
