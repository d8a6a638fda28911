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

/// A quick frame shows what is turning or scaling a little less sharply. A sharp one takes as long
/// as it needs, as a screenshot may.
enum class Finish { Quick, Sharp };

/// Turns draw lists into pixels, in software, for both hosts.
class Renderer : public Graphics {
public:
    static constexpr std::size_t defaultCacheBytes = std::size_t{50} << 20;

    struct Statistics {
        std::size_t cachedBytes = 0;
        long paintCount = 0; ///< How often a picture was painted from its curves for a frame.
    };

    /// `cacheBytes` is the limit on a screen of the stage's size, and grows with the screen's
    /// scale. The cache exceeds it only if a single frame needs more.
    explicit Renderer(const Package& package, std::size_t cacheBytes = defaultCacheBytes);
    ~Renderer() override;

    std::shared_ptr<const Drawing> loadDrawing(const std::string& file, const std::string& part,
                                               const std::string& costume) override;
    Size measure(const TextBlock& text) override;
    std::string encodePng(const Image& image) override;

    /// Draws one frame, whose matrices lead to the target's pixels, over an opaque ground.
    void render(const DrawList& list, const PixelView& target, Finish finish = Finish::Quick);
    /// The same, but only into the pixels whose centres lie in `shown`: all around, the target
    /// shows the ground alone.
    void render(const DrawList& list, const PixelView& target, const Rect& shown,
                Finish finish = Finish::Quick);
    /// Has the coming frames paint these pictures in what time they can spare, so that they are
    /// ready when they are first shown.
    void paintAhead(const DrawList& list);
    static std::string encodePng(const PixelView& pixels);

    Statistics statistics() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace lunvasso
