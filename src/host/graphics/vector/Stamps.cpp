/*
 * Keeps painted rasters under keys and lays them on canvases at quarter-pixel places. StampPlace
 * splits a matrix into whole pixels, which become the offset for layStamp(), and a remainder,
 * which belongs in the key and the painting. Stamps finds or paints the raster and drops the
 * longest unused ones beyond its byte limit.
 */
#include "host/graphics/vector/Stamps.h"

#include "host/graphics/pixels/Blender.h"

#include <bit>
#include <cmath>

namespace lunvasso {

namespace {

constexpr int stepsInAPixel = 4;
/// Far beyond any screen, and well within what a pixel's place can count.
constexpr double farthest = 1 << 24;
constexpr std::size_t sharedBytes = std::size_t{1536} << 10;

} // namespace

bool StampPlace::fits(const Matrix& matrix)
{
    return matrix.b == 0 && matrix.c == 0 && std::abs(matrix.tx) <= farthest &&
           std::abs(matrix.ty) <= farthest;
}

StampPlace StampPlace::of(const Matrix& matrix)
{
    const auto split = [](double at, int& whole) {
        // Rounding comes before the split, so 10.9 gives 44 steps: pixel 11, step 0. floor() keeps
        // the step within 0 to 3 left of zero too: -0.3 gives -1 step, which is pixel -1, step 3.
        const double steps = std::round(at * stepsInAPixel);
        whole = static_cast<int>(std::floor(steps / stepsInAPixel));
        return static_cast<int>(steps) - whole * stepsInAPixel;
    };
    StampPlace place;
    const int stepX = split(matrix.tx, place.whole.x);
    const int stepY = split(matrix.ty, place.whole.y);
    place.shifted = matrix;
    place.shifted.tx = double(stepX) / stepsInAPixel;
    place.shifted.ty = double(stepY) / stepsInAPixel;
    place.shift = std::uint64_t(stepX) * stepsInAPixel + std::uint64_t(stepY);
    return place;
}

std::size_t Stamps::Hash::operator()(const Key& key) const
{
    std::uint64_t hash = 0;
    for (const std::uint64_t word : key)
        hash = (std::rotl(hash, 23) ^ word) * 0x9E3779B97F4A7C15;
    // A product's low bits depend on the low bits of its factors alone, and those of round doubles
    // are zero, so high bits are folded down.
    return static_cast<std::size_t>(hash ^ hash >> 29);
}

Stamps& Stamps::shared()
{
    static Stamps stamps(sharedBytes);
    return stamps;
}

const Raster& Stamps::get(const Key& key, const std::function<Raster()>& paint,
                          std::shared_ptr<const void> holds)
{
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        // Splicing keeps list iterators valid, so the map needs no change.
        kept_.splice(kept_.begin(), kept_, found->second);
        return found->second->pixels;
    }
    // paint() runs before anything is stored, so if it throws, the cache is unchanged. The
    // reference returned holds until its stamp is dropped, which a later get() may do.
    kept_.push_front({key, paint(), std::move(holds)});
    byKey_.emplace(key, kept_.begin());
    bytes_ += kept_.front().pixels.bytes() + bookkeepingBytes;
    // The newest stays, however large.
    while (bytes_ > byteLimit_ && kept_.size() > 1) {
        bytes_ -= kept_.back().pixels.bytes() + bookkeepingBytes;
        // The key lies in the list's node, so the map entry has to go first.
        byKey_.erase(kept_.back().key);
        kept_.pop_back();
    }
    return kept_.front().pixels;
}

std::uint64_t bitsOf(double number)
{
    return std::bit_cast<std::uint64_t>(number);
}

void layStamp(const Canvas& canvas, const Raster& stamp, PixelPoint offset, const Blender& blender)
{
    const PixelRect meeting = stamp.area().moved(offset).intersected(canvas.area);
    if (meeting.isEmpty())
        return;
    // Canvas places are led back into the stamp. With its left at -2, an offset of 10 and a
    // meeting from 9, each row starts 9 - 10 + 2 = 1 pixel in.
    for (int y = meeting.top; y < meeting.bottom; ++y)
        blender.lay(canvas.at(meeting.left, y),
                    stamp.row(y - offset.y) + (meeting.left - offset.x - stamp.area().left),
                    meeting.width());
}

} // namespace lunvasso
