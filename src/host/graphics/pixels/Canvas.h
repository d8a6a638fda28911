#pragma once

#include "runtime/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lunvasso {

/// 0xAARRGGBB, with the colour already multiplied by the opacity.
using Pixel = std::uint32_t;

constexpr Pixel opaqueBlack = 0xFF000000;

struct PixelPoint {
    int x = 0;
    int y = 0;

    static PixelPoint nearest(Point point);
    PixelPoint operator-() const { return {-x, -y}; }
};

/// The pixels from `left` and `top` up to, but not including, `right` and `bottom`.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the rectangle touches.
    static PixelRect around(const Rect& rect);
    /// The pixels whose centres it holds, and at least one each way if it is not too thin to see.
    static PixelRect nearest(const Rect& rect);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    std::size_t pixelCount() const { return isEmpty() ? 0 : std::size_t(width()) * height(); }

    PixelRect moved(PixelPoint by) const
    {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    PixelRect grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelRect intersected(const PixelRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Rect toRect() const { return {double(left), double(top), double(width()), double(height())}; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A window on pixels that someone else owns. Nothing is drawn outside its area.
struct Canvas {
    Pixel* topLeft = nullptr;
    std::ptrdiff_t stride = 0;
    PixelRect area;

    Pixel* at(int x, int y) const { return topLeft + (y - area.top) * stride + (x - area.left); }
    Canvas cropped(const PixelRect& to) const;
};

/// A rectangle of pixels, transparent at first.
class Raster {
public:
    explicit Raster(const PixelRect& area) : area_(area), pixels_(area.pixelCount()) {}

    const PixelRect& area() const { return area_; }
    const Pixel* row(int y) const { return &pixels_[std::size_t(y - area_.top) * area_.width()]; }
    Canvas canvas() { return {pixels_.data(), area_.width(), area_}; }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }

private:
    PixelRect area_;
    std::vector<Pixel> pixels_;
};

} // namespace lunvasso
