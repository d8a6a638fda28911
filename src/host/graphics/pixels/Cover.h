#pragma once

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
    struct Level {
        int depth = 0;
        Stretch hidden; ///< From all deeper pictures.
    };

    int top_ = 0;
    std::vector<std::vector<Level>> rows_; ///< From the front to the back.
};

/// What is hidden from one picture.
struct Hidden {
    const Cover* cover = nullptr; ///< Null when nothing is.
    int depth = 0;

    Cover::Stretch at(int y) const
    {
        return cover ? cover->hiddenFrom(depth, y) : Cover::Stretch{};
    }
};

} // namespace lunvasso
