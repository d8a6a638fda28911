/*
 * Plays one sound on one channel at a time and steers its volume while it runs. The asset is
 * loaded on first need by soundNew, which also sizes the envelope, and _play replaces the channel
 * with a new one. The manager calls sound_loop each frame; it turns the playback position into a
 * step and applies the fade or, without one, the envelope. A completed playback leads back to
 * _play until the plays are used up, and a finished fade-out ends through the manager, so that the
 * current track is cleared too.
 */
#include "shell/MySound.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Audio.h"
#include "shell/MySoundManager.h"

#include <utility>

namespace lunvasso {
namespace {

constexpr int stepMs = 100;
// Keys are clamped to 0 or more, so a negative entry cannot be mistaken for a volume.
constexpr double noVolume = -1;

} // namespace

MySound::MySound(MySoundManager& player, std::string asset, double startMs, int plays,
                 double volume, bool loadNow)
    : mySoundManager(player), SoundClass(std::move(asset)), startTime(startMs),
      loops(std::max(plays, 1)), defVol(volume)
{
    if (loadNow)
        soundNew();
}

void MySound::soundDelete()
{
    if (!sound)
        return;
    _stop();
    sound.reset();
    soundLen = 0;
    volumeArr.clear();
}

void MySound::soundNew()
{
    if (sound)
        return;
    sound = machine().audio.load(SoundClass);
    soundLen = std::max(0, toInt((sound->lengthMs() - startTime) / stepMs));
    // One entry more than there are steps, so that soundLen itself is a valid index for the end
    // key. A sound of 5250 ms started at 250 has 50 steps and 51 entries.
    volumeArr.assign(static_cast<std::size_t>(soundLen) + 1, noVolume);
}

void MySound::_start_vol(double volume)
{
    soundNew();
    setKey(0, volume);
}

void MySound::_end_vol(double volume)
{
    soundNew();
    setKey(soundLen, volume);
}

void MySound::_insert_vol(int ms, double volume)
{
    soundNew();
    // Times below one step are raised to step 1, which leaves step 0 to _start_vol, and late ones
    // are cut to the end: 40 ms gives step 1, 250 ms step 2.
    setKey(std::min(std::max(ms, stepMs) / stepMs, soundLen), volume);
}

void MySound::_reset_vol()
{
    posArr.clear();
    volumeArr.clear();
    namiFlg = loopFlg = chudanFlg = false;
    // Without this, soundNew would return early and leave volumeArr empty, and the next key would
    // throw in at().
    sound.reset();
    forgetChannel();
}

void MySound::setKey(int step, double volume)
{
    namiFlg = true;
    volumeArr.at(step) = std::max(volume, 0.0);
    posArr.insert(step);
    createArr2();
}

void MySound::createArr2()
{
    // Needs at least one key, which setKey has just inserted. Steps between two keys are
    // interpolated: from 1.0 at step 0 to 0.5 at step 10 the slope is -0.05, so step 4 gets 0.8.
    // Steps outside the keys are not filled in.
    for (auto key = posArr.begin(), next = std::next(key); next != posArr.end(); key = next++) {
        const double from = volumeArr.at(*key);
        const double slope = (volumeArr.at(*next) - from) / (*next - *key);
        for (int step = *key; step < *next; ++step)
            volumeArr[step] = std::max(0.0, from + slope * (step - *key));
    }
    loopFlg = posArr.size() > 2 || volumeArr.front() != volumeArr.back();
}

std::optional<double> MySound::envelopeAt(int step) const
{
    if (!namiFlg || step < 0 || step >= std::ssize(volumeArr) || volumeArr[step] < 0)
        return std::nullopt;
    return volumeArr[step];
}

void MySound::_rePlay()
{
    if (!std::exchange(chudanFlg, false))
        return;
    // A negative position means that no channel was ever stopped, so playback begins at the start
    // offset.
    rePlayFlg = chudan_position >= 0;
    _play();
}

void MySound::_play(int fadeMs)
{
    soundNew();
    if (soundChannel)
        soundChannel->stop();
    forgetChannel();

    // Must come before rePlayFlg is cleared, because beginVolume reads it to keep the step on a
    // resume.
    soundTran = offFlg ? 0 : beginVolume(fadeMs);
    const bool resumes = std::exchange(rePlayFlg, false);
    soundChannel = sound->play(resumes ? chudan_position : startTime, soundTran);
    if (soundChannel)
        completion_ = soundChannel->completed.subscribe([this] { onPlaybackComplete(); });
}

double MySound::beginVolume(int fadeMs)
{
    if (!rePlayFlg)
        nowPos = 0;
    // An envelope takes precedence: a requested fade-in is not even begun.
    if (namiFlg)
        return envelopeAt(nowPos).value_or(defVol);
    if (fadeMs > 0)
        beginFade(Fade::In, defVol, fadeMs);
    return fadeFlg == Fade::None ? defVol : fadeArray(fadeCnt);
}

void MySound::_stop()
{
    chudanFlg = false;
    loop_cnt = 0;
    fadeFlg = Fade::None;
    if (!soundChannel)
        return;
    // The position has to be read before the channel is let go; _rePlay resumes from it.
    chudan_position = toInt(soundChannel->positionMs());
    soundChannel->stop();
    forgetChannel();
}

void MySound::_stop_fade(int fadeMs)
{
    // Fades from the volume last set, so a fade-out during a fade-in starts at the level reached.
    if (soundChannel)
        beginFade(Fade::Out, soundTran, fadeMs);
    else
        mySoundManager.stopBGM();
}

void MySound::_chudan()
{
    // _stop clears both the fade and the pause mark, so the fade is saved before it and both are
    // set after it. The step count survives, and the fade goes on where it was.
    const Fade fading = fadeFlg;
    _stop();
    chudanFlg = true;
    fadeFlg = fading;
}

void MySound::setMuted(bool muted)
{
    offFlg = muted;
    setVolume(envelopeAt(nowPos).value_or(defVol));
}

void MySound::sound_loop()
{
    const bool fading = fadeFlg != Fade::None;
    // A muted fade still counts its steps, so that a fade-out ends on time.
    if (!soundChannel || !(fading || (loopFlg && !offFlg)))
        return;
    const int step = toInt(std::ceil(soundChannel->positionMs() / stepMs));
    // Acts once per change of step, not once per frame. A fade counts these changes, so a jump
    // over several steps advances it by one.
    if (std::exchange(nowPos, step) == step)
        return;
    if (fading)
        stepFade();
    else if (const auto volume = envelopeAt(step))
        setVolume(*volume);
}

void MySound::beginFade(Fade direction, double fullVolume, int fadeMs)
{
    fadeFlg = direction;
    fadeVol = fullVolume;
    fadeLen = fadeMs / stepMs;
    fadeCnt = 0;
}

double MySound::fadeArray(int step) const
{
    // The test against fadeLen comes before the division, which covers fades shorter than 100 ms,
    // whose length is 0. With volume 0.8 over 10 steps, step 3 gives 0.24 fading in and 0.56
    // fading out.
    const double covered = step == 0 ? 0 : step >= fadeLen ? fadeVol : fadeVol / fadeLen * step;
    return fadeFlg == Fade::In ? covered : fadeVol - covered;
}

void MySound::stepFade()
{
    const bool finished = ++fadeCnt >= fadeLen;
    // stopBGM resets the fade and the channel of the current track, so nothing more may be set
    // here.
    if (finished && fadeFlg == Fade::Out)
        return mySoundManager.stopBGM();
    setVolume(fadeArray(fadeCnt));
    if (finished)
        fadeFlg = Fade::None;
}

void MySound::setVolume(double volume)
{
    soundTran = offFlg ? 0 : volume;
    if (soundChannel)
        soundChannel->setGain(soundTran);
}

void MySound::forgetChannel()
{
    completion_.end();
    soundChannel.reset();
}

void MySound::onPlaybackComplete()
{
    // Counted from zero with 3 plays, the first two completions start the sound again and the
    // third lets the channel go.
    if (++loop_cnt >= loops)
        forgetChannel();
    else
        _play();
}

} // namespace lunvasso
