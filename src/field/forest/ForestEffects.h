#pragma once

#include "field/effects/SasaEffect.h"
#include "field/effects/TimelineEffects.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The effects of one forest: leaves and birds before the trees, falling bamboo behind them.
class ForestEffects : public FieldMember {
public:
    static constexpr int LEAF_EFF_NUM = 10;
    static constexpr int BIRDLEAF_EFF_NUM = 8;
    static constexpr int SASA_EFF_NUM = 30;
    static constexpr int FEVER_SASA_EFF_CNT_MAX = framesIn(0.1);

    void _init(Main& main, FieldHost& scene, Container& layer);
    void _remove();
    void play_loop();

    /// While it is on, bamboo leaves keep falling.
    void setShower(bool on) { feverFlg = on; }
    void dispRandomSasaEffect();
    bool dispLeafEffect(int x, int y);
    /// Birds fly outward from some of these bushes, on both halves of the screen.
    void scareBirds(const std::vector<Rect>& bushes);

private:
    enum class Side { Left, Right };

    void scareBirds(std::vector<Rect> bushes, Side side);

    ActorPool<LeafEffect> leafEffVector;
    ActorPool<BirdLeafEffect> birdLeafEffVector;
    ActorPool<SasaEffect> sasaEffVector;
    bool feverFlg = false;
    FrameCounter feverSasaEffCnt{FEVER_SASA_EFF_CNT_MAX};
};

} // namespace lunvasso
