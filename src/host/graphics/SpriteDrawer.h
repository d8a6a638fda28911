#pragma once

#include "host/graphics/SpriteCache.h"

#include <deque>

namespace lunvasso {

/// Draws one picture at a time, choosing how to come by its pixels:
///
/// - A picture at rest is painted under its turn and scale. The sprite is kept, and drawn on whole
///   pixels.
/// - While it turns or scales it is drawn from a texture: a small picture from one finer than the
///   screen, a large one from whatever is at hand.
/// - What the texture gives is packed as a sprite when the picture holds still for a moment, or
///   comes back to a pose that it had lately, until the picture is painted sharp.
/// - Painting that can wait is spread over the frames.
class SpriteDrawer {
public:
    explicit SpriteDrawer(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    /// With `allSharp`, every picture counts as being at rest.
    void beginFrame(const PixelRect& screen, bool allSharp);
    void draw(const Canvas& canvas, const DrawCommand& command, const Blender& blender,
              Hidden hidden = {});
    /// Notes in the cover what drawing the picture, opaque and at `depth`, is known to hide, and
    /// answers a part of the screen that it covers fully; it may be empty.
    PixelRect hide(Cover& cover, int depth, const DrawCommand& command);
    /// Paints some of what is expected, if the frame has time left.
    void endFrame();
    void expect(const DrawCommand& command) { expected_.push_back(command); }

    std::size_t cachedBytes() const { return cache_.bytes(); }
    long paintCount() const { return paintCount_; }

private:
    struct Job;

    std::optional<Job> jobFor(const DrawCommand& command, const PixelRect& visible);
    void paintExpected();
    const Sprite* spriteFor(const Job& job);
    bool isLikelyAtRest(const Job& job) const;
    bool isSmall(const Job& job) const;
    /// Whether a texture that is at hand may stand in for a finer one that is not painted yet.
    enum class Stopgaps { Allowed, Refused };

    const Texture& textureFor(const Job& job);
    /// Null only where stopgaps are refused.
    const Texture* texturing(const Job& job, Stopgaps stopgaps);
    const Texture* smallTexture(const Job& job, Stopgaps stopgaps);
    const Texture* fineTexture(const Job& job, int level, bool urgent = false);
    const Texture* largeTexture(const Job& job, Stopgaps stopgaps);
    const Texture* bestAtHand(const Job& job);
    const Sprite& paintSprite(const Job& job);
    const Sprite* unpackSprite(const Job& job);
    Texture paintTexture(const Job& job, double density);
    Raster paint(const Job& job, const Matrix& matrix, const PixelRect& area);

    std::size_t byteLimit_; ///< On a screen of the stage's size.
    SpriteCache cache_;
    std::deque<DrawCommand> expected_;
    PixelRect screen_;
    double screenScale_ = 1; ///< Pixels to the stage unit.
    double baseDensity_ = 1; ///< Pixels to the unit in a small picture's texture of level 0.
    double pixelLimit_ = 0;  ///< No sprite or texture is larger.
    bool allSharp_ = false;
    double effort_ = 0;      ///< Spent on painting in this frame.
    double effortLimit_ = 0; ///< Beyond it, only what cannot wait is painted.
    long paintCount_ = 0;
};

} // namespace lunvasso
