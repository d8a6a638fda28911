/*
 * Runs the forest's leaf, bird and bamboo effects from three fixed pools, which _init fills and
 * _remove empties. Requests from outside take a free effect from its pool, and play_loop then
 * steps all three pools once per frame. When a pool has nothing free, a leaf or bird request is
 * dropped, while a bamboo request reuses an effect that is still running.
 */
#include "field/forest/ForestEffects.h"

#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/util/Pool.h"

namespace lunvasso {

namespace {

constexpr double birdOffset = 0.4; ///< From the middle of a bush, in its widths.
constexpr int birdMargin = 100;    ///< Birds start this far inside the screen, to be seen leaving.

} // namespace

void ForestEffects::_init(Main& main, FieldHost& scene, Container& layer)
{
    FieldMember::_init(main, scene);
    leafEffVector = addPool<LeafEffect>(layer, LEAF_EFF_NUM, main, scene);
    birdLeafEffVector = addPool<BirdLeafEffect>(layer, BIRDLEAF_EFF_NUM, main, scene);
    sasaEffVector = addPool<SasaEffect>(layer, SASA_EFF_NUM, main, scene);
    // Index 0 is the back of the layer, so each leaf goes behind all that is already there.
    for (SasaEffect* leaf : sasaEffVector)
        layer.setChildIndex(*leaf, 0);
}

void ForestEffects::_remove()
{
    removeAll(leafEffVector);
    removeAll(birdLeafEffVector);
    removeAll(sasaEffVector);
}

void ForestEffects::play_loop()
{
    // The flag is tested first, so the counter stands still while the shower is off.
    if (feverFlg && feverSasaEffCnt.tick())
        dispRandomSasaEffect();
    stepAll(leafEffVector);
    stepAll(birdLeafEffVector);
    stepAll(sasaEffVector);
}

void ForestEffects::dispRandomSasaEffect()
{
    // The pool is empty before _init and after _remove, and then there is no oldest effect to
    // reuse.
    if (!sasaEffVector.empty())
        firstFreeElseOldest(sasaEffVector)
            ._set(MyUtil::xGetRandom(0, Main::stageWidth), app().stdY);
}

bool ForestEffects::dispLeafEffect(int x, int y)
{
    LeafEffect* leaves = firstFree(leafEffVector);
    return leaves && leaves->_set(x, y);
}

void ForestEffects::scareBirds(const std::vector<Rect>& bushes)
{
    scareBirds(bushes, Side::Left);
    scareBirds(bushes, Side::Right);
}

// The list comes by value because used bushes are struck from it; the other side still starts from
// the full list.
void ForestEffects::scareBirds(std::vector<Rect> bushes, Side side)
{
    constexpr double middle = Main::stageWidth / 2.0;
    const bool left = side == Side::Left;
    // A bush that spans the middle passes both tests, so it can send out birds on either side.
    std::erase_if(bushes, [&](const Rect& bush) {
        return left ? bush.left() > middle : bush.right() < middle;
    });
    // Each side may use half the pool, 4 of the 8 flocks. No bush is drawn twice for one side, so
    // two bushes give two flocks at most.
    for (int flock = 0; flock < BIRDLEAF_EFF_NUM / 2 && !bushes.empty(); ++flock) {
        BirdLeafEffect* birds = firstFree(birdLeafEffVector);
        if (!birds)
            return;
        const int drawn = MyUtil::xGetRandom(0, static_cast<int>(bushes.size()) - 1);
        const Rect bush = bushes[drawn];
        bushes.erase(bushes.begin() + drawn);

        const int centre = toInt(bush.centre().x);
        const double offset = birdOffset * bush.width;
        // For a left bush 100 wide with its centre at 300, the birds start at 300 - 40 = 260,
        // unless that is too near the screen's edge.
        const int x =
            left ? std::max(toInt(centre - offset), app().stdX + birdMargin)
                 : std::min(toInt(centre + offset), app().stdX + app().displayWidth - birdMargin);
        birds->setScaleX(left ? -1 : 1);
        birds->_set(x, toInt(toInt(bush.top()) + bush.height / 2));
    }
}

} // namespace lunvasso
