#include "host/graphics/pixels/Cover.h"

#include <algorithm>

namespace lunvasso {

namespace {

/// What the pictures in front hide of a row once one behind them covers `opaque` of it too.
Cover::Stretch grown(Cover::Stretch front, Cover::Stretch opaque)
{
    if (front.right <= front.left)
        return opaque;
    if (opaque.left <= front.right && front.left <= opaque.right)
        return {std::min(front.left, opaque.left), std::max(front.right, opaque.right)};
    return opaque.right - opaque.left > front.right - front.left ? opaque : front;
}

} // namespace

void Cover::reset(int top, int bottom)
{
    top_ = top;
    rowCount_ = std::max(bottom - top, 0);
    depths_.clear();
    hidden_.clear();
    askedDepth_.reset();
}

void Cover::add(int depth, int y, Stretch opaque)
{
    if (y < top_ || y - top_ >= rowCount_ || opaque.right <= opaque.left)
        return;
    if (depths_.empty() || depths_.back() != depth)
        addLayer(depth);
    Stretch& front = hidden_[(depths_.size() - 1) * rowCount_ + (y - top_)];
    front = grown(front, opaque);
}

/// Begins with all that the layers in front of it hide.
void Cover::addLayer(int depth)
{
    const std::size_t layer = depths_.size();
    depths_.push_back(depth);
    askedDepth_.reset();
    hidden_.resize((layer + 1) * rowCount_);
    if (layer > 0)
        std::copy_n(hidden_.begin() + static_cast<std::ptrdiff_t>((layer - 1) * rowCount_),
                    rowCount_, hidden_.begin() + static_cast<std::ptrdiff_t>(layer * rowCount_));
}

Cover::Stretch Cover::hiddenFrom(int depth, int y) const
{
    if (y < top_ || y - top_ >= rowCount_)
        return {};
    // The last of the layers in front of the depth holds all that they hide.
    const std::size_t layers = layersInFront(depth);
    return layers == 0 ? Stretch{} : hidden_[(layers - 1) * rowCount_ + (y - top_)];
}

std::size_t Cover::layersInFront(int depth) const
{
    if (depth != askedDepth_) {
        const auto inFront =
            std::ranges::partition_point(depths_, [&](int at) { return at > depth; });
        layersInFront_ = static_cast<std::size_t>(inFront - depths_.begin());
        askedDepth_ = depth;
    }
    return layersInFront_;
}

} // namespace lunvasso
