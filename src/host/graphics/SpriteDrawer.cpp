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

/// A picture is at rest when its turn and scale have stayed for this many further frames.
constexpr int framesToRest = 3;
/// Painting pictures that have come to rest can wait, so a frame does only this many pixels of it.
constexpr double sharpeningPerFrame = 150'000;
/// What painting costs however small the picture, in pixels.
constexpr double paintingOverhead = 40'000;

/// A small picture's texture has at least this many pixels to each one drawn from it, each way.
constexpr double fineSampling = 1.15;
/// A small picture's textures have 2^level pixels to the unit. The coarser ones are halved from
/// this one, so that a figure growing from nothing is painted only once.
constexpr int baseLevel = 1;
constexpr int coarsestLevel = -4;

/// A large picture's one texture serves down to this many pixels to each one drawn from it.
constexpr double coarseSampling = 0.85;
constexpr int largeSlot = 1000;

/// Pixels to the picture's unit, in the direction that has the most.
double densityOf(const Matrix& m)
{
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

/// Whether pixels made under `source` are enough to draw under `wanted`, along both axes.
bool isFineEnough(const Matrix& source, const Matrix& wanted, double densityLimit)
{
    const auto suffices = [&](double have, double want) {
        return have >= std::min(want, densityLimit) * coarseSampling;
    };
    return suffices(std::hypot(source.a, source.b), std::hypot(wanted.a, wanted.b)) &&
           suffices(std::hypot(source.c, source.d), std::hypot(wanted.c, wanted.d));
}

/// Rounds turn and scale so that no point of the box moves by more than about a quarter pixel.
std::array<float, 4> quantise(const Matrix& m, const Rect& box)
{
    const double reach = std::max({-box.left(), box.right(), -box.top(), box.bottom()});
    const double steps = std::bit_ceil(unsigned(std::clamp(toInt(2 * reach), 16, 1 << 16)));
    const auto rounded = [&](double entry) {
        return static_cast<float>(toInt(entry * steps + std::copysign(0.5, entry)) / steps);
    };
    return {rounded(m.a), rounded(m.b), rounded(m.c), rounded(m.d)};
}

/// With a transparent edge all round.
PixelRect areaFor(const Rect& inkBounds, const Matrix& matrix)
{
    return PixelRect::around(matrix.map(inkBounds)).grown(1);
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

void SpriteDrawer::beginFrame(const PixelRect& screen, bool still)
{
    screen_ = screen;
    screenScale_ = Stage::fitTo({double(screen.width()), double(screen.height())}).a;
    pixelLimit_ = screen.pixelCount() + sparePixels;
    still_ = still;
    sharpeningLeft_ = sharpeningPerFrame;
}

void SpriteDrawer::draw(const Canvas& canvas, const DrawCommand& command, const Blender& blender)
{
    const Rect inkBounds = inkBoundsOf(*command.picture);
    const auto origin = PixelPoint::nearest({command.matrix.tx, command.matrix.ty});
    SpriteCache::Key key{quantise(command.matrix, inkBounds)};
    PixelRect area = areaFor(inkBounds, key.matrix());
    if (area.moved(origin).intersected(canvas.area).isEmpty() || !key.matrix().inverse())
        return;
    if (area.pixelCount() > pixelLimit_ || std::max(area.width(), area.height()) > longestSide)
        area = key.window = area.intersected(screen_.moved(-origin));

    const Job job{
        *command.picture, command.matrix, inkBounds, cache_.shelf(command.picture), key, area};
    SpriteCache::Pose& pose = notePose(job);
    if (!pose.painted && shouldPaint(job, pose))
        cache_.keep(pose, Sprite(paint(job, key.matrix(), area)), true);
    else if (!pose.sprite && isSmall(job))
        cache_.keep(pose, derive(job), false);

    if (pose.sprite) {
        pose.sprite->draw(canvas, origin, blender);
        return;
    }
    Matrix snapped = command.matrix;
    snapped.tx = origin.x;
    snapped.ty = origin.y;
    largeTexture(job).draw(canvas.cropped(area.moved(origin)), snapped, blender);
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
    const bool firstSight =
        job.shelf.poses.size() == 1 && job.shelf.textures.empty() && !pose.sprite;
    // A small picture that comes into view turned is nearly always about to move.
    const bool upright = job.matrix.b == 0 && job.matrix.c == 0;
    if (still_ || (firstSight && (upright || !isSmall(job))))
        return true;
    if (pose.framesAtRest < framesToRest || sharpeningLeft_ <= 0)
        return false;
    sharpeningLeft_ -= paintingOverhead + job.area.pixelCount();
    return true;
}

bool SpriteDrawer::isSmall(const Job& job) const
{
    const double density = densityOf(job.matrix) / screenScale_;
    return job.key.window.isEmpty() &&
           job.inkBounds.width * job.inkBounds.height * density * density <= smallArea;
}

Sprite SpriteDrawer::derive(const Job& job)
{
    const int level = toInt(std::ceil(std::log2(densityOf(job.matrix) * fineSampling)));
    Raster raster(job.area);
    fineTexture(job, std::max(level, coarsestLevel))
        .draw(raster.canvas(), job.key.matrix(), Blender());
    return Sprite(raster);
}

const Texture& SpriteDrawer::fineTexture(const Job& job, int level)
{
    if (const Texture* kept = cache_.texture(job.shelf, level))
        return *kept;
    const double density = std::ldexp(1.0, level);
    const bool finerIsSmall =
        job.inkBounds.width * job.inkBounds.height * density * density <= smallArea;
    if (job.shelf.textures.contains(level + 1) || (level < baseLevel && finerIsSmall))
        return cache_.keep(job.shelf, level, fineTexture(job, level + 1).halved());
    return cache_.keep(job.shelf, level, paintTexture(job, density));
}

const Texture& SpriteDrawer::largeTexture(const Job& job)
{
    const Rect& box = job.inkBounds;
    const double densityLimit = std::min(std::sqrt(pixelLimit_ / (box.width * box.height)),
                                         longestSide / std::max(box.width, box.height));
    const Texture* kept = cache_.texture(job.shelf, largeSlot);
    if (kept && isFineEnough(kept->matrix(), job.matrix, densityLimit))
        return *kept;

    // What starts to move was mostly at rest before, and unpacking that sprite spares a painting.
    for (const auto& [key, pose] : job.shelf.poses) {
        if (pose.painted && pose.sprite && key.window.isEmpty() &&
            isFineEnough(key.matrix(), job.matrix, densityLimit)) {
            Raster raster(pose.sprite->area());
            pose.sprite->draw(raster.canvas(), {}, Blender());
            return cache_.keep(job.shelf, largeSlot, Texture(std::move(raster), key.matrix()));
        }
    }

    // It is growing: most likely to its natural size, or else on from beyond that.
    constexpr double headroom = 1.25;
    const double needed = densityOf(job.matrix);
    const double density = needed <= screenScale_ ? screenScale_ : needed * headroom;
    return cache_.keep(job.shelf, largeSlot, paintTexture(job, std::min(density, densityLimit)));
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
