#include "host/graphics/ScreenPixels.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace lunvasso {

namespace {

/// The size of the system's large pages, which the mapping is aligned to.
constexpr std::size_t largePage = std::size_t{2} << 20;

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + largePage - 1) / largePage * largePage;
}

} // namespace

ScreenPixels::~ScreenPixels()
{
    release();
}

PixelView ScreenPixels::view(int width, int height)
{
    if (width != width_ || height != height_ || !pixels_) {
        release();
        const std::size_t bytes =
            roundedUp(std::size_t(std::max(width, 1)) * std::max(height, 1) * sizeof(*pixels_));
        // Mapped with a large page to spare, so that the screen can begin on a boundary of one.
        void* mapped = mmap(nullptr, bytes + largePage, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        auto* const first = static_cast<char*>(mapped);
        const auto misalignment = reinterpret_cast<std::uintptr_t>(first) % largePage;
        char* const start = misalignment == 0 ? first : first + (largePage - misalignment);
        if (start != first)
            munmap(first, static_cast<std::size_t>(start - first));
        munmap(start + bytes, largePage - static_cast<std::size_t>(start - first));
        // Only a wish: without large pages the screen works all the same.
        madvise(start, bytes, MADV_HUGEPAGE);
        pixels_ = reinterpret_cast<std::uint32_t*>(start);
        bytes_ = bytes;
        width_ = width;
        height_ = height;
    }
    return {pixels_, width_, height_, width_};
}

void ScreenPixels::release()
{
    if (pixels_)
        munmap(pixels_, bytes_);
    pixels_ = nullptr;
    bytes_ = 0;
    width_ = 0;
    height_ = 0;
}

} // namespace lunvasso
