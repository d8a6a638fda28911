#pragma once

#include "host/graphics/pixels/Canvas.h"

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace lunvasso {

class Blender;

/// Where an upright picture lands: on whole pixels, and a shift of so many quarter pixels.
struct StampPlace {
    /// Whether `matrix` neither turns nor shears, and leads to a place within reach of whole
    /// pixels.
    static bool fits(const Matrix& matrix);
    /// For a matrix that fits.
    static StampPlace of(const Matrix& matrix);

    PixelPoint whole;
    Matrix shifted;          ///< The matrix with its whole pixels taken off.
    std::uint64_t shift = 0; ///< Tells apart the shifted matrices of one scale.
};

/// Small pieces that paintings repeat, such as the digits of a number or the glyphs of a text,
/// painted once and then laid like sprites. A piece lands on the nearest quarter pixel: nobody can
/// tell it from one painted in its exact place. The least used go first once the limit is reached.
class Stamps {
public:
    /// The first word tells what kind of piece it is; unused words are zero.
    using Key = std::array<std::uint64_t, 8>;
    enum Kind : std::uint64_t { Picture = 1, Glyph };
    /// What each stamp counts besides its pixels, so that empty ones cannot pile up.
    static constexpr std::size_t bookkeepingBytes = 256;

    /// Those that painting shares, with room for the glyphs and digits of the texts and numbers of
    /// a busy screen.
    static Stamps& shared();

    explicit Stamps(std::size_t byteLimit) : byteLimit_(byteLimit) {}

    /// The stamp under the key, painted on first use. `holds` lives as long as the stamp: what
    /// the key points to cannot be freed and its address given to something else.
    const Raster& get(const Key& key, const std::function<Raster()>& paint,
                      std::shared_ptr<const void> holds = nullptr);

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return byKey_.size(); }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Stamp {
        Key key;
        Raster pixels;
        std::shared_ptr<const void> holds;
    };
    using Kept = std::list<Stamp>;

    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    Kept kept_; ///< The last used first.
    std::unordered_map<Key, Kept::iterator, Hash> byKey_;
};

/// The bits of a number, for a key.
std::uint64_t bitsOf(double number);

/// Lays a stamp, moved by `offset`, over the canvas, as far as they meet.
void layStamp(const Canvas& canvas, const Raster& stamp, PixelPoint offset, const Blender& blender);

} // namespace lunvasso
