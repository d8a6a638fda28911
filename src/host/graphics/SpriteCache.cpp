#include "host/graphics/SpriteCache.h"

#include <bit>
#include <limits>

namespace lunvasso {

namespace {

/// What a pose takes besides its pixels.
constexpr std::size_t poseBytes = 256;
/// A trim frees this much more than it must, so that it is not needed on every frame.
constexpr double trimmedShare = 0.9;
/// Painted sprites do not push derived ones below this share of the limit.
constexpr double derivedShare = 0.25;

// A full cache makes room by dropping, now and then, what has long been unused. All in frames.
constexpr long sweepInterval = 8;
constexpr long derivedLifetime = 66;
constexpr long paintedLifetime = 1320;

using BytesByLastUse = std::map<long, std::size_t>;

/// The first frame whose things may stay, if `excess` bytes have to go; `excess` is reduced.
long firstFrameToKeep(const BytesByLastUse& ages, long presentFrame, double& excess)
{
    for (const auto& [frame, bytes] : ages) {
        if (excess <= 0 || frame >= presentFrame)
            return frame;
        excess -= static_cast<double>(bytes);
    }
    return presentFrame;
}

} // namespace

std::size_t SpriteCache::KeyHash::operator()(const Key& key) const noexcept
{
    constexpr std::size_t prime = 1'000'003;
    std::size_t hash = key.window.left * prime + key.window.top + key.derived;
    for (const float entry : key.linear)
        hash = hash * prime + std::bit_cast<std::uint32_t>(entry + 0.0F); // -0 becomes 0.
    return hash;
}

bool SpriteCache::hasRoomForDerived() const
{
    return bytes() < byteLimit_ * trimmedShare || derivedBytes_ < byteLimit_ * derivedShare;
}

SpriteCache::Shelf& SpriteCache::shelf(const std::shared_ptr<const Picture>& picture)
{
    const auto [entry, isNew] = shelves_.try_emplace(picture->serial());
    if (isNew)
        entry->second.picture = picture;
    return entry->second;
}

SpriteCache::Pose& SpriteCache::pose(Shelf& shelf, const Key& key)
{
    const auto [entry, isNew] = shelf.poses.try_emplace(key);
    if (isNew)
        derivedBytes_ += poseBytes;
    return entry->second;
}

void SpriteCache::keep(Pose& pose, Sprite sprite, bool painted)
{
    forget(pose);
    (painted ? paintedBytes_ : derivedBytes_) += sprite.bytes();
    pose.sprite = std::move(sprite);
    pose.painted = painted;
}

const Texture* SpriteCache::texture(Shelf& shelf, int slot) const
{
    const auto found = shelf.textures.find(slot);
    if (found == shelf.textures.end())
        return nullptr;
    found->second.lastUse = frame_;
    return &found->second.texture;
}

const Texture& SpriteCache::keep(Shelf& shelf, int slot, Texture texture)
{
    if (const Texture* old = this->texture(shelf, slot))
        paintedBytes_ -= old->bytes();
    paintedBytes_ += texture.bytes();
    return shelf.textures.insert_or_assign(slot, KeptTexture{std::move(texture), frame_})
        .first->second.texture;
}

void SpriteCache::endFrame()
{
    constexpr long never = std::numeric_limits<long>::max();
    for (auto entry = shelves_.begin(); entry != shelves_.end();) {
        if (entry->second.picture.expired()) {
            dropUnusedSince(entry->second, never, never);
            entry = shelves_.erase(entry);
        } else {
            ++entry;
        }
    }
    if (bytes() > byteLimit_)
        trim();
    if (frame_ % sweepInterval == 0)
        sweep();
    ++frame_;
}

void SpriteCache::forget(const Pose& pose)
{
    if (pose.sprite)
        (pose.painted ? paintedBytes_ : derivedBytes_) -= pose.sprite->bytes();
}

void SpriteCache::dropUnusedSince(Shelf& shelf, long paintedFrame, long derivedFrame)
{
    std::erase_if(shelf.poses, [&](const auto& entry) {
        const Pose& pose = entry.second;
        if (pose.lastUse >= (pose.painted ? paintedFrame : derivedFrame))
            return false;
        forget(pose);
        derivedBytes_ -= poseBytes;
        return true;
    });
    std::erase_if(shelf.textures, [&](const auto& entry) {
        if (entry.second.lastUse >= paintedFrame)
            return false;
        paintedBytes_ -= entry.second.texture.bytes();
        return true;
    });
}

void SpriteCache::sweep()
{
    const bool full = !hasRoomForDerived();
    for (auto& [serial, shelf] : shelves_) {
        derivedBytes_ -= poseBytes * std::erase_if(shelf.poses, [&](const auto& entry) {
                             return !entry.second.sprite && entry.second.lastUse < frame_;
                         });
        if (full)
            dropUnusedSince(shelf, frame_ - paintedLifetime, frame_ - derivedLifetime);
    }
}

void SpriteCache::trim()
{
    BytesByLastUse painted;
    BytesByLastUse derived;
    for (const auto& [serial, shelf] : shelves_) {
        for (const auto& [key, pose] : shelf.poses)
            (pose.painted ? painted : derived)[pose.lastUse] +=
                poseBytes + (pose.sprite ? pose.sprite->bytes() : 0);
        for (const auto& [slot, kept] : shelf.textures)
            painted[kept.lastUse] += kept.texture.bytes();
    }

    const double goal = byteLimit_ * trimmedShare;
    const double reserved = std::min<double>(derivedBytes_, byteLimit_ * derivedShare);
    double excess = paintedBytes_ + reserved - goal;
    const long paintedFrame = firstFrameToKeep(painted, frame_, excess);
    excess += derivedBytes_ - reserved;
    const long derivedFrame = firstFrameToKeep(derived, frame_, excess);
    for (auto& [serial, shelf] : shelves_)
        dropUnusedSince(shelf, paintedFrame, derivedFrame);
}

} // namespace lunvasso
