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
        if (!layer.findChild(bush) || !layer.findChild(wood))
            break;
        Tree tree{share(bush), share(wood), std::make_shared<Container>()};
        tree.wrapper->hide();
        layer.addChildAt(tree.wrapper, layer.indexOf(*tree.wood));
        treeBushRectVector.push_back(tree.bush->boundsInParent());
        treeVector.push_back(std::move(tree));
    }
}

void TreeTweens::start(TreeEffStat effect, const Clip& tweenTemplate)
{
    for (Tree& tree : treeVector) {
        MyFuncs::wrapMovieClips(*tree.wrapper, {tree.bush, tree.wood});
        tree.wrapper->setTransform({});
        tree.motion = tweenTemplate.motion("tween").playOn(*tree.wrapper);
        tree.wrapper->show();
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
    for (Tree& tree : treeVector) {
        tree.motion.end();
        for (const auto& part : MyFuncs::reverse_wrapMovieClips(*tree.wrapper))
            layer_.addChild(part);
        tree.wrapper->hide();
    }
    for (const auto& child : initInstansArray) {
        if (child->parent() == &layer_)
            layer_.raiseToTop(*child);
    }
}

} // namespace lunvasso
