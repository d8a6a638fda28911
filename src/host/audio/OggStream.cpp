/*
 * Decodes an Ogg Vorbis file held in memory into stereo samples through libvorbisfile. The library
 * pulls its bytes through the callbacks of Cursor, whose place moves with each read and seek. The
 * `ended` flag, set by seek(), makes read() give nothing until another seek succeeds.
 */
#include "host/audio/OggStream.h"

#include "runtime/machine/Package.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace lunvasso {
namespace {

/// Lets the decoder read bytes in memory as it would a file.
struct Cursor {
    std::string_view bytes;
    std::size_t place = 0;

    static std::size_t read(void* target, std::size_t size, std::size_t count, void* cursor)
    {
        auto& [bytes, place] = *static_cast<Cursor*>(cursor);
        // At the end of the bytes this copies nothing, and the 0 returned tells the decoder so.
        // copy() throws if the place is beyond the end, which seek() prevents.
        const std::size_t copied = bytes.copy(static_cast<char*>(target), size * count, place);
        place += copied;
        return copied / size;
    }

    static int seek(void* cursor, ogg_int64_t offset, int whence)
    {
        auto& [bytes, place] = *static_cast<Cursor*>(cursor);
        // With 100 bytes, an offset of -10 from SEEK_END leads to place 90.
        if (whence != SEEK_SET)
            offset += static_cast<ogg_int64_t>(whence == SEEK_END ? bytes.size() : place);
        if (offset < 0 || offset > std::ssize(bytes))
            return -1;
        place = offset;
        return 0;
    }

    static long tell(void* cursor)
    {
        return static_cast<long>(static_cast<Cursor*>(cursor)->place);
    }
};

} // namespace

std::shared_ptr<const OggFile> OggFile::load(const Package& package, const std::string& name)
{
    std::string path = "sound/" + name + ".ogg";
    auto bytes = package.read(path);
    if (!bytes)
        throw std::runtime_error(path + ": no such sound file");
    return std::make_shared<OggFile>(OggFile{std::move(path), std::move(*bytes)});
}

struct OggStream::Decoder {
    std::shared_ptr<const OggFile> file;
    // Reads `file`, which must therefore be declared first and keeps the viewed bytes alive.
    Cursor cursor{file->bytes};
    OggVorbis_File vorbis{};
    int sampleRate = 0;
    bool ended = false;
};

OggStream::OggStream(std::shared_ptr<const OggFile> file)
    : decoder_(std::make_unique<Decoder>(Decoder{std::move(file)}))
{
    // There is no close callback, as the bytes belong to the OggFile.
    const ov_callbacks fromMemory{Cursor::read, Cursor::seek, nullptr, Cursor::tell};
    if (ov_open_callbacks(&decoder_->cursor, &decoder_->vorbis, nullptr, 0, fromMemory) != 0)
        throw std::runtime_error(decoder_->file->path + ": not an Ogg Vorbis file");
    decoder_->sampleRate = static_cast<int>(ov_info(&decoder_->vorbis, 0)->rate);
}

OggStream::~OggStream()
{
    ov_clear(&decoder_->vorbis);
}

int OggStream::sampleRate() const
{
    return decoder_->sampleRate;
}

double OggStream::lengthMs() const
{
    // The total counts samples per channel: 88200 at a rate of 44100 make 2000 ms.
    return static_cast<double>(ov_pcm_total(&decoder_->vorbis, -1)) * 1000 / sampleRate();
}

void OggStream::seek(double positionMs)
{
    const double sample = positionMs > 0 ? positionMs * sampleRate() / 1000 : 0;
    // A position at or past the end, or a failed seek, ends the stream; a successful one revives
    // it.
    decoder_->ended = positionMs >= lengthMs() ||
                      ov_pcm_seek(&decoder_->vorbis, static_cast<ogg_int64_t>(sample)) != 0;
}

std::size_t OggStream::read(std::span<Sample> samples)
{
    if (decoder_->ended)
        return 0;

    float** channels = nullptr;
    long count = OV_HOLE;
    while (count == OV_HOLE) // A damaged stretch is passed over.
        count =
            ov_read_float(&decoder_->vorbis, &channels, static_cast<int>(samples.size()), nullptr);
    // Zero is the end and a negative count an error; the caller sees both as the end.
    if (count <= 0)
        return 0;

    // Asked after each read, since chained streams may differ in channels. Mono goes to both
    // sides, and channels after the second are dropped.
    const int right = ov_info(&decoder_->vorbis, -1)->channels > 1 ? 1 : 0;
    for (long index = 0; index < count; ++index)
        samples[index] = {channels[0][index], channels[right][index]};
    // This may be fewer than asked for, without the end being reached.
    return count;
}

} // namespace lunvasso
