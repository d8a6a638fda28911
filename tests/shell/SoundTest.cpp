/*
 * Checks the playing, fading, pausing and muting of sounds against an audio device that the tests
 * move by hand. The tests set the playback position themselves and read back the gain the player
 * chose, so fades and envelopes give exact numbers. SoundPlayerTest uses a bare MySoundManager,
 * while SoundMasterTest runs the full game to see the stored switches take effect. Channels stay
 * in the list after they stop, so their number counts all plays so far.
 */
#include "runtime/machine/Audio.h"
#include "shell/SoundMaster.h"
#include "state/store/MyFileObject.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::DoubleEq;
using testing::Pointwise;

/// Audio whose channels stand still until the test moves them. Every asset is one second long.
struct HandAudio : Audio {
    struct Channel : SoundChannel {
        double positionMs() const override { return position; }
        double gain() const override { return volume; }
        void setGain(double value) override { volume = value; }
        void stop() override { stopped = true; }

        double position = 0;
        double volume = 0;
        bool stopped = false;
    };

    struct Asset : Sound {
        explicit Asset(HandAudio& owner) : audio(owner) {}

        double lengthMs() const override { return 1000; }
        std::shared_ptr<SoundChannel> play(double offsetMs, double gain) override
        {
            // A null channel stands for a device that declines to play, and it adds nothing to the
            // count.
            if (audio.refuses)
                return nullptr;
            auto channel = audio.channels.emplace_back(std::make_shared<Channel>());
            channel->position = offsetMs;
            channel->volume = gain;
            return channel;
        }

        // A plain reference, so the device must outlive its assets.
        HandAudio& audio;
    };

    std::shared_ptr<Sound> load(const std::string&) override
    {
        ++loads;
        return std::make_shared<Asset>(*this);
    }
    // Nothing ends by itself: a test reports an ending by sending the channel's completed signal.
    void deliverCompletions() override {}

    std::vector<std::shared_ptr<Channel>> channels;
    int loads = 0;
    bool refuses = false;
};

template <class Base>
struct WithHandAudio : Base {
    WithHandAudio()
    {
        // The base has already started with other audio by now, so the restart is needed for this
        // device to be used.
        this->substitutes.audio = audio;
        this->restart();
    }

    // Needs at least one play before it, because back() on an empty vector is undefined.
    HandAudio::Channel& latest() { return *audio->channels.back(); }
    std::size_t plays() const { return audio->channels.size(); }

    /// The volumes of the latest channel after each of so many steps of 100 ms.
    std::vector<double> volumesOver(int steps)
    {
        std::vector<double> volumes;
        for (; steps > 0; --steps) {
            // The volume is read before the position moves on, so the first entry belongs to the
            // starting position, and the channel ends 100 ms past the last reading.
            this->frames(2);
            volumes.push_back(latest().volume);
            latest().position += 100;
        }
        return volumes;
    }

    std::shared_ptr<HandAudio> audio = std::make_shared<HandAudio>();
};

struct SoundPlayerTest : WithHandAudio<RuntimeTest> {
    SoundPlayerTest()
    {
        // The numbers include the start offset in ms and the volume, so tune starts at 30 with
        // volume 1 and other at 0 with 0.5. The effect starts at 90 and plays twice.
        player.addBGM("tune", "Tune", 30, 1000, 1);
        player.addBGM("other", "Other", 0, 1000, 0.5);
        player.addSE("twice", "Twice", 90, 2, 9);
    }

    MySoundManager player;
};

auto volumesAre(std::vector<double> volumes)
{
    return Pointwise(DoubleEq(), std::move(volumes));
}

TEST_F(SoundPlayerTest, AnEffectRepeatsFromItsOffsetAndRestartsWhenPlayedAgain)
{
    // The id is taken, so this second registration is ignored: offset 90 and the repeat below
    // still apply.
    player.addSE("twice", "Ignored", 0, 1, 1);
    player.playSE("twice");
    player.playSE("twice");
    EXPECT_TRUE(audio->channels.front()->stopped);
    // The registered volume of 9 is cut to 2.5.
    EXPECT_EQ(latest().volume, 2.5);

    latest().completed.send();
    EXPECT_EQ(latest().position, 90);
    latest().completed.send();
    player.chudanSEAll();
    player.rePlaySEAll();
    // Two calls and one repeat make three plays. After its second ending the effect is over, so
    // pausing and resuming must not revive it.
    EXPECT_EQ(plays(), 3);
}

TEST_F(SoundPlayerTest, UnknownIdsAndTheCurrentTrackChangeNothing)
{
    player.playBGM("tune");
    player.playBGM("tune");
    // Music and effects have separate ids: twice names no track, and tune names no effect.
    player.playBGM("twice");
    player.playSE("tune");
    EXPECT_EQ(plays(), 1);
    EXPECT_FALSE(latest().stopped);
}

