#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace lunvasso {

/// What opaque pictures hide of those behind them, row by row. Pictures are noted from the front to
/// the back, each at its depth in the list; a row keeps one stretch for each depth that the
/// pictures in front of it cover without a gap. Where their stretches do not meet, the wider one
/// is kept, so a stretch may be shorter than all that is hidden, never longer.
class Cover {
public:
    struct Stretch {
        int left = 0;
        int right = 0; ///< Not included; no wider than `left` when nothing is hidden.
    };

    /// Forgets all, for a screen of these rows.
    void reset(int top, int bottom);
    /// Notes pixels of the row that a picture at `depth` covers. Each picture lies behind all that
    /// were noted before it.
    void add(int depth, int y, Stretch opaque);
    /// What pictures in front of the one at `depth` hide of the row.
    Stretch hiddenFrom(int depth, int y) const;

private:
    void addLayer(int depth);
    /// How many layers lie in front of the depth.
    std::size_t layersInFront(int depth) const;

    int top_ = 0;
    int rowCount_ = 0;
    /// Of the layers, one for each depth at which something was noted, from the front to the back.
    std::vector<int> depths_;
    /// Layer by layer and row by row, what a layer's depth and all in front of it hide. A picture
    /// asks for its rows one after another, which here lie side by side in memory.
    std::vector<Stretch> hidden_;
    /// The depth asked for last and its layers in front: a picture asks for its rows one after
    /// another.
    mutable std::optional<int> askedDepth_;
    mutable std::size_t layersInFront_ = 0;
};

/// What is hidden from one picture.
struct Hidden {
    const Cover* cover = nullptr; ///< Null when nothing is.
    int depth = 0;
    /// Whether it is worth leaving out of a sprite: for a small one, looking up what is hidden
    /// costs more than laying it. Sampling a texture costs many times more.
    bool fromSprites = true;

    Cover::Stretch at(int y) const
    {
        return cover ? cover->hiddenFrom(depth, y) : Cover::Stretch{};
    }
};

} // namespace lunvasso
