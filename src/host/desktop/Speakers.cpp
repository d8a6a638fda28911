#include "host/desktop/Speakers.h"

#include <SDL.h>

namespace lunvasso {
namespace {

/// About half a frame of the game.
constexpr Uint16 samplesPerStretch = 1024;

void fill(void* mixer, Uint8* bytes, int size)
{
    static_assert(sizeof(Sample) == 2 * sizeof(float));
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
}

} // namespace

std::unique_ptr<Speakers> Speakers::open(const Package& package)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    std::unique_ptr<Speakers> speakers(new Speakers(package));
    if (speakers->device_ == 0)
        return nullptr;
    SDL_PauseAudioDevice(speakers->device_, SDL_FALSE);
    return speakers;
}

Speakers::Speakers(const Package& package) : Mixer(package)
{
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = samplesPerStretch,
                               .callback = fill,
                               .userdata = static_cast<Mixer*>(this)};
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

Speakers::~Speakers()
{
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace lunvasso
