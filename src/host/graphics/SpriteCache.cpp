/*
 * Finds the shelf of a picture, keeps sprites and textures on it, and frees them again at the end
 * of a frame. A lookup tries the table of recent shelves, then the picture's own serial, and for
 * texts and images an alias or a shelf of the same likeness. Uses are stamped with the current
 * frame number, by which endFrame later decides what may go. The byte count has to follow whatever
 * is kept or dropped, and pointers to shelves must not outlive a sweep that removes one.
 */
#include "host/graphics/SpriteCache.h"

#include "host/graphics/vector/Painter.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace lunvasso {

namespace {

template <class Map>
auto* use(Map& kept, const typename Map::key_type& key, long frame)
{
    const auto found = kept.find(key);
    if (found != kept.end())
        found->second.lastUse = frame;
    return found == kept.end() ? nullptr : &found->second;
}

// Copies the value's raw bytes, so it suits only types without padding, whose stray bytes could
// make equal contents look different.
template <class Value>
void append(std::string& bytes, const Value& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Two texts with the same wording look the same.
std::string wordingOf(const TextBlock& text)
{
    std::string bytes;
    const Rect& box = text.bounds();
    const TextFormat& format = text.format;
    for (const double number :
         {box.x, box.y, box.width, box.height, format.size, format.outlineWidth, format.leading})
        append(bytes, number);
    // The flag for the outline tells a text without one from a text whose outline has colour 0, as
    // both append 0 below.
    for (const bool flag : {format.bold, format.wrap, format.outline.has_value()})
        append(bytes, flag);
    append(bytes, format.color);
    append(bytes, format.outline.value_or(0));
    append(bytes, format.align);
    append(bytes, format.verticalAlign);
    for (const TextRun& run : text.runs) {
        append(bytes, run.color);
        append(bytes, run.size);
        // The length goes ahead of the wording, so that the end of one run cannot be mistaken for
        // the start of the next.
        append(bytes, run.text.size());
        bytes += run.text;
    }
    return bytes;
}

/// Two images of the same pictures, placed alike, look the same.
std::string contentOf(const Image& image)
{
    std::string bytes;
    append(bytes, image.width());
    append(bytes, image.height());
    append(bytes, image.background.has_value());
    append(bytes, image.background.value_or(0));
    for (const DrawCommand& command : image.content) {
        const Matrix& m = command.matrix;
        const ColorTransform& color = command.color;
        // Content is compared by serial, not by looks: two images that hold separate but equally
        // worded texts do not share a shelf.
        append(bytes, command.picture->serial());
        for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty, color.alpha})
            append(bytes, number);
        append(bytes, color.multiplier);
        append(bytes, color.offset);
    }
    return bytes;
}

/// All that the pixels of a text or an image depend on, told apart by a first letter; nothing for
/// other pictures, which are never alike.
std::string likenessOf(const Picture& picture)
{
    if (picture.kind() == Picture::Kind::Text)
        return 'T' + wordingOf(static_cast<const TextBlock&>(picture));
    if (picture.kind() == Picture::Kind::Image)
        return 'I' + contentOf(static_cast<const Image&>(picture));
    return {};
}

} // namespace

// Equal keys must hash alike, and 0 equals -0 although their bits differ, hence the added zero. Of
// the window only the corner is hashed; operator== settles the rest.
std::size_t SpriteCache::KeyHash::operator()(const Key& key) const noexcept
{
    constexpr std::size_t prime = 1'000'003;
    std::size_t hash = key.window.left * prime + key.window.top;
    for (const float entry : key.linear)
        hash = hash * prime + std::bit_cast<std::uint32_t>(entry + 0.0F); // -0 becomes 0.
    return hash;
}

SpriteCache::Shelf& SpriteCache::shelf(const std::shared_ptr<const Picture>& picture)
{
    // Serials 5 and 4101 fall on the same entry and displace each other, which costs only another
    // search. The pointer stays good while the map grows, since an unordered_map does not move its
    // elements.
    Recent& recent = recent_[picture->serial() % recentCount];
    if (recent.serial != picture->serial())
        recent = {picture->serial(), &findShelf(picture)};
    return *recent.shelf;
}

