#pragma once

#include "host/graphics/pixels/Sprite.h"
#include "host/graphics/pixels/Texture.h"
#include "runtime/display/Picture.h"

#include <map>
#include <string>
#include <unordered_map>

namespace lunvasso {

/// Keeps the pixels made of pictures, within a limit of bytes. What belongs to a picture that no
/// longer exists goes within a few frames; beyond that the longest unused goes first. What the
/// present frame has used always stays, since it would be needed again at once.
class SpriteCache {
public:
    /// Tells apart the sprites of one picture.
    struct Key {
        std::array<float, 4> linear{}; ///< The rounded turn and scale.
        PixelRect window;              ///< For a picture too large to keep whole, the part shown.

        Matrix matrix() const { return {linear[0], linear[1], linear[2], linear[3]}; }
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    template <class Pixels>
    struct Kept {
        Pixels pixels;
        long lastUse = 0; ///< A frame's number.
        /// Painted from the picture's curves, not sampled from a texture.
        bool sharp = true;
    };
    /// A turn and scale under which a picture was shown without a sprite.
    struct Sighting {
        Matrix linear;
        PixelRect window;
        long firstFrame = 0; ///< Of an unbroken run.
        long lastFrame = 0;
    };
    /// All that is kept of one picture.
    struct Shelf {
        std::weak_ptr<const Picture> picture;
        std::string likeness; ///< Of a text or an image, all that its pixels depend on.
        Rect inkBounds;
        std::unordered_map<Key, Kept<Sprite>, KeyHash> sprites;
        /// The sprite found last: a picture at rest asks for the same one on every frame, and the
        /// shelf is at hand where the map's nodes are not. Null once anything has been dropped.
        std::pair<const Key, Kept<Sprite>>* lastFound = nullptr;
        std::map<int, Kept<Texture>> textures;
        std::vector<Sighting> sightings;
        /// Turns and scales shown lately, each with the last frame it was shown on.
        std::vector<std::pair<Key, long>> poses;
    };

    /// A trim frees this much more than it must, so that it is not needed on every frame.
    static constexpr double trimmedShare = 0.95;
    /// Under this share of its limit the cache has room to spare.
    static constexpr double roomyShare = 0.8;
    /// Every so many frames, the pixels of pictures that have ended are dropped.
    static constexpr long sweepInterval = 8;

    void setByteLimit(std::size_t limit) { byteLimit_ = limit; }
    std::size_t bytes() const { return bytes_; }
    /// Whether much more can be kept without pushing anything out.
    bool hasRoom() const { return bytes_ < byteLimit_ * roomyShare; }

    Shelf& shelf(const std::shared_ptr<const Picture>& picture);
    // These give null if there is none, and count as a use otherwise.
    const Sprite* sprite(Shelf& shelf, const Key& key) const;
    const Kept<Sprite>* keptSprite(Shelf& shelf, const Key& key) const;
    const Texture* texture(Shelf& shelf, int slot) const;
    /// Replaces a sprite kept under the key.
    const Sprite& keep(Shelf& shelf, const Key& key, Sprite sprite, bool sharp = true);
    const Texture& keep(Shelf& shelf, int slot, Texture texture);

    /// Notes that the picture is shown so, and tells on how many frames just before it was too.
    long framesAtRest(Shelf& shelf, const Matrix& matrix, const PixelRect& window) const;
    /// Notes that the picture is shown under the key, and tells whether it was a little earlier but
    /// not on the frame before: as a walking figure's limbs come back to the same poses.
    bool comesBack(Shelf& shelf, const Key& key) const;

    void endFrame();

private:
    /// A shelf found lately. Serials begin at 1, so an entry of 0 is empty.
    struct Recent {
        std::uint64_t serial = 0;
        Shelf* shelf = nullptr;
    };
    /// Entries in the table of recent shelves, more than the pictures of a busy frame.
    static constexpr std::size_t recentCount = 4096;

    Shelf& findShelf(const std::shared_ptr<const Picture>& picture);
    Shelf& makeShelf(const std::shared_ptr<const Picture>& picture, std::string likeness);
    void dropUnusedSince(Shelf& shelf, long frame);
    void sweep();
    /// Brings the cache back under its limit.
    void trim();

    std::size_t byteLimit_ = 0;
    std::size_t bytes_ = 0;
    long frame_ = 1;
    std::unordered_map<std::uint64_t, Shelf> shelves_;
    /// Shelves by the low bits of their pictures' serials: finding one in the map takes three
    /// loads from nodes far apart in memory, and a frame asks for hundreds. Emptied whenever a
    /// shelf goes.
    std::vector<Recent> recent_ = std::vector<Recent>(recentCount);
    /// A text that says what another says, in the same box and format, shares its shelf: displays
    /// set their texts anew whenever they change, and often to what they said a moment ago. So
    /// does an image of the same pictures, as the numbers that pop up are made anew for a value
    /// seen before.
    std::unordered_map<std::string, std::uint64_t> sharedShelves_;
    struct Alias {
        std::weak_ptr<const Picture> picture;
        std::uint64_t shelf = 0; ///< The serial under which it is kept.
    };
    std::unordered_map<std::uint64_t, Alias> aliases_;
};

} // namespace lunvasso