TEST_F(SoundPlayerTest, FadesMoveOneStepForEach100MsOfPlayback)
{
    player.playFadeBGM("tune", 400);
    EXPECT_EQ(latest().volume, 0);
    // A fade of 400 ms has four steps of 0.25.
    EXPECT_THAT(volumesOver(2), volumesAre({0.25, 0.5}));

    player.stopFadeBGM(500);
    // Asking for the current track does not cancel its fade-out, which goes from 0.5 down in five
    // steps of 0.1.
    player.playBGM("tune");
    EXPECT_THAT(volumesOver(4), volumesAre({0.4, 0.3, 0.2, 0.1}));
    EXPECT_FALSE(latest().stopped);
    frames(1);
    EXPECT_TRUE(latest().stopped);
    EXPECT_EQ(player.nowBGM(), "");

    player.playFadeBGM("tune", 50);
    // A fade shorter than one step reaches full volume at the first step.
    EXPECT_THAT(volumesOver(2), volumesAre({1, 1}));
}

TEST_F(SoundPlayerTest, APausedFadeGoesOnFromTheFirstPause)
{
    player.playFadeBGM("tune", 400);
    volumesOver(2);
    player.chudanBGM();
    // The second pause must not overwrite the position and volume kept by the first.
    player.chudanBGM();
    player.rePlayBGM();
    // The offset 30 plus two steps of 100 ms.
    EXPECT_EQ(latest().position, 230);
    EXPECT_EQ(latest().volume, 0.5);
    EXPECT_THAT(volumesOver(3), volumesAre({0.75, 1, 1}));

    player.chudanBGM();
    player.playBGM("other");
    player.rePlayBGM();
    // The plays are the first start, the resumed tune and other. Starting other drops the paused
    // tune, so the last call adds nothing.
    EXPECT_EQ(plays(), 3);
}

TEST_F(SoundPlayerTest, MutedMusicRunsOnInSilenceAndItsFadeOutEndsOnTime)
{
    player.volOffBGM();
    player.playFadeBGM("other", 1000);
    EXPECT_EQ(latest().volume, 0);
    player.volOnBGM();
    // The sound returns at the track's own volume, without going on with the fade-in.
    EXPECT_EQ(latest().volume, 0.5);

    player.volOffBGM();
    latest().position = 30;
    player.stopFadeBGM(300);
    // Three steps of 100 ms use up the 300 ms. The fade-out must count them even though the gain
    // stays 0, or the track would never end.
    EXPECT_THAT(volumesOver(3), volumesAre({0, 0, 0}));
    EXPECT_EQ(player.nowBGM(), "");
}

TEST_F(SoundPlayerTest, ARefusedPlayIsSilentAndItsFadeOutStopsAtOnce)
{
    audio->refuses = true;
    player.playFadeBGM("tune");
    frames(1);
    player.stopFadeBGM();
    EXPECT_EQ(player.nowBGM(), "");
}

TEST_F(SoundPlayerTest, AnEnvelopeRunsStraightFromKeyToKey)
{
    player.startVolBGM("other", 0);
    player.insertVolBGM("other", 250, 1);
    player.insertVolBGM("other", 99'999, 0.2);
    player.playBGM("other");
    // Keys are cut to whole steps, so 250 acts as 200 and the volume rises by 0.5 a step. The key
    // at 99,999 is pulled back to the end at 1000: from 200 on, 1 falls to 0.2 in eight steps of
    // 0.1.
    EXPECT_THAT(volumesOver(5), volumesAre({0, 0.5, 1, 0.9, 0.8}));
    latest().position = 5000;
    // Past the last key the volume stays as it was.
    EXPECT_THAT(volumesOver(1), volumesAre({0.8}));

    player.resetBGM("other");
    player.stopBGM();
    EXPECT_FALSE(latest().stopped);
}

TEST_F(SoundPlayerTest, StepsOutsideTheEnvelopesKeysLeaveTheVolumeAlone)
{
    player.insertVolBGM("other", 200, 1);
    player.insertVolBGM("other", 300, 0.8);
    player.insertVolBGM("other", 400, 0.2);
    player.playBGM("other");
    // Before the first key at 200 the track keeps its own 0.5, and after the last one at 400 it
    // keeps 0.2.
    EXPECT_THAT(volumesOver(7), volumesAre({0.5, 0.5, 1, 0.8, 0.2, 0.2, 0.2}));
}

TEST_F(SoundPlayerTest, ATrackIsLoadedAtItsFirstPlayAndAgainAfterItWasCleared)
{
    EXPECT_EQ(audio->loads, 0);
    player.playBGM("tune");
    player.clearBGM("tune");
    EXPECT_TRUE(latest().stopped);
    player.playBGM("tune");
    // Registering loads nothing. Clearing stops the track and drops its sound, which makes the
    // second load necessary.
    EXPECT_EQ(audio->loads, 2);
}

using SoundMasterTest = WithHandAudio<GameTest>;

TEST_F(SoundMasterTest, TheStoredSwitchesMuteFromTheStart)
{
    game().so->data["bgmNg"] = 1;
    game().so->flush();
    restart();
    game().soundMaster->playBGM(SoundMaster::BGM_Main3);
    EXPECT_EQ(latest().volume, 0);
    runtime().soundCue.send(SoundMaster::SE_Bush_S);
    // The stored switch silences the music only, so the effect keeps its volume of 0.2.
    EXPECT_EQ(latest().volume, 0.2);
}

} // namespace
} // namespace lunvasso
