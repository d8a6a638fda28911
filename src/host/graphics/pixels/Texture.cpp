#include "host/graphics/pixels/Texture.h"

#include "host/graphics/pixels/Blender.h"
#include "runtime/Numbers.h"

#include <span>
#include <utility>

namespace lunvasso {

namespace {

using lanes::Pixels;

/// Positions among the texture's pixels have this many bits after the point.
constexpr int fractionBits = 16;
/// Samples are taken in batches of this many, short enough that rounded steps do not drift.
constexpr int batchSize = 256;

/// Sampling jumps about in a way that the processor cannot foresee, and would mostly wait for the
/// memory. So a texture that fits into the processor's cache is fetched in order first.
void prefetch(const Raster& raster)
{
    constexpr std::size_t largest = 256 << 10;
    constexpr std::size_t cacheLine = 64;
    const Pixel* pixels = raster.row(raster.area().top);
    for (std::size_t at = 0; raster.bytes() <= largest && at < raster.bytes(); at += cacheLine)
        __builtin_prefetch(pixels + at / sizeof(Pixel), 0, 2);
}

double dot(Point p, Point q)
{
    return p.x * q.x + p.y * q.y;
}

/// Where the rows of a canvas cross a strip: row y from x = first + slope * y to last + slope * y.
struct Crossing {
    /// For the strip from `low` to `high` of base + perX * x + perY * y.
    static Crossing of(double low, double high, double base, double perX, double perY)
    {
        // A strip along the rows is taken for a very slanted one.
        constexpr double slightest = 1e-7;
        perX = std::abs(perX) < slightest ? slightest : perX;
        const double one = (low - base) / perX;
        const double other = (high - base) / perX;
        return {std::min(one, other), std::max(one, other), -perY / perX};
    }

    double first = 0;
    double last = 0;
    double slope = 0;
};

std::uint32_t toFixed(double real)
{
    return toInt(real * (1 << fractionBits));
}

Pixels weightOf(Pixels positions)
{
    return ((positions & 0xFFFF) + 0x80) >> 8;
}

/// For each of the places, the pixel there mixed with its right neighbour.
Pixels mixAcross(const Pixel* pixels, const std::array<Pixel, lanes::size>& places, Pixels weights)
{
    using Twos = std::uint64_t __attribute__((vector_size(sizeof(Pixels))));
    const auto two = [&](int index) {
        std::uint64_t both = 0;
        std::memcpy(&both, pixels + places[index], sizeof both);
        return both;
    };
    // In this order no pixel has to cross from one half of a register to the other.
    const auto first = Pixels(Twos{two(0), two(1), two(4), two(5)});
    const auto second = Pixels(Twos{two(2), two(3), two(6), two(7)});
    return lanes::mix(__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14),
                      __builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15), weights);
}

/// Lays `count` samples, taken along a line through the raster, over `target`. What falls outside
/// the raster is transparent.
void laySamples(Pixel* target, int count, const Raster& raster, Point start, Point step,
                const Blender& blender)
{
    const std::uint32_t width = raster.area().width();
    const std::uint32_t height = raster.area().height();
    const Pixel* pixels = raster.row(raster.area().top);

    const Pixels lane{0, 1, 2, 3, 4, 5, 6, 7};
    const std::uint32_t stepX = toFixed(step.x);
    const std::uint32_t stepY = toFixed(step.y);
    Pixels x = toFixed(start.x) + lane * stepX;
    Pixels y = toFixed(start.y) + lane * stepY;
    std::array<Pixel, batchSize> samples;
    for (int done = 0; done < count; done += lanes::size) {
        // A negative position reads as a very large one. The first pixels are all transparent.
        const Pixels column = x >> fractionBits;
        const Pixels row = y >> fractionBits;
        const auto inside = Pixels((lanes::Integers(column) < int(width - 1)) &
                                   (lanes::Integers(row) < int(height - 1)));
        std::array<Pixel, lanes::size> places;
        lanes::store(places.data(), (row * width + column) & inside);
        lanes::store(&samples[done],
                     lanes::mix(mixAcross(pixels, places, weightOf(x)),
                                mixAcross(pixels + width, places, weightOf(x)), weightOf(y)));
        x += stepX * lanes::size;
        y += stepY * lanes::size;
    }
    blender.lay(target, samples.data(), count);
}

} // namespace

