#pragma once

#include "host/graphics/Renderer.h"

#include <cstddef>
#include <cstdint>

namespace lunvasso {

/// The pixels of a whole screen, which a frame draws into. Every picture of a frame touches rows
/// all over the screen, and each few rows of it are a page of memory of their own unless the system
/// can map it in large pages; this asks it to, which spares a busy frame some of its time.
class ScreenPixels {
public:
    ScreenPixels() = default;
    ~ScreenPixels();
    ScreenPixels(const ScreenPixels&) = delete;
    ScreenPixels& operator=(const ScreenPixels&) = delete;

    /// Keeps the pixels while the size stays; a screen of another size begins transparent black.
    /// Throws std::bad_alloc.
    PixelView view(int width, int height);

private:
    void release();

    std::uint32_t* pixels_ = nullptr;
    std::size_t bytes_ = 0; ///< Mapped, a whole number of large pages.
    int width_ = 0;
    int height_ = 0;
};

} // namespace lunvasso
