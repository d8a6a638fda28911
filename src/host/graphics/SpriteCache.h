#pragma once

#include "host/graphics/pixels/Sprite.h"
#include "host/graphics/pixels/Texture.h"
#include "runtime/display/Picture.h"

#include <map>
#include <unordered_map>

namespace lunvasso {

/// Keeps the pixels made of pictures, within a limit of bytes. What belongs to a picture that no
/// longer exists goes at the end of the frame. Beyond that the longest unused goes first, and
/// sprites that are quickly made again go before painted ones. What the present frame has used
/// always stays, since it would be needed again at once.
class SpriteCache {
public:
    /// Tells apart the sprites of one picture.
    struct Key {
        std::array<float, 4> linear{}; ///< The rounded turn and scale.
        PixelRect window;              ///< For a picture too large to keep whole, the part shown.
        bool derived = false;

        Matrix matrix() const { return {linear[0], linear[1], linear[2], linear[3]}; }
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    /// A picture under one key.
    struct Pose {
        std::optional<Sprite> sprite;
        bool painted = false; ///< From the picture's curves, rather than from a texture.
        long lastUse = -1;    ///< A frame's number.
        Matrix exactLinear;   ///< What was rounded to the key when it was last used.
        int framesAtRest = 0;
    };
    struct KeptTexture {
        Texture texture;
        long lastUse = 0;
    };
    /// All that is kept of one picture.
    struct Shelf {
        std::weak_ptr<const Picture> picture;
        std::unordered_map<Key, Pose, KeyHash> poses;
        std::map<int, KeptTexture> textures;
    };

    void setByteLimit(std::size_t limit) { byteLimit_ = limit; }
    long frame() const { return frame_; }
    std::size_t bytes() const { return paintedBytes_ + derivedBytes_; }

    /// Sprites that animations go round and round would only push one another out of a full cache,
    /// so it is better to keep those that are in and do without the rest.
    bool hasRoomForDerived() const;

    Shelf& shelf(const std::shared_ptr<const Picture>& picture);
    /// Made, without a sprite, if there is none. The caller sets its `lastUse`.
    Pose& pose(Shelf& shelf, const Key& key);
    void keep(Pose& pose, Sprite sprite, bool painted);
    /// Null if there is none in that slot.
    const Texture* texture(Shelf& shelf, int slot) const;
    const Texture& keep(Shelf& shelf, int slot, Texture texture);

    void endFrame();

private:
    void forget(const Pose& pose);
    void dropUnusedSince(Shelf& shelf, long paintedFrame, long derivedFrame);
    /// Drops the poses that were only passed through and, if the cache is full, what is long
    /// unused.
    void sweep();
    /// Brings the cache back under its limit.
    void trim();

    std::size_t byteLimit_ = 0;
    std::size_t paintedBytes_ = 0; ///< Textures included.
    std::size_t derivedBytes_ = 0; ///< Bookkeeping included.
    long frame_ = 1;
    std::unordered_map<std::uint64_t, Shelf> shelves_;
};

} // namespace lunvasso
