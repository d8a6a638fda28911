/*
 * Builds one-second Ogg Vorbis tones in memory, puts them into a test package and judges playback
 * by measuring the mixed samples. The first tests ask the mixer for stretches of sound and check
 * their peak and how much of their energy lies at the tone's pitch. The later ones put the same
 * channel rules to the mixer and to the silent audio. Mixing moves the former on and a virtual
 * clock the latter, and completions reach their listeners only when a test delivers them.
 */
#include "host/audio/Mixer.h"
#include "host/audio/SilentAudio.h"
#include "host/headless/VirtualClock.h"
#include "support/TestPackage.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <numbers>

namespace lunvasso {
namespace {

constexpr double pitch = 441;
constexpr double level = 0.6;

/// An Ogg file of one second: half of it silence, then a pure tone, in stereo on the left only.
std::string encodeTone(int channels, int rate)
{
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.8F);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string file;
    const auto append = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet closes the page even if it is not full, so the first audio
        // packet starts on a fresh page after the headers, as Vorbis in Ogg requires. The loop is
        // there because one large packet can fill several pages.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len);
            file.append(page.body, page.body + page.body_len);
        }
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        append(header);

    float** samples = vorbis_analysis_buffer(&encoder, rate);
    for (int channel = 0; channel < channels; ++channel)
        std::fill_n(samples[channel], rate, 0.0F);
    // The tone starts at 500 ms, and only in channel 0: the right side of a stereo file stays
    // silent.
    for (int index = rate / 2; index < rate; ++index)
        samples[0][index] = level * std::sin(2 * std::numbers::pi * pitch * index / rate);
    vorbis_analysis_wrote(&encoder, rate);
    // Writing zero samples marks the end of the stream. Without it the encoder would keep waiting
    // for more input and hold back the last blocks.
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
        // Taking the packet straight from the analysis works only without bitrate management, as
        // in the VBR mode set up above.
        vorbis_analysis(&block, &packet);
        append(packet);
    }

    // Cleared from the dependent to what it depends on: the block refers to the encoder, and the
    // encoder to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

double peakOf(const std::vector<Sample>& samples, float Sample::*side = &Sample::left)
{
    float peak = 0;
    for (const Sample& sample : samples)
        peak = std::max(peak, std::abs(sample.*side));
    return peak;
}

/// The share of the left side's energy that lies at the tone's pitch.
double purityOf(const std::vector<Sample>& samples)
{
    double inPhase = 0;
    double inQuadrature = 0;
    double energy = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Correlating with both cosine and sine makes the result independent of the phase at which
        // the stretch begins.
        const double angle = 2 * std::numbers::pi * pitch * index / Mixer::sampleRate;
        inPhase += samples[index].left * std::cos(angle);
        inQuadrature += samples[index].left * std::sin(angle);
        energy += samples[index].left * samples[index].left;
    }
    // For a pure tone of amplitude A over N samples, the squares sum to (N * A / 2)² and the
    // energy is N * A² / 2, which gives 1. Silence would give 0 / 0, so the stretch must contain
    // sound.
    return 2 * (inPhase * inPhase + inQuadrature * inQuadrature) / samples.size() / energy;
}

struct MixerTest : testing::Test {
    MixerTest()
    {
        package.put("sound/Stereo.ogg", encodeTone(2, 44100));
        package.put("sound/Mono.ogg", encodeTone(1, 22050));
    }

    std::vector<Sample> mix(int milliseconds)
    {
        // Each call carries on where the last one ended, so mixing and throwing the result away is
        // how a test lets time go by.
        std::vector<Sample> samples(milliseconds * Mixer::sampleRate / 1000);
        mixer.mix(samples);
        return samples;
    }

    // Must be declared before the mixer, which is constructed from it.
    TestPackage package;
    Mixer mixer{package};
};

TEST_F(MixerTest, PlaysFromTheOffsetAtTheGain)
{
    // From 300 ms, the first 180 ms end at 480, still in the silent half. The next 40 step over
    // the onset at 500, and the 100 after them lie wholly in the tone.
    const auto channel = mixer.load("Stereo")->play(300, 0.5);
    EXPECT_LT(peakOf(mix(180)), 0.01);
    mix(40);
    const auto tone = mix(100);
    EXPECT_NEAR(peakOf(tone), level * 0.5, 0.02);
    EXPECT_LT(peakOf(tone, &Sample::right), 0.02);

    channel->setGain(1.5);
    // The 10 ms after a change of gain or a stop are not judged, which leaves room for a short
    // transition. The last stretch would cover 740 to 840 ms of the file, so its silence comes
    // from the stop and not from the sound's end.
    mix(10);
    EXPECT_NEAR(peakOf(mix(100)), level * 1.5, 0.04);
    channel->stop();
    mix(10);
    EXPECT_EQ(peakOf(mix(100)), 0);
}

