/*
 * Loads sounds and keeps the list of playbacks that occupy channels. A stopped playback gives up
 * its channel at the next play(), but a finished one stays until deliverCompletions() has taken it
 * out to announce its end.
 */
#include "host/audio/ChannelAudio.h"

#include "host/audio/OggStream.h"

namespace lunvasso {

class ChannelAudio::LoadedSound : public Sound {
public:
    LoadedSound(ChannelAudio& audio, std::string name, std::shared_ptr<const OggFile> file,
                double lengthMs)
        : audio_(audio), name_(std::move(name)), file_(std::move(file)), lengthMs_(lengthMs)
    {
    }

    double lengthMs() const override { return lengthMs_; }

    std::shared_ptr<SoundChannel> play(double offsetMs, double gain) override
    {
        // An offset past the end becomes the length: 5000 in a sound of 3000 ms gives 3000.
        offsetMs = offsetMs > 0 ? std::min(offsetMs, lengthMs_) : 0;
        return audio_.play(name_, {file_, lengthMs_, offsetMs, gain});
    }

private:
    ChannelAudio& audio_;
    std::string name_;
    std::shared_ptr<const OggFile> file_;
    double lengthMs_;
};

std::shared_ptr<Sound> ChannelAudio::load(const std::string& name)
{
    auto file = OggFile::load(package_, name);
    const double lengthMs = OggStream(file).lengthMs();
    // The length is known by now, so the file's bytes can be let go.
    if (needs_ == Needs::LengthsOnly)
        file.reset();
    return std::make_shared<LoadedSound>(*this, name, std::move(file), lengthMs);
}

void ChannelAudio::deliverCompletions()
{
    // The ended playbacks leave the list before a signal is sent, because a listener may call
    // play(), which changes that list.
    std::vector<std::shared_ptr<Playback>> over;
    for (auto& playback : playbacks_) {
        if (playback->state() != Playback::State::Playing)
            over.push_back(std::move(playback));
    }
    std::erase(playbacks_, nullptr);

    // A listener may stop a channel whose completion is still to be sent.
    for (const auto& playback : over) {
        if (playback->state() == Playback::State::Finished)
            playback->completed.send();
    }
}

std::shared_ptr<SoundChannel> ChannelAudio::play(const std::string& name, const Cue& cue)
{
    std::erase_if(playbacks_, [](const auto& playback) {
        return playback->state() == Playback::State::Stopped;
    });
    // With every channel taken the caller gets null, and `started` is not sent.
    if (playbacks_.size() >= channelCount)
        return nullptr;

    auto playback = playbacks_.emplace_back(begin(cue));
    started.send(name);
    return playback;
}

} // namespace lunvasso
