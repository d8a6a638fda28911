#include "host/graphics/SpriteDrawer.h"

#include "host/graphics/pixels/Blender.h"
#include "host/graphics/vector/Painter.h"
#include "runtime/Numbers.h"
#include "runtime/display/Stage.h"

#include <bit>

namespace lunvasso {

namespace {

/// A picture up to this area on the stage is small.
constexpr double smallArea = 160 * 160;
/// Of a picture with this many more pixels than the screen, only what shows is painted.
constexpr double sparePixels = 800'000;
/// The longest side of a raster, within what cairo and a texture's positions can count.
constexpr double longestSide = 16'000;

/// How far a painted sprite's edge may be from its true place, in pixels.
constexpr double paintedTolerance = 0.25;
/// The same for a derived one, in stage units. It is looser, so that an animation needs few.
constexpr double derivedTolerance = 0.75;

/// A picture is at rest when its turn and scale have stayed for this many further frames.
constexpr int framesToRest = 3;
/// Painting anew what can be shown already can wait, so a frame does only this many pixels of it.
constexpr double sharpeningPerFrame = 150'000;
/// What painting costs however small the picture, in pixels.
constexpr double paintingOverhead = 40'000;

/// A small picture's texture has at least this many pixels to each one drawn from it, each way.
constexpr double fineSampling = 1.15;
/// A small picture's textures have 2^level pixels to the unit. The coarser ones are halved from
/// this one, so that a figure growing from nothing is painted only once.
constexpr int baseLevel = 1;
constexpr int coarsestLevel = -4;

/// The texture that has no level: that of a large picture, or a stopgap for a small one.
constexpr int plainSlot = 1000;
/// Up to its natural size, a large picture's texture may be magnified this much.
constexpr double slightMagnification = 1.2;
/// Beyond that size it is in the middle of some effect, where a stutter would show more than blur.
constexpr double greatestMagnification = 2.5;

/// Pixels to the picture's unit, in the direction that has the most.
double densityOf(const Matrix& m)
{
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

/// The level of the texture from which a small picture is drawn under that matrix.
int levelFor(const Matrix& matrix)
{
    return std::max(toInt(std::ceil(std::log2(densityOf(matrix) * fineSampling))), coarsestLevel);
}

/// Whether pixels made under `source` are enough to draw under `wanted`, along both axes.
bool isFineEnough(const Matrix& source, const Matrix& wanted, double natural, double limit)
{
    const auto suffices = [&](double have, double want) {
        want = std::min(want, limit);
        return have * slightMagnification >= std::min(want, natural) &&
               have * greatestMagnification >= want;
    };
    return suffices(std::hypot(source.a, source.b), std::hypot(wanted.a, wanted.b)) &&
           suffices(std::hypot(source.c, source.d), std::hypot(wanted.c, wanted.d));
}

double magnitudeOf(const Matrix& m)
{
    return std::abs(m.a * m.d - m.b * m.c);
}

/// Rounds turn and scale so that no point of the box moves by more than `tolerance` pixels.
std::array<float, 4> quantise(const Matrix& m, const Rect& box, double tolerance)
{
    const double reach = std::max({-box.left(), box.right(), -box.top(), box.bottom()});
    const double steps =
        std::bit_ceil(unsigned(std::clamp(toInt(reach / tolerance / 2), 16, 1 << 16)));
    const auto rounded = [&](double entry) {
        return static_cast<float>(toInt(entry * steps + std::copysign(0.5, entry)) / steps);
    };
    return {rounded(m.a), rounded(m.b), rounded(m.c), rounded(m.d)};
}

/// With a transparent edge all round.
PixelRect areaFor(const Rect& inkBounds, const Matrix& matrix)
{
    return PixelRect::around(matrix.map(inkBounds)).grown(Texture::edge);
}

} // namespace

/// One picture to be drawn.
struct SpriteDrawer::Job {
    const Picture& picture;
    const Matrix& matrix;
    Rect inkBounds;
    SpriteCache::Shelf& shelf;
    SpriteCache::Key key;
    PixelRect area; ///< Of its sprite.
};

void SpriteDrawer::beginFrame(const PixelRect& screen, bool allSharp)
{
    screen_ = screen;
    screenScale_ = Stage::fitTo({double(screen.width()), double(screen.height())}).a;
    pixelLimit_ = screen.pixelCount() + sparePixels;
    cache_.setByteLimit(
        static_cast<std::size_t>(byteLimit_ * std::sqrt(std::max(screenScale_, 1.0))));
    allSharp_ = allSharp;
    sharpeningLeft_ = sharpeningPerFrame;
}

void SpriteDrawer::draw(const Canvas& canvas, const DrawCommand& command, const Blender& blender)
{
    const Rect inkBounds = inkBoundsOf(*command.picture);
    const auto origin = PixelPoint::nearest({command.matrix.tx, command.matrix.ty});
    SpriteCache::Key key{quantise(command.matrix, inkBounds, paintedTolerance)};
    PixelRect area = areaFor(inkBounds, key.matrix());
    if (area.moved(origin).intersected(canvas.area).isEmpty() || !key.matrix().inverse())
        return;
    if (area.pixelCount() > pixelLimit_ || std::max(area.width(), area.height()) > longestSide)
        area = key.window = area.intersected(screen_.moved(-origin));

    const Job job{
        *command.picture, command.matrix, inkBounds, cache_.shelf(command.picture), key, area};
    if (const Sprite* sprite = spriteFor(job)) {
        sprite->draw(canvas, origin, blender);
        return;
    }
    const Texture& texture = isSmall(job) ? smallTexture(job) : largeTexture(job);
    const Matrix snapped = Matrix::translation({double(origin.x), double(origin.y)}) * key.matrix();
    texture.draw(canvas.cropped(area.moved(origin)), snapped, blender);
}

/// Null for a picture that is to be drawn from a texture.
const Sprite* SpriteDrawer::spriteFor(const Job& job)
{
    SpriteCache::Pose& pose = notePose(job);
    if (!pose.sprite && shouldPaint(job, pose))
        cache_.keep(pose, Sprite(paint(job, job.key.matrix(), job.area)), true);
    if (pose.sprite)
        return &*pose.sprite;
    return isSmall(job) ? derivedSprite(job) : nullptr;
}

SpriteCache::Pose& SpriteDrawer::notePose(const Job& job)
{
    SpriteCache::Pose& pose = cache_.pose(job.shelf, job.key);
    if (pose.lastUse != cache_.frame()) {
        const Matrix linear{job.matrix.a, job.matrix.b, job.matrix.c, job.matrix.d};
        const bool stayed = pose.lastUse == cache_.frame() - 1 && pose.exactLinear == linear;
        pose.framesAtRest = stayed ? std::min(pose.framesAtRest + 1, framesToRest) : 0;
        pose.exactLinear = linear;
        pose.lastUse = cache_.frame();
    }
    return pose;
}

bool SpriteDrawer::shouldPaint(const Job& job, const SpriteCache::Pose& pose)
{
    const bool firstSight = job.shelf.poses.size() == 1 && job.shelf.textures.empty();
    // A small picture that comes into view turned is nearly always about to move.
    const bool upright = job.matrix.b == 0 && job.matrix.c == 0;
    if (allSharp_ || (firstSight && (upright || !isSmall(job))))
        return true;
    return pose.framesAtRest == framesToRest && spendOnSharpening(job.area.pixelCount());
}

bool SpriteDrawer::spendOnSharpening(double pixels)
{
    if (sharpeningLeft_ <= 0)
        return false;
    sharpeningLeft_ -= paintingOverhead + pixels;
    return true;
}

bool SpriteDrawer::isSmall(const Job& job) const
{
    const double density = densityOf(job.matrix) / screenScale_;
    return job.key.window.isEmpty() &&
           job.inkBounds.width * job.inkBounds.height * density * density <= smallArea;
}

const Sprite* SpriteDrawer::derivedSprite(const Job& job)
{
    const SpriteCache::Key key{
        quantise(job.matrix, job.inkBounds, derivedTolerance * screenScale_), {}, true};
    SpriteCache::Pose& pose = cache_.pose(job.shelf, key);
    pose.lastUse = cache_.frame();
    if (!pose.sprite && cache_.hasRoomForDerived()) {
        if (const Texture* texture = fineTexture(job, levelFor(job.matrix))) {
            Raster raster(areaFor(job.inkBounds, key.matrix()));
            texture->draw(raster.canvas(), key.matrix(), Blender());
            cache_.keep(pose, Sprite(raster), false);
        }
    }
    return pose.sprite ? &*pose.sprite : nullptr;
}

const Texture& SpriteDrawer::smallTexture(const Job& job)
{
    const int level = levelFor(job.matrix);
    if (const Texture* fine = fineTexture(job, level))
        return *fine;
    if (const Texture* stopgap = bestAtHand(job))
        return *stopgap;
    return *fineTexture(job, level, true);
}

/// Null when it would have to be painted and the frame has no time for that, unless it is urgent.
const Texture* SpriteDrawer::fineTexture(const Job& job, int level, bool urgent)
{
    if (const Texture* kept = cache_.texture(job.shelf, level))
        return kept;
    const double density = std::ldexp(1.0, level);
    const double pixels = job.inkBounds.width * job.inkBounds.height * density * density;
    if (job.shelf.textures.contains(level + 1) || (level < baseLevel && pixels <= smallArea)) {
        const Texture* finer = fineTexture(job, level + 1, urgent);
        return finer ? &cache_.keep(job.shelf, level, finer->halved()) : nullptr;
    }
    if (!spendOnSharpening(pixels) && !urgent)
        return nullptr;
    return &cache_.keep(job.shelf, level, paintTexture(job, density));
}

const Texture& SpriteDrawer::largeTexture(const Job& job)
{
    const Rect& box = job.inkBounds;
    const double limit = std::min(std::sqrt(pixelLimit_ / (box.width * box.height)),
                                  longestSide / std::max(box.width, box.height));
    const Texture* atHand = bestAtHand(job);
    if (atHand && isFineEnough(atHand->matrix(), job.matrix, screenScale_, limit))
        return *atHand;

    // Painted no smaller than its natural size, which is where a growing picture mostly ends.
    const double density = std::min(std::max(densityOf(job.matrix), screenScale_), limit);
    if (!spendOnSharpening(box.width * box.height * density * density) && atHand)
        return *atHand;
    return cache_.keep(job.shelf, plainSlot, paintTexture(job, density));
}

/// The finest texture that needs no painting, if any. What starts to move was mostly at rest
/// before, so often there is a painted sprite to unpack.
const Texture* SpriteDrawer::bestAtHand(const Job& job)
{
    std::optional<int> bestSlot;
    double best = 0;
    for (const auto& [slot, kept] : job.shelf.textures) {
        if (magnitudeOf(kept.texture.matrix()) > best) {
            best = magnitudeOf(kept.texture.matrix());
            bestSlot = slot;
        }
    }
    // Each unpacking has to be a clear gain.
    best *= slightMagnification;
    const std::pair<const SpriteCache::Key, SpriteCache::Pose>* source = nullptr;
    for (const auto& entry : job.shelf.poses) {
        const auto& [key, pose] = entry;
        if (pose.painted && key.window.isEmpty() && magnitudeOf(key.matrix()) > best) {
            best = magnitudeOf(key.matrix());
            source = &entry;
        }
    }
    if (!source)
        return bestSlot ? cache_.texture(job.shelf, *bestSlot) : nullptr;

    const Sprite& sprite = *source->second.sprite;
    Raster raster(sprite.area());
    sprite.draw(raster.canvas(), {}, Blender());
    return &cache_.keep(job.shelf, plainSlot, Texture(std::move(raster), source->first.matrix()));
}

Texture SpriteDrawer::paintTexture(const Job& job, double density)
{
    const Matrix matrix = Matrix::scaling(density);
    return {paint(job, matrix, areaFor(job.inkBounds, matrix)), matrix};
}

Raster SpriteDrawer::paint(const Job& job, const Matrix& matrix, const PixelRect& area)
{
    ++paintCount_;
    return paintPicture(job.picture, matrix, area);
}

} // namespace lunvasso
