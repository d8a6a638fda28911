#pragma once

#include "runtime/machine/Graphics.h"

namespace lunvasso {

class Package;

/// Pixels that someone else owns: 32 bits each, 0xAARRGGBB in the machine's byte order.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; ///< Pixels from one row to the next.
};

/// Turns draw lists into pixels, in software, for both hosts.
class Renderer : public Graphics {
public:
    explicit Renderer(const Package& package);
    ~Renderer() override;

    std::shared_ptr<const Drawing> loadDrawing(const std::string& file, const std::string& part,
                                               const std::string& costume) override;
    Size measure(const TextBlock& text) override;
    std::string encodePng(const Image& image) override;

    /// Draws one frame, whose matrices lead to the target's pixels, over an opaque ground.
    void render(const DrawList& list, const PixelView& target);
    static std::string encodePng(const PixelView& pixels);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace lunvasso
