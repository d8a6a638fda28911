#include "host/audio/Mixer.h"

#include <array>
#include <atomic>
#include <cmath>

namespace lunvasso {
namespace {

/// The loudest that the output gets, of full scale.
constexpr float ceiling = 0.98F;
/// The share of the way back to full volume that the limiter goes with each sample: slow enough,
/// at a third of a second, to leave the shape of a low note alone.
constexpr float limiterRecovery = 3.0F / Mixer::sampleRate;
/// Far above any use; it keeps the sum finite.
constexpr double maxGain = 100;

float audibleGain(double gain)
{
    return gain > 0 ? static_cast<float>(std::min(gain, maxGain)) : 0;
}

/// Gives a stream's samples one by one at the mixer's rate.
class Resampler {
public:
    Resampler(std::shared_ptr<const OggFile> file, double offsetMs)
        : stream_(std::move(file)),
          step_(static_cast<double>(stream_.sampleRate()) / Mixer::sampleRate)
    {
        if (offsetMs > 0)
            stream_.seek(offsetMs);
    }

    /// False at the end.
    bool next(Sample& sample)
    {
        for (; between_ >= 1; between_ -= 1) {
            if (drained_)
                return false;
            from_ = to_;
            to_ = decodeOne();
        }
        const auto share = static_cast<float>(between_);
        sample = {from_.left + (to_.left - from_.left) * share,
                  from_.right + (to_.right - from_.right) * share};
        between_ += step_;
        return true;
    }

private:
    Sample decodeOne()
    {
        if (used_ == decodedCount_) {
            decodedCount_ = stream_.read(decoded_);
            used_ = 0;
            drained_ = decodedCount_ == 0;
        }
        return drained_ ? Sample() : decoded_[used_++];
    }

    OggStream stream_;
    double step_;
    std::array<Sample, 512> decoded_;
    std::size_t decodedCount_ = 0;
    std::size_t used_ = 0;
    bool drained_ = false;
    Sample from_;
    Sample to_;
    double between_ = 2; ///< Of the way from `from_` to `to_`; at first, both are still to be read.
};

} // namespace

/// The game's thread and the mixing thread meet in its atomic members only.
class Mixer::Voice : public Playback {
public:
    explicit Voice(const Cue& cue)
        : lengthMs_(cue.lengthMs), gain_(cue.gain), positionMs_(cue.offsetMs),
          source_(cue.file, cue.offsetMs), heardGain_(audibleGain(cue.gain))
    {
    }

    double positionMs() const override { return positionMs_; }
    double gain() const override { return gain_; }
    void setGain(double gain) override { gain_ = gain; }
    void stop() override { state_ = State::Stopped; }
    State state() const override { return state_; }

    /// False when it has nothing more to add. A change of gain, or a stop, glides over the stretch,
    /// because a jump would click.
    bool addTo(std::span<Sample> output)
    {
        const bool stopped = state_ == State::Stopped;
        if (stopped && !heard_)
            return false;
        heard_ = true;

        const float targetGain = stopped ? 0 : audibleGain(gain_);
        const auto count = static_cast<float>(output.size());
        const float glide = (targetGain - heardGain_) / count;
        for (Sample& sum : output) {
            Sample sample;
            if (!source_.next(sample)) {
                finish();
                return false;
            }
            heardGain_ += glide;
            sum.left += sample.left * heardGain_;
            sum.right += sample.right * heardGain_;
        }
        heardGain_ = targetGain;
        if (!stopped)
            positionMs_ = std::min(positionMs_ + count * 1000.0 / sampleRate, lengthMs_);
        return !stopped;
    }

private:
    void finish()
    {
        if (State playing = State::Playing; state_ == playing) {
            positionMs_ = lengthMs_;
            state_.compare_exchange_strong(playing, State::Finished);
        }
    }

    const double lengthMs_;
    std::atomic<double> gain_;
    std::atomic<double> positionMs_;
    std::atomic<State> state_ = State::Playing;

    Resampler source_;
    float heardGain_;
    bool heard_ = false;
};

void Mixer::mix(std::span<Sample> output)
{
    {
        const std::lock_guard lock(arrivalsMutex_);
        voices_.insert(voices_.end(), arrivals_.begin(), arrivals_.end());
        arrivals_.clear();
    }
    std::fill(output.begin(), output.end(), Sample());
    std::erase_if(voices_, [&](const auto& voice) { return !voice->addTo(output); });
    limit(output);
}

std::shared_ptr<ChannelAudio::Playback> Mixer::begin(const Cue& cue)
{
    auto voice = std::make_shared<Voice>(cue);
    const std::lock_guard lock(arrivalsMutex_);
    return arrivals_.emplace_back(std::move(voice));
}

void Mixer::limit(std::span<Sample> output)
{
    for (Sample& sample : output) {
        limiterGain_ += (1 - limiterGain_) * limiterRecovery;
        const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
        if (peak * limiterGain_ > ceiling)
            limiterGain_ = ceiling / peak;
        sample.left *= limiterGain_;
        sample.right *= limiterGain_;
    }
}

} // namespace lunvasso
