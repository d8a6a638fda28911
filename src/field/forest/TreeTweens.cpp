/*
 * Pairs each tree's foliage and trunk and plays a tween on both through a wrapper. An effect
 * begins with start, is counted down by step, which reports its end once, and unwrap then returns
 * the parts to the layer. The child order must be recorded before that.
 */
#include "field/forest/TreeTweens.h"

#include "runtime/library/Motion.h"
#include "shell/MyFuncs.h"

#include <utility>

namespace lunvasso {

TreeTweens::TreeTweens(Container& layer) : layer_(layer)
{
    const auto share = [&](const std::string& name) {
        return std::static_pointer_cast<Clip>(layer.child<Clip>(name).shared_from_this());
    };
    for (int index = 0;; ++index) {
        const std::string bush = "bush" + std::to_string(index);
        const std::string wood = "wood" + std::to_string(index);
        // The first gap ends the search: with pairs 0, 1 and 3, only two trees are found.
        if (!layer.findChild(bush) || !layer.findChild(wood))
            break;
        treeBushVector.push_back(share(bush));
        treeWoodVector.push_back(share(wood));
        const auto wrapper = std::make_shared<Container>();
        wrapper->hide();
        layer.addChildAt(wrapper, layer.indexOf(*treeWoodVector.back()));
        treeVector.push_back(wrapper);
        // Measured once, before any tween, so the bounds do not follow a tree as it shrinks or
        // grows.
        treeBushRectVector.push_back(treeBushVector.back()->boundsInParent());
    }
    motions_.resize(treeVector.size());
}

void TreeTweens::start(TreeEffStat effect, const Clip& tweenTemplate)
{
    for (std::size_t tree = 0; tree < treeVector.size(); ++tree) {
        Container& wrapper = *treeVector[tree];
        MyFuncs::wrapMovieClips(wrapper, {treeBushVector[tree], treeWoodVector[tree]});
        // Removes the transform that an earlier tween left on the wrapper.
        wrapper.setTransform({});
        motions_[tree] = tweenTemplate.motion("tween").playOn(wrapper);
        wrapper.show();
    }
    treeEffStat = effect;
    treeEffCnt.restart(tweenTemplate.frameCount());
}

TreeTweens::TreeEffStat TreeTweens::step()
{
    if (treeEffStat == TREE_EFF_NONE || !treeEffCnt.tick())
        return TREE_EFF_NONE;
    return std::exchange(treeEffStat, TREE_EFF_NONE);
}

void TreeTweens::unwrap()
{
    for (std::size_t tree = 0; tree < treeVector.size(); ++tree) {
        motions_[tree].end();
        for (const auto& part : MyFuncs::reverse_wrapMovieClips(*treeVector[tree]))
            layer_.addChild(part);
        treeVector[tree]->hide();
    }
    // Raising the recorded children one after another, back to front, rebuilds their order. Those
    // no longer in the layer are skipped, and those added since end up underneath.
    for (const auto& child : initInstansArray) {
        if (child->parent() == &layer_)
            layer_.raiseToTop(*child);
    }
}

} // namespace lunvasso
