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

/// How far a sprite's edge may be from its true place, in pixels.
constexpr double tolerance = 0.25;

/// A picture is at rest when its turn and scale have stayed for this many further frames.
constexpr long framesToRest = 3;
/// A small picture without words looks all but the same from its texture, so it is painted only for
/// a long rest.
constexpr long framesToLongRest = 22;
/// Until then, a picture that has held its turn and scale for this many frames is drawn from what
/// its texture gave, packed as a sprite: laying a sprite costs a fraction of sampling.
constexpr long framesToUnpack = 1;
/// Effort is counted in pixels, of which some 100,000 take a millisecond. What can be shown already
/// is painted more sharply only until a frame's effort has reached this,
constexpr double effortToSharpen = 60'000;
/// and what is expected is painted until it has reached this.
constexpr double effortToPaintAhead = 220'000;

/// A small picture's textures have a base density times 2^level pixels to the unit. The base is
/// this many times the screen's, which leaves room to squash and stretch, and at least the lowest
/// on a coarse screen. More would look no sharper in motion, and the cache would hold less.
constexpr double fineSampling = 1.2;
constexpr double lowestBaseDensity = 1.2;
/// The coarser levels are halved from level 0, so that a figure growing from nothing is painted
/// once.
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

/// Rounds turn and scale so that no point of the box moves by more than the tolerance.
std::array<float, 4> quantise(const Matrix& m, const Rect& box)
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

/// A quick test that rules out only texts, by their boxes and an em around those.
bool mayShow(const DrawCommand& command, const PixelRect& visible)
{
    if (command.picture->kind() != Picture::Kind::Text)
        return true;
    const auto& text = static_cast<const TextBlock&>(*command.picture);
    const int margin = toInt(std::min(
        (text.format.size + text.format.outlineWidth) * densityOf(command.matrix), longestSide));
    return !PixelRect::around(command.matrix.map(text.bounds()))
                .grown(margin)
                .intersected(visible)
                .isEmpty();
}

} // namespace

/// One picture to be drawn.
struct SpriteDrawer::Job {
    const Picture& picture;
    const Matrix& matrix;
    SpriteCache::Shelf& shelf;
    SpriteCache::Key key;
    PixelRect area; ///< Of its sprite, around the origin.
    PixelPoint origin;
};

void SpriteDrawer::beginFrame(const PixelRect& screen, bool allSharp)
{
    screen_ = screen;
    screenScale_ = Stage::fitTo({double(screen.width()), double(screen.height())}).a;
    baseDensity_ = std::max(screenScale_ * fineSampling, lowestBaseDensity);
    pixelLimit_ = screen.pixelCount() + sparePixels;
    cache_.setByteLimit(static_cast<std::size_t>(byteLimit_ * std::max(screenScale_, 1.0)));
    allSharp_ = allSharp;
    effort_ = 0;
    effortLimit_ = effortToSharpen * screenScale_;
}

void SpriteDrawer::draw(const Canvas& canvas, const DrawCommand& command, const Blender& blender,
                        Hidden hidden)
{
    const std::optional<Job> job = jobFor(command, canvas.area);
    if (!job)
        return;
    const PixelPoint origin = job->origin;
    if (const Sprite* sprite = spriteFor(*job)) {
        sprite->draw(canvas, origin, blender, hidden.fromSprites ? hidden : Hidden{});
        return;
    }
    PixelRect reach = job->area.moved(origin);
    reach.right += lanes::size; // So that no row has to end in a part of a lane.
    const Matrix snapped =
        Matrix::translation({double(origin.x), double(origin.y)}) * job->key.matrix();
    textureFor(*job).draw(canvas.cropped(reach), snapped, blender, hidden);
}

PixelRect SpriteDrawer::hide(Cover& cover, int depth, const DrawCommand& command)
{
    const std::optional<Job> job = jobFor(command, screen_);
    // A sprite sampled from a texture may yet give way to the painted one, whose edges differ.
    const SpriteCache::Kept<Sprite>* kept = job ? cache_.keptSprite(job->shelf, job->key) : nullptr;
    if (!kept || !kept->sharp)
        return {};
    kept->pixels.hide(cover, depth, job->origin);
    return kept->pixels.opaqueArea().moved(job->origin);
}

void SpriteDrawer::endFrame()
{
    paintExpected();
    cache_.endFrame();
}

