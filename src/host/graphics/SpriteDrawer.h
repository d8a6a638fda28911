#pragma once

#include "host/graphics/SpriteCache.h"

namespace lunvasso {

/// Draws one picture at a time, choosing how to come by its pixels:
///
/// - A picture is painted when it is first shown, and when it has come to rest under a new turn
///   and scale. The sprite is kept and drawn on whole pixels.
/// - While a small picture turns or scales, its sprites are derived from a finer texture and kept,
///   because animations repeat. When the cache is full, it is drawn from that texture instead.
/// - While a large one does, it is drawn straight from a texture, and nothing more is kept.
class SpriteDrawer {
public:
    explicit SpriteDrawer(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    /// With `allSharp`, every picture counts as being at rest.
    void beginFrame(const PixelRect& screen, bool allSharp);
    void draw(const Canvas& canvas, const DrawCommand& command, const Blender& blender);
    void endFrame() { cache_.endFrame(); }

    std::size_t cachedBytes() const { return cache_.bytes(); }
    long paintCount() const { return paintCount_; }

private:
    struct Job;

    const Sprite* spriteFor(const Job& job);
    SpriteCache::Pose& notePose(const Job& job);
    bool shouldPaint(const Job& job, const SpriteCache::Pose& pose);
    bool spendOnSharpening(double pixels);
    bool isSmall(const Job& job) const;
    const Sprite* derivedSprite(const Job& job);
    const Texture& smallTexture(const Job& job);
    const Texture* fineTexture(const Job& job, int level, bool urgent = false);
    const Texture& largeTexture(const Job& job);
    const Texture* bestAtHand(const Job& job);
    Texture paintTexture(const Job& job, double density);
    Raster paint(const Job& job, const Matrix& matrix, const PixelRect& area);

    std::size_t byteLimit_; ///< On a screen of the stage's size.
    SpriteCache cache_;
    PixelRect screen_;
    double screenScale_ = 1; ///< Pixels to the stage unit.
    double pixelLimit_ = 0;  ///< No sprite or texture is larger.
    bool allSharp_ = false;
    double sharpeningLeft_ = 0; ///< In this frame, in pixels.
    long paintCount_ = 0;
};

} // namespace lunvasso
