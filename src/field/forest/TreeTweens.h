#pragma once

#include "runtime/display/Clip.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The trees of one forest as a level-up moves them. A tree's foliage and trunk lie apart in the
/// layout, with pandas between them; to shrink or grow they are wrapped together for a while.
class TreeTweens {
public:
    enum TreeEffStat { TREE_EFF_NONE = 0, TREE_EFF_TIJIMU = 1, TREE_EFF_NOBIRU = 2 };

    /// The trees are the children bush0 and wood0, bush1 and wood1... as far as both exist.
    explicit TreeTweens(Container& layer);

    /// The present order of the layer's children is the one to return to.
    void recordChildOrder() { initInstansArray = layer_.children(); }
    /// The bounds of each tree's foliage, in the layer.
    const std::vector<Rect>& bushRects() const { return treeBushRectVector; }

    /// Wraps the trees and plays the template's motion "tween" on them.
    void start(TreeEffStat effect, const Clip& tweenTemplate);
    /// Counts one frame. Returns the effect that has run out with it, else TREE_EFF_NONE.
    TreeEffStat step();
    /// Takes the trees out of their wrappers and puts all children back in their order.
    void unwrap();

private:
    Container& layer_;
    // One entry per tree in each.
    std::vector<std::shared_ptr<Clip>> treeBushVector;
    std::vector<std::shared_ptr<Clip>> treeWoodVector;
    std::vector<std::shared_ptr<Container>> treeVector; ///< What wraps the tree while it moves.
    std::vector<Subscription> motions_;
    std::vector<Rect> treeBushRectVector;
    Container::Children initInstansArray;
    TreeEffStat treeEffStat = TREE_EFF_NONE;
    FrameCounter treeEffCnt;
};

} // namespace lunvasso