/// None for a picture of which nothing is visible.
std::optional<SpriteDrawer::Job> SpriteDrawer::jobFor(const DrawCommand& command,
                                                      const PixelRect& visible)
{
    // Finding a text's ink is dear, and most rows of a list are out of sight.
    if (!mayShow(command, visible))
        return std::nullopt;
    SpriteCache::Shelf& shelf = cache_.shelf(command.picture);
    const auto origin = PixelPoint::nearest({command.matrix.tx, command.matrix.ty});
    SpriteCache::Key key{quantise(command.matrix, shelf.inkBounds)};
    PixelRect area = areaFor(shelf.inkBounds, key.matrix());
    if (shelf.inkBounds.isEmpty() || area.moved(origin).intersected(visible).isEmpty() ||
        !std::isnormal(magnitudeOf(key.matrix())))
        return std::nullopt;
    if (area.pixelCount() > pixelLimit_ || std::max(area.width(), area.height()) > longestSide)
        area = key.window = area.intersected(screen_.moved(-origin));
    return Job{*command.picture, command.matrix, shelf, key, area, origin};
}

void SpriteDrawer::paintExpected()
{
    effortLimit_ = effortToPaintAhead * screenScale_;
    for (; !expected_.empty() && effort_ < effortLimit_; expected_.pop_front()) {
        const std::optional<Job> job = jobFor(expected_.front(), screen_.grown(screen_.height()));
        if (!job || cache_.sprite(job->shelf, job->key))
            continue;
        if (isLikelyAtRest(*job))
            paintSprite(*job);
        else
            textureFor(*job);
    }
}

/// Null for a picture that is to be drawn from a texture.
const Sprite* SpriteDrawer::spriteFor(const Job& job)
{
    const SpriteCache::Kept<Sprite>* kept = cache_.keptSprite(job.shelf, job.key);
    if (kept && kept->sharp)
        return &kept->pixels;
    const bool firstSight = job.shelf.sprites.empty() && job.shelf.textures.empty();
    if (allSharp_ || (firstSight && isLikelyAtRest(job)))
        return &paintSprite(job);

    const bool patient = job.picture.kind() != Picture::Kind::Text && isSmall(job);
    const long rest = cache_.framesAtRest(job.shelf, job.matrix, job.key.window);
    if (rest >= (patient ? framesToLongRest : framesToRest) && effort_ < effortLimit_)
        return &paintSprite(job);
    if (kept)
        return &kept->pixels;
    // A pose that comes back is packed only into room to spare: pushing out what was painted would
    // cost more than sampling.
    const bool worthPacking =
        rest >= framesToUnpack || (cache_.hasRoom() && cache_.comesBack(job.shelf, job.key));
    return worthPacking ? unpackSprite(job) : nullptr;
}

/// A small picture that comes into view turned or scaled is nearly always about to move.
bool SpriteDrawer::isLikelyAtRest(const Job& job) const
{
    constexpr double slack = 1e-6;
    const Matrix& m = job.matrix;
    return !isSmall(job) || (std::abs(std::abs(m.a) - screenScale_) < slack &&
                             std::abs(m.d - screenScale_) < slack && m.b == 0 && m.c == 0);
}

bool SpriteDrawer::isSmall(const Job& job) const
{
    const double density = densityOf(job.matrix) / screenScale_;
    const Rect& box = job.shelf.inkBounds;
    return job.key.window.isEmpty() && box.width * box.height * density * density <= smallArea;
}

const Texture& SpriteDrawer::textureFor(const Job& job)
{
    return *texturing(job, Stopgaps::Allowed);
}

const Texture* SpriteDrawer::texturing(const Job& job, Stopgaps stopgaps)
{
    return isSmall(job) ? smallTexture(job, stopgaps) : largeTexture(job, stopgaps);
}

const Texture* SpriteDrawer::smallTexture(const Job& job, Stopgaps stopgaps)
{
    const int level = std::max(std::ilogb(densityOf(job.matrix) / baseDensity_) + 1, coarsestLevel);
    // What pops a little beyond its texture is soon back, or comes to rest and is painted.
    const bool justBeyond =
        densityOf(job.matrix) < std::ldexp(baseDensity_, level - 1) * slightMagnification;
    if (justBeyond && !job.shelf.textures.contains(level) && job.shelf.textures.contains(level - 1))
        return cache_.texture(job.shelf, level - 1);
    if (const Texture* fine = fineTexture(job, level))
        return fine;
    if (stopgaps == Stopgaps::Refused)
        return nullptr;
    if (const Texture* stopgap = bestAtHand(job))
        return stopgap;
    return fineTexture(job, level, true);
}