SpriteCache::Shelf& SpriteCache::findShelf(const std::shared_ptr<const Picture>& picture)
{
    if (const auto own = shelves_.find(picture->serial()); own != shelves_.end())
        return own->second;
    if (picture->kind() != Picture::Kind::Text && picture->kind() != Picture::Kind::Image)
        return makeShelf(picture, {});

    // A known alias spares building the likeness again. If its shelf has been swept away, the
    // alias is dropped and the search goes on by likeness.
    if (const auto alias = aliases_.find(picture->serial()); alias != aliases_.end()) {
        if (const auto shared = shelves_.find(alias->second.shelf); shared != shelves_.end())
            return shared->second;
        aliases_.erase(alias);
    }
    std::string likeness = likenessOf(*picture);
    if (const auto same = sharedShelves_.find(likeness); same != sharedShelves_.end()) {
        aliases_[picture->serial()] = {picture, same->second};
        // The shelf must exist here: sweep takes a shelf and its entry in sharedShelves_ away
        // together.
        Shelf& shared = shelves_.at(same->second);
        // It stays while the latest of its pictures lives.
        if (shared.picture.expired())
            shared.picture = picture;
        return shared;
    }
    sharedShelves_.emplace(likeness, picture->serial());
    return makeShelf(picture, std::move(likeness));
}

SpriteCache::Shelf& SpriteCache::makeShelf(const std::shared_ptr<const Picture>& picture,
                                           std::string likeness)
{
    Shelf& made = shelves_[picture->serial()];
    made.picture = picture;
    made.likeness = std::move(likeness);
    made.inkBounds = inkBoundsOf(*picture);
    return made;
}

const Sprite* SpriteCache::sprite(Shelf& shelf, const Key& key) const
{
    const Kept<Sprite>* kept = keptSprite(shelf, key);
    return kept ? &kept->pixels : nullptr;
}

const SpriteCache::Kept<Sprite>* SpriteCache::keptSprite(Shelf& shelf, const Key& key) const
{
    // The shortcut skips hashing when the key is the one found last. It points into the map, so
    // dropUnusedSince has to reset it.
    if (!shelf.lastFound || shelf.lastFound->first != key) {
        const auto found = shelf.sprites.find(key);
        if (found == shelf.sprites.end())
            return nullptr;
        shelf.lastFound = &*found;
    }
    shelf.lastFound->second.lastUse = frame_;
    return &shelf.lastFound->second;
}

const Texture* SpriteCache::texture(Shelf& shelf, int slot) const
{
    const Kept<Texture>* kept = use(shelf.textures, slot, frame_);
    return kept ? &kept->pixels : nullptr;
}

const Sprite& SpriteCache::keep(Shelf& shelf, const Key& key, Sprite sprite, bool sharp)
{
    // An entry about to be replaced leaves the count first, or its bytes would be counted for
    // good. The reference returned holds until the entry is dropped or replaced.
    if (const Sprite* old = this->sprite(shelf, key))
        bytes_ -= old->bytes();
    bytes_ += sprite.bytes();
    return shelf.sprites.insert_or_assign(key, Kept<Sprite>{std::move(sprite), frame_, sharp})
        .first->second.pixels;
}

const Texture& SpriteCache::keep(Shelf& shelf, int slot, Texture texture)
{
    if (const Texture* old = this->texture(shelf, slot))
        bytes_ -= old->bytes();
    bytes_ += texture.bytes();
    return shelf.textures.insert_or_assign(slot, Kept<Texture>{std::move(texture), frame_})
        .first->second.pixels;
}

long SpriteCache::framesAtRest(Shelf& shelf, const Matrix& matrix, const PixelRect& window) const
{
    const Matrix linear{matrix.a, matrix.b, matrix.c, matrix.d};
    Sighting* stale = nullptr;
    for (Sighting& sighting : shelf.sightings) {
        // A run must reach at least the previous frame. First seen on frame 10, a turn gives 0,
        // then 1 on frame 11; if it misses 12, it starts again from 0 on 13. Several sightings
        // live side by side because one picture may be shown in several ways in a frame.
        if (sighting.lastFrame < frame_ - 1) {
            stale = &sighting;
        } else if (sighting.linear == linear && sighting.window == window) {
            sighting.lastFrame = frame_;
            return frame_ - sighting.firstFrame;
        }
    }
    (stale ? *stale : shelf.sightings.emplace_back()) = {linear, window, frame_, frame_};
    return 0;
}

