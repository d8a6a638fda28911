#pragma once

#include "host/graphics/pixels/Canvas.h"

#include <algorithm>
#include <array>
#include <cstring>

/// Marks a function that works on lanes. It is compiled, with all that it calls, both for
/// processors that hold eight pixels in a register and for those that do not; the loader picks.
#if defined(__x86_64__) && defined(__OPTIMIZE__) && !defined(__clang__)
#define LUNVASSO_WIDE __attribute__((flatten, target_clones("avx2", "default")))
#else
#define LUNVASSO_WIDE
#endif

/// Arithmetic on eight pixels at once, in the compiler's portable vector types.
namespace lunvasso::lanes {

constexpr int size = 8;

using Pixels = std::uint32_t __attribute__((vector_size(32)));
using Integers = std::int32_t __attribute__((vector_size(32)));
using Reals = float __attribute__((vector_size(32)));
/// Two channels of each pixel, with room to multiply them.
using Pairs = std::uint16_t __attribute__((vector_size(32)));

/// A weight that leaves a pixel as it is.
constexpr std::uint32_t whole = 256;

inline Pixels load(const Pixel* from)
{
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

inline void store(Pixel* to, Pixels pixels)
{
    std::memcpy(to, &pixels, sizeof pixels);
}

inline Pixels all(std::uint32_t value)
{
    return Pixels{} + value;
}

/// Each pixel times its weight, from 0 to `whole`.
inline Pixels weigh(Pixels pixels, Pixels weights)
{
    const auto by = Pairs(weights | weights << 16);
    return Pixels(((Pairs(pixels) & 0xFF) * by) >> 8 | (((Pairs(pixels) >> 8) * by) & 0xFF00));
}

/// `from` at a weight of 0, `to` at `whole`.
inline Pixels mix(Pixels from, Pixels to, Pixels weights)
{
    const auto by = Pairs(weights | weights << 16);
    const Pairs rest = std::uint16_t{whole} - by;
    const Pairs low = (Pairs(from) & 0xFF) * rest + (Pairs(to) & 0xFF) * by;
    const Pairs high = (Pairs(from) >> 8) * rest + (Pairs(to) >> 8) * by;
    return Pixels(low >> 8 | (high & 0xFF00));
}

inline Pixels over(Pixels top, Pixels bottom)
{
    return top + weigh(bottom, whole - (top >> 24));
}

/// Replaces the pixels of `target` by combine(source's, target's). `combine` must treat each lane
/// on its own; `source` may be `target` itself but must not otherwise overlap it.
template <class Combine>
void combineRows(Pixel* target, const Pixel* source, int count, Combine combine)
{
    if (count <= 0)
        return;
    if (count < size) {
        // A few pixels go through one group of lanes, padded.
        std::array<Pixel, size> top{};
        std::array<Pixel, size> bottom{};
        std::copy_n(source, count, top.begin());
        std::copy_n(target, count, bottom.begin());
        store(bottom.data(), combine(load(top.data()), load(bottom.data())));
        std::copy_n(bottom.begin(), count, target);
        return;
    }
    // The last group overlaps the one before it: it is combined from the pixels as they were before
    // the loop writes that one, and stored last.
    const int last = count - size;
    const Pixels lastGroup = combine(load(source + last), load(target + last));
    for (int done = 0; done < last; done += size)
        store(target + done, combine(load(source + done), load(target + done)));
    store(target + last, lastGroup);
}

} // namespace lunvasso::lanes
