#include "host/graphics/pixels/Cover.h"

#include <algorithm>

namespace lunvasso {

void Cover::reset(int top, int bottom)
{
    top_ = top;
    rows_.resize(std::max(bottom - top, 0));
    for (std::vector<Level>& row : rows_)
        row.clear();
}

void Cover::add(int depth, int y, Stretch opaque)
{
    if (y < top_ || y - top_ >= std::ssize(rows_) || opaque.right <= opaque.left)
        return;
    std::vector<Level>& row = rows_[y - top_];
    if (row.empty()) {
        row.push_back({depth, opaque});
        return;
    }
    const Stretch& front = row.back().hidden;
    Stretch grown = front;
    if (opaque.left <= front.right && front.left <= opaque.right)
        grown = {std::min(front.left, opaque.left), std::max(front.right, opaque.right)};
    else if (opaque.right - opaque.left > front.right - front.left)
        grown = opaque;
    if (grown.left == front.left && grown.right == front.right)
        return;
    if (row.back().depth == depth)
        row.back().hidden = grown;
    else
        row.push_back({depth, grown});
}

Cover::Stretch Cover::hiddenFrom(int depth, int y) const
{
    if (y < top_ || y - top_ >= std::ssize(rows_))
        return {};
    Stretch hidden;
    for (const Level& level : rows_[y - top_]) {
        if (level.depth <= depth)
            break;
        hidden = level.hidden;
    }
    return hidden;
}

} // namespace lunvasso