Texture::Texture(Raster raster, const Matrix& matrix) : raster_(std::move(raster)), matrix_(matrix)
{
    findInk();
}

void Texture::findInk()
{
    const PixelRect& area = raster_.area();
    const auto isInked = [](Pixel pixel) { return pixel != 0; };
    for (int y = 0; y < area.height(); ++y) {
        const std::span row(raster_.row(area.top + y), area.width());
        const auto first = std::ranges::find_if(row, isInked);
        if (first == row.end())
            continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), isInked).base() - 1;
        for (Strip& strip : ink_) {
            // A pixel shows in the samples up to a pixel away, each way.
            const double reach = std::abs(strip.across.x) + std::abs(strip.across.y);
            for (const auto end : {first, last}) {
                const double place = dot(strip.across, {double(end - row.begin()), double(y)});
                strip.low = std::min(strip.low, place - reach);
                strip.high = std::max(strip.high, place + reach);
            }
        }
    }
}

LUNVASSO_WIDE void Texture::draw(const Canvas& canvas, const Matrix& matrix, const Blender& blender,
                                 Hidden hidden) const
{
    const auto toPicture = matrix.inverse();
    if (!toPicture || ink_[0].low > ink_[0].high)
        return;
    // From a pixel of the canvas to the texture's pixels, counted from the centre of the first.
    const PixelRect& source = raster_.area();
    const Matrix toSource = Matrix::translation({-source.left - 0.5, -source.top - 0.5}) * matrix_ *
                            *toPicture * Matrix::translation({0.5, 0.5});
    const Point step{toSource.a, toSource.b};
    std::array<Crossing, 4> crossings;
    std::ranges::transform(ink_, crossings.begin(), [&](const Strip& strip) {
        return Crossing::of(strip.low, strip.high, dot(strip.across, {toSource.tx, toSource.ty}),
                            dot(strip.across, step), dot(strip.across, {toSource.c, toSource.d}));
    });

    prefetch(raster_);
    const PixelRect& area = canvas.area;
    for (int y = area.top; y < area.bottom; ++y) {
        double from = area.left;
        double to = area.right - 1;
        for (const Crossing& crossing : crossings) {
            from = std::max(from, crossing.first + crossing.slope * y);
            to = std::min(to, crossing.last + crossing.slope * y);
        }
        if (!(from <= to))
            continue;
        const auto sample = [&](int first, int last) {
            // Whole lanes are quicker than a few pixels fewer.
            const int length = (last - first + lanes::size) / lanes::size * lanes::size;
            const int end = std::min(first + length, area.right);
            for (int x = first; x < end; x += batchSize)
                laySamples(canvas.at(x, y), std::min(batchSize, end - x), raster_,
                           toSource.map(Point{double(x), double(y)}), step, blender);
        };
        const Cover::Stretch behind = hidden.at(y);
        const int first = static_cast<int>(from);
        const int last = static_cast<int>(to);
        if (behind.right <= first || last < behind.left || behind.right <= behind.left) {
            sample(first, last);
            continue;
        }
        if (first < behind.left)
            sample(first, behind.left - 1);
        if (behind.right <= last)
            sample(behind.right, last);
    }
}

Texture Texture::halved() const
{
    const Matrix half = Matrix::scaling(0.5);
    Raster raster(PixelRect::around(half.map(raster_.area().toRect())).grown(edge));
    draw(raster.canvas(), half * matrix_, Blender());
    return {std::move(raster), half * matrix_};
}

} // namespace lunvasso