/// Null when it would have to be painted and the frame has no time for that, unless it is urgent.
const Texture* SpriteDrawer::fineTexture(const Job& job, int level, bool urgent)
{
    if (const Texture* kept = cache_.texture(job.shelf, level))
        return kept;
    const double density = std::ldexp(baseDensity_, level);
    const Rect& box = job.shelf.inkBounds;
    const double pixels = box.width * box.height * density * density;
    if (job.shelf.textures.contains(level + 1) || (level < 0 && pixels <= smallArea)) {
        const Texture* finer = fineTexture(job, level + 1, urgent);
        return finer ? &cache_.keep(job.shelf, level, finer->halved()) : nullptr;
    }
    if (effort_ >= effortLimit_ && !urgent)
        return nullptr;
    return &cache_.keep(job.shelf, level, paintTexture(job, density));
}

const Texture* SpriteDrawer::largeTexture(const Job& job, Stopgaps stopgaps)
{
    const Rect& box = job.shelf.inkBounds;
    const double limit = std::min(std::sqrt(pixelLimit_ / (box.width * box.height)),
                                  longestSide / std::max(box.width, box.height));
    const Texture* atHand = bestAtHand(job);
    if (atHand && isFineEnough(atHand->matrix(), job.matrix, screenScale_, limit))
        return atHand;

    // Painted no smaller than its natural size, which is where a growing picture mostly ends.
    const double density = std::min(std::max(densityOf(job.matrix), screenScale_), limit);
    if (effort_ >= effortLimit_ && atHand)
        return stopgaps == Stopgaps::Allowed ? atHand : nullptr;
    return &cache_.keep(job.shelf, plainSlot, paintTexture(job, density));
}

/// The finest texture that needs no painting, if any. What starts to move was mostly at rest
/// before, so often there is a painted sprite to unpack.
const Texture* SpriteDrawer::bestAtHand(const Job& job)
{
    std::optional<int> bestSlot;
    double best = 0;
    for (const auto& [slot, kept] : job.shelf.textures) {
        if (magnitudeOf(kept.pixels.matrix()) > best) {
            best = magnitudeOf(kept.pixels.matrix());
            bestSlot = slot;
        }
    }
    // Each unpacking has to be a clear gain.
    best *= slightMagnification;
    const SpriteCache::Key* source = nullptr;
    for (const auto& [key, kept] : job.shelf.sprites) {
        if (key.window.isEmpty() && kept.sharp && magnitudeOf(key.matrix()) > best) {
            best = magnitudeOf(key.matrix());
            source = &key;
        }
    }
    if (!source)
        return bestSlot ? cache_.texture(job.shelf, *bestSlot) : nullptr;

    const Sprite& sprite = job.shelf.sprites.at(*source).pixels;
    Raster raster(sprite.area());
    sprite.draw(raster.canvas(), {}, Blender());
    return &cache_.keep(job.shelf, plainSlot, Texture(std::move(raster), source->matrix()));
}

const Sprite& SpriteDrawer::paintSprite(const Job& job)
{
    return cache_.keep(job.shelf, job.key, Sprite(paint(job, job.key.matrix(), job.area)));
}

/// The same pixels as the texture gives, packed; null while only a stopgap is at hand, which the
/// sprite would keep long after the finer texture had been painted.
const Sprite* SpriteDrawer::unpackSprite(const Job& job)
{
    const Texture* texture = texturing(job, Stopgaps::Refused);
    if (!texture)
        return nullptr;
    Raster raster(job.area);
    texture->draw(raster.canvas(), job.key.matrix(), Blender());
    return &cache_.keep(job.shelf, job.key, Sprite(raster), false);
}

Texture SpriteDrawer::paintTexture(const Job& job, double density)
{
    const Matrix matrix = Matrix::scaling(density);
    return {paint(job, matrix, areaFor(job.shelf.inkBounds, matrix)), matrix};
}

Raster SpriteDrawer::paint(const Job& job, const Matrix& matrix, const PixelRect& area)
{
    ++paintCount_;
    effort_ += intricacyOf(job.picture) + area.pixelCount();
    return paintPicture(job.picture, matrix, area);
}

} // namespace lunvasso
