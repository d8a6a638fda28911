#include "shell/MySound.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Audio.h"

#include <utility>

namespace lunvasso {
namespace {

constexpr int stepMs = 100;
constexpr double noVolume = -1;

} // namespace

double MySound::Fade::volume() const
{
    const double covered = done == 0 ? 0 : done >= steps ? fullVolume : fullVolume / steps * done;
    return kind == Kind::In ? covered : fullVolume - covered;
}

MySound::MySound(std::string asset, double startMs, int plays, double volume, bool loadNow)
    : SoundClass(std::move(asset)), startTime(startMs), loops(std::max(plays, 1)), defVol(volume)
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
    setKey(std::min(std::max(ms, stepMs) / stepMs, soundLen), volume);
}

void MySound::_reset_vol()
{
    posArr.clear();
    volumeArr.clear();
    namiFlg = loopFlg = chudanFlg = false;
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
    rePlayFlg = chudan_position >= 0;
    _play();
}

void MySound::_play(int fadeMs)
{
    soundNew();
    if (soundChannel)
        soundChannel->stop();
    forgetChannel();

    const double volume = offFlg ? 0 : beginVolume(fadeMs);
    const bool resumes = std::exchange(rePlayFlg, false);
    soundChannel = sound->play(resumes ? chudan_position : startTime, volume);
    if (soundChannel)
        completion_ = soundChannel->completed.subscribe([this] { onPlaybackComplete(); });
}

double MySound::beginVolume(int fadeMs)
{
    if (!rePlayFlg)
        nowPos = 0;
    if (namiFlg)
        return envelopeAt(nowPos).value_or(defVol);
    if (fadeMs > 0)
        fade_ = {Fade::Kind::In, defVol, fadeMs / stepMs};
    return fade_.kind == Fade::Kind::None ? defVol : fade_.volume();
}

void MySound::_stop()
{
    chudanFlg = false;
    loop_cnt = 0;
    fade_.kind = Fade::Kind::None;
    if (!soundChannel)
        return;
    chudan_position = toInt(soundChannel->positionMs());
    soundChannel->stop();
    forgetChannel();
}

bool MySound::_stop_fade(int fadeMs)
{
    if (soundChannel)
        fade_ = {Fade::Kind::Out, soundChannel->gain(), fadeMs / stepMs};
    return isPlaying();
}

void MySound::_chudan()
{
    const Fade::Kind fading = fade_.kind;
    _stop();
    chudanFlg = true;
    fade_.kind = fading;
}

void MySound::setMuted(bool muted)
{
    offFlg = muted;
    setVolume(envelopeAt(nowPos).value_or(defVol));
}

bool MySound::sound_loop()
{
    const bool fading = fade_.kind != Fade::Kind::None;
    // A muted fade still counts its steps, so that a fade-out ends on time.
    if (!soundChannel || !(fading || (loopFlg && !offFlg)))
        return false;
    const int step = toInt(std::ceil(soundChannel->positionMs() / stepMs));
    if (std::exchange(nowPos, step) == step)
        return false;
    if (fading)
        return stepFade();
    if (const auto volume = envelopeAt(step))
        setVolume(*volume);
    return false;
}

bool MySound::stepFade()
{
    const bool finished = ++fade_.done >= fade_.steps;
    if (finished && fade_.kind == Fade::Kind::Out)
        return true;
    setVolume(fade_.volume());
    if (finished)
        fade_.kind = Fade::Kind::None;
    return false;
}

void MySound::setVolume(double volume)
{
    if (soundChannel)
        soundChannel->setGain(offFlg ? 0 : volume);
}

void MySound::forgetChannel()
{
    completion_.end();
    soundChannel.reset();
}

void MySound::onPlaybackComplete()
{
    if (++loop_cnt >= loops)
        forgetChannel();
    else
        _play();
}

} // namespace lunvasso