bool SpriteCache::comesBack(Shelf& shelf, const Key& key) const
{
    // A walk takes about a second to come round, with up to a score of poses on the way.
    constexpr long memory = 32;
    constexpr std::size_t posesKept = 24;
    std::pair<Key, long>* oldest = nullptr;
    for (auto& entry : shelf.poses) {
        if (entry.first == key) {
            // On frame 100, a pose last shown on frames 68 to 98 has come back. One from frame 99
            // has merely stayed, and a second question within the same frame gives false.
            const bool back = entry.second < frame_ - 1 && entry.second >= frame_ - memory;
            entry.second = frame_;
            return back;
        }
        if (!oldest || entry.second < oldest->second)
            oldest = &entry;
    }
    if (shelf.poses.size() < posesKept)
        shelf.poses.emplace_back(key, frame_);
    else
        *oldest = {key, frame_};
    return false;
}

void SpriteCache::endFrame()
{
    // Sweeping comes first, as it may free enough for the living pictures to keep all their
    // pixels. The number advances last, because trim still needs it to recognise what this frame
    // has used.
    if (frame_ % sweepInterval == 0 || bytes_ > byteLimit_)
        sweep();
    if (bytes_ > byteLimit_)
        trim();
    ++frame_;
}

void SpriteCache::dropUnusedSince(Shelf& shelf, long frame)
{
    // The test also takes the dropped bytes off the count, so it may run only once for an entry.
    const auto drop = [&](const auto& entry) {
        const bool unused = entry.second.lastUse < frame;
        bytes_ -= unused ? entry.second.pixels.bytes() : 0;
        return unused;
    };
    shelf.lastFound = nullptr;
    std::erase_if(shelf.sprites, drop);
    std::erase_if(shelf.textures, drop);
}

void SpriteCache::sweep()
{
    // Aliases go before shelves: a shelf whose own picture has ended is handed to a living alias
    // here, and would otherwise be erased below along with pixels still wanted.
    for (auto entry = aliases_.begin(); entry != aliases_.end();) {
        const Alias& alias = entry->second;
        const auto shared = shelves_.find(alias.shelf);
        if (alias.picture.expired() || shared == shelves_.end()) {
            entry = aliases_.erase(entry);
            continue;
        }
        if (shared->second.picture.expired())
            shared->second.picture = alias.picture;
        ++entry;
    }
    const std::size_t shelvesBefore = shelves_.size();
    for (auto entry = shelves_.begin(); entry != shelves_.end();) {
        if (entry->second.picture.expired()) {
            // With the greatest frame number as the limit, everything on the shelf counts as
            // unused, and its bytes leave the total before the shelf itself goes.
            dropUnusedSince(entry->second, std::numeric_limits<long>::max());
            if (!entry->second.likeness.empty())
                sharedShelves_.erase(entry->second.likeness);
            entry = shelves_.erase(entry);
        } else {
            ++entry;
        }
    }
    // Recent entries may point to shelves just erased, also under the serials of aliases, so the
    // whole table is emptied.
    if (shelves_.size() < shelvesBefore)
        std::ranges::fill(recent_, Recent{});
}

void SpriteCache::trim()
{
    // Ordered by frame, so that the loop below meets the longest unused first.
    std::map<long, std::size_t> bytesByLastUse;
    for (const auto& [serial, shelf] : shelves_) {
        for (const auto& [key, kept] : shelf.sprites)
            bytesByLastUse[kept.lastUse] += kept.pixels.bytes();
        for (const auto& [slot, kept] : shelf.textures)
            bytesByLastUse[kept.lastUse] += kept.pixels.bytes();
    }

    // With a limit of 100 MB and 103 MB held, the excess is 8 MB. If the oldest frames account for
    // 5, 4 and 6 MB, the first two go and 94 MB stay.
    double excess = bytes_ - byteLimit_ * trimmedShare;
    long firstToKeep = 0;
    for (const auto& [frame, bytes] : bytesByLastUse) {
        // Stopping at the present frame may leave the cache above its limit.
        if (excess <= 0 || frame == frame_)
            break;
        excess -= static_cast<double>(bytes);
        firstToKeep = frame + 1;
    }
    for (auto& [serial, shelf] : shelves_)
        dropUnusedSince(shelf, firstToKeep);
}

} // namespace lunvasso
