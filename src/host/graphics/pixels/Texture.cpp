#include "host/graphics/pixels/Texture.h"

#include "host/graphics/pixels/Blender.h"
#include "runtime/Numbers.h"

#include <array>
#include <utility>

namespace lunvasso {

namespace {

using quad::Pixels;

/// Positions among the texture's pixels have this many bits after the point.
constexpr int fractionBits = 16;
/// Samples are taken in batches of this many, short enough that rounded steps do not drift.
constexpr int batchSize = 256;

/// The steps n at which start + n * step lies between 0 and a limit.
struct Stretch {
    double from = 0;
    double to = 0;

    void keepWithin(double start, double step, double limit)
    {
        if (step != 0) {
            const double first = -start / step;
            const double second = (limit - start) / step;
            from = std::max(from, std::min(first, second));
            to = std::min(to, std::max(first, second));
        } else if (start < 0 || start > limit) {
            to = from;
        }
    }
};

std::uint32_t toFixed(double real)
{
    return toInt(real * (1 << fractionBits));
}

Pixels weightOf(Pixels positions)
{
    return ((positions & 0xFFFF) + 0x80) >> 8;
}

/// For each of four places, the pixel there mixed with its right neighbour.
Pixels mixAcross(const std::array<const Pixel*, quad::size>& places, std::size_t offset,
                 Pixels weights)
{
    using Twos = std::uint64_t __attribute__((vector_size(16)));
    const auto two = [&](int index) {
        std::uint64_t pixels = 0;
        std::memcpy(&pixels, places[index] + offset, sizeof pixels);
        return pixels;
    };
    const auto first = Pixels(Twos{two(0), two(1)});
    const auto second = Pixels(Twos{two(2), two(3)});
    return quad::mix(__builtin_shufflevector(first, second, 0, 2, 4, 6),
                     __builtin_shufflevector(first, second, 1, 3, 5, 7), weights);
}

} // namespace

void Texture::draw(const Canvas& canvas, const Matrix& matrix, const Blender& blender) const
{
    const auto toPicture = matrix.inverse();
    const PixelRect& source = raster_.area();
    if (!toPicture || source.width() < 2 || source.height() < 2)
        return;
    // From a pixel of the canvas to the texture's pixels, counted from the centre of the first.
    const Matrix toSource = Matrix::translation({-source.left - 0.5, -source.top - 0.5}) * matrix_ *
                            *toPicture * Matrix::translation({0.5, 0.5});
    const Point step{toSource.a, toSource.b};

    const PixelRect& area = canvas.area;
    std::array<Pixel, batchSize> samples;
    for (int y = area.top; y < area.bottom; ++y) {
        const Point start = toSource.map(Point{double(area.left), double(y)});
        Stretch inside{0, double(area.width())};
        inside.keepWithin(start.x, step.x, source.width() - 1);
        inside.keepWithin(start.y, step.y, source.height() - 1);
        if (!(inside.from < inside.to))
            continue;
        const int end = std::min(area.width(), toInt(inside.to) + 1);
        for (int x = toInt(inside.from); x < end; x += batchSize) {
            const int count = std::min(batchSize, end - x);
            sample(start + step * x, step, samples.data(), count);
            blender.lay(canvas.at(area.left + x, y), samples.data(), count);
        }
    }
}

/// Fills `samples` up to the next multiple of four. What falls outside the texture is transparent.
void Texture::sample(Point start, Point step, Pixel* samples, int count) const
{
    const std::size_t width = raster_.area().width();
    const std::size_t height = raster_.area().height();
    const Pixel* pixels = raster_.row(raster_.area().top);

    const std::uint32_t stepX = toFixed(step.x);
    const std::uint32_t stepY = toFixed(step.y);
    std::uint32_t x = toFixed(start.x);
    std::uint32_t y = toFixed(start.y);
    const auto nextPlace = [&]() -> const Pixel* {
        // A negative position reads as a very large one. The first pixels are all transparent.
        const std::size_t column = std::exchange(x, x + stepX) >> fractionBits;
        const std::size_t row = std::exchange(y, y + stepY) >> fractionBits;
        return column < width - 1 && row < height - 1 ? pixels + row * width + column : pixels;
    };
    const Pixels lanes{0, 1, 2, 3};
    for (int done = 0; done < count; done += quad::size) {
        const Pixels across = weightOf(x + lanes * stepX);
        const Pixels down = weightOf(y + lanes * stepY);
        const std::array places{nextPlace(), nextPlace(), nextPlace(), nextPlace()};
        quad::store(samples + done, quad::mix(mixAcross(places, 0, across),
                                              mixAcross(places, width, across), down));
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
