#pragma once

#include "runtime/Signal.h"

#include <optional>
#include <set>
#include <string>

namespace lunvasso {

class MySoundManager;
class Sound;
class SoundChannel;

/// One registered sound and its one channel. It repeats itself by starting again, pauses at its
/// position, and changes its volume in steps of 100 ms of playback, by a fade or by an envelope.
class MySound {
public:
    MySound(MySoundManager& player, std::string asset, double startMs, int plays, double volume,
            bool loadNow);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    void soundDelete();
    void soundNew();

    bool pos_check(int step) const { return posArr.contains(step); }
    void _start_vol(double volume);
    void _end_vol(double volume);
    void _insert_vol(int ms, double volume);
    /// Forgets the envelope, the asset and the channel, which plays on unfollowed.
    void _reset_vol();

    void _rePlay();
    void _play(int fadeMs = 0);
    void _stop();
    /// For the current track only. Without a channel to fade, it is stopped at once.
    void _stop_fade(int fadeMs);
    void _chudan();
    void setMuted(bool muted);

    bool playFlg() const { return soundChannel != nullptr; }
    /// Follows the fade or the envelope for one frame.
    void sound_loop();

private:
    enum class Fade { None = 0, Out = 1, In = 2 };

    void setKey(int step, double volume);
    void createArr2();
    std::optional<double> envelopeAt(int step) const;
    double beginVolume(int fadeMs);
    void beginFade(Fade direction, double fullVolume, int fadeMs);
    /// The volume after that many steps of the fade.
    double fadeArray(int step) const;
    void stepFade();
    void setVolume(double volume);
    void forgetChannel();
    void onPlaybackComplete();

    MySoundManager& mySoundManager;
    std::string SoundClass;
    double startTime;
    int loops;
    double defVol;

    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> soundChannel;
    Subscription completion_;
    double soundTran = 0; ///< The volume last given to the channel.
    int soundLen = 0;     ///< Steps from the start offset to the end.
    int nowPos = 0;       ///< The last step seen.
    int loop_cnt = 0;
    int chudan_position = -1; ///< Milliseconds.
    bool offFlg = false;
    bool chudanFlg = false;
    bool rePlayFlg = false;

    Fade fadeFlg = Fade::None;
    double fadeVol = 0; ///< The volume at its loud end.
    int fadeLen = 0;    ///< Steps.
    int fadeCnt = 0;

    bool namiFlg = false;          ///< An envelope is in use.
    bool loopFlg = false;          ///< It varies.
    std::vector<double> volumeArr; ///< By step; negative where the envelope says nothing.
    std::set<int> posArr;
};

} // namespace lunvasso
