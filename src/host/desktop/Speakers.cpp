/*
 * Connects the mixer to SDL, which calls fill() from a thread of its own whenever the device wants
 * more sound. Connecting starts those calls, and quitting SDL's audio ends them, so the mixer is
 * not asked for sound while switched off.
 */
#include "host/desktop/Speakers.h"

#include <SDL.h>

namespace lunvasso {
namespace {

/// About half a frame of the game.
constexpr Uint16 samplesPerStretch = 1024;

void fill(void* mixer, Uint8* bytes, int size)
{
    static_assert(sizeof(Sample) == 2 * sizeof(float));
    // The size is in bytes: 8192 of them make 1024 samples of two floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
}

} // namespace

std::unique_ptr<Speakers> Speakers::open(const Package& package)
{
    std::unique_ptr<Speakers> speakers(new Speakers(package));
    return speakers->connect(nullptr) ? std::move(speakers) : nullptr;
}

Speakers::~Speakers()
{
    // The callback uses the mixer, so it must have ended before the base class is destroyed.
    switchOff();
}

void Speakers::switchOff()
{
    SDL_AudioQuit(); // Closes the device, and ends the driver's own threads too.
}

void Speakers::switchOn()
{
    // The dummy driver still asks for sound at a regular pace, which keeps the positions moving.
    if (!connect(nullptr))
        connect("dummy");
}

bool Speakers::connect(const char* driver)
{
    if (SDL_AudioInit(driver) != 0)
        return false;
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = samplesPerStretch,
                               .callback = fill,
                               .userdata = static_cast<Mixer*>(this)};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0)
        return false;
    // SDL opens a device paused, and fill() gets no calls until this.
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return true;
}

} // namespace lunvasso