TEST_F(MixerTest, MonoAtAnotherRateKeepsItsPitchOnBothSpeakers)
{
    // Neither the sound nor the channel is kept here: a sound must play on without anyone holding
    // it.
    mixer.load("Mono")->play(600, 1);
    const auto tone = mix(200);
    EXPECT_GT(purityOf(tone), 0.999);
    EXPECT_NEAR(peakOf(tone, &Sample::right), level, 0.03);
}

TEST_F(MixerTest, ALoudSumIsTurnedDownInsteadOfClipped)
{
    const auto sound = mixer.load("Stereo");
    // Both start at the same offset and so add up in phase: 2 * 0.6 * 2.5 = 3, three times full
    // scale.
    sound->play(600, 2.5);
    sound->play(600, 2.5);
    const auto tone = mix(200);
    EXPECT_THAT(peakOf(tone), testing::AllOf(testing::Gt(0.9), testing::Le(1)));
    EXPECT_GT(purityOf(tone), 0.999); // Cutting the tops off would leave 0.91.
}

/// The rules that hold whether or not there is an audio device.
struct ChannelTest : MixerTest, testing::WithParamInterface<bool> {
    Audio& audio() { return GetParam() ? static_cast<Audio&>(mixer) : silent; }
    void pass(int milliseconds)
    {
        // Both are moved on, whichever is under test, so that the tests need not know which one
        // they have.
        clock.pass(milliseconds);
        mix(milliseconds);
    }

    VirtualClock clock{0};
    SilentAudio silent{package, clock};
    int completions = 0;
};

INSTANTIATE_TEST_SUITE_P(Audio, ChannelTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Audible" : "Silent"; });

TEST_P(ChannelTest, KeepsTimeAndCompletesOnceBetweenFrames)
{
    const auto sound = audio().load("Mono");
    EXPECT_DOUBLE_EQ(sound->lengthMs(), 1000);
    auto channel = sound->play(250, 1);
    const auto listening = channel->completed.subscribe([&] {
        // The listener lets go of the channel during that channel's own completion, which the
        // delivery has to survive.
        ++completions;
        EXPECT_EQ(channel->positionMs(), 1000);
        channel.reset();
    });

    pass(700);
    audio().deliverCompletions();
    ASSERT_EQ(completions, 0);
    EXPECT_NEAR(channel->positionMs(), 950, 1);

    // 250 + 700 + 60 = 1010 ms, past the end, yet nothing is told before the delivery. The
    // listener then sees the position held at the length, 1000.
    pass(60);
    EXPECT_EQ(completions, 0);
    audio().deliverCompletions();
    audio().deliverCompletions();
    EXPECT_EQ(completions, 1);
}

TEST_P(ChannelTest, AStoppedChannelKeepsItsPositionAndNeverCompletes)
{
    const auto sound = audio().load("Stereo");
    const auto early = sound->play(0, 1);
    // An offset beyond the end completes as well. By the delivery both this channel and the second
    // are over, and the listener of the first stops the second, whose completion must then be
    // dropped although it was due. This relies on delivery in the order of play.
    const auto first = sound->play(5000, 1);
    const auto second = sound->play(990, 1);
    const Subscription listening[] = {early->completed.subscribe([&] { ++completions; }),
                                      first->completed.subscribe([&] { second->stop(); }),
                                      second->completed.subscribe([&] { ++completions; })};
    pass(100);
    early->stop();
    pass(1000);
    audio().deliverCompletions();
    EXPECT_NEAR(early->positionMs(), 100, 1);
    EXPECT_EQ(completions, 0);
}

TEST_P(ChannelTest, RefusesAPlayWhileAllChannelsAreBusy)
{
    const auto sound = audio().load("Mono");
    const auto kept = sound->play(0, 1);
    // Counts from 1 because the kept channel already takes one place.
    for (std::size_t count = 1; count < ChannelAudio::channelCount; ++count)
        ASSERT_TRUE(sound->play(900, 1));
    EXPECT_FALSE(sound->play(0, 1));

    // A stop frees the place at once, without a delivery, and for one play only.
    kept->stop();
    EXPECT_TRUE(sound->play(0, 1));
    EXPECT_FALSE(sound->play(0, 1));

    // Takes the channels that began at 900 ms to 1010, past their end.
    pass(110);
    audio().deliverCompletions();
    EXPECT_TRUE(sound->play(0, 1));
}

TEST_P(ChannelTest, NamesAFileThatIsMissingOrMalformed)
{
    package.put("sound/Noise.ogg", "OggS, but only at first sight");
    // Noise begins with the mark of an Ogg page, so a look at the first four bytes would not find
    // it out.
    for (const std::string name : {"Noise", "Absent"})
        EXPECT_THAT([&] { audio().load(name); }, testing::ThrowsMessage<std::runtime_error>(
                                                     testing::HasSubstr("sound/" + name + ".ogg")));
}

} // namespace
} // namespace lunvasso
