/*
 * Fills a headless stage with one backdrop and a crowd of clips, then advances and draws them
 * frame by frame. The constructor places each clip once, spreads the animation frames at random
 * and keeps plain pointers to what it added to the stage. Each call of runFrame uses those
 * pointers to shift the clips sideways between the timeline step and the drawing.
 */
#include "Crowd.h"

#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/machine/RandomSource.h"

#include <cmath>

namespace lunvasso {

namespace {

constexpr int pandaCount = 100;
constexpr int speciesCount = 27;
/// Where the pandas' feet may be, so that all of each is on the stage.
constexpr Rect walkArea{60, 120, 520, 980};
constexpr double walkingSpeed = 0.7;

/// Puts a clip and all within it on random frames, leaving held clips held.
void scatterFrames(Clip& clip)
{
    // Drawn for a held clip too, so every clip visited takes one random number whether it plays or
    // not.
    const int frame = machine().random.between(1, clip.frameCount());
    if (clip.isPlaying())
        clip.playFrom(frame);
    for (const auto& child : clip.children()) {
        if (auto* inner = dynamic_cast<Clip*>(child.get()))
            scatterFrames(*inner);
    }
}

} // namespace

Crowd::Crowd(Size screen)
    : host_({.dataDir = dataFolder_.path(), .screen = screen}),
      backdrop_(&runtime().stage().addChild(library().make("Haikei")))
{
    Stage& stage = runtime().stage();
    stage.setQuality(Stage::Quality::Low);
    for (int index = 0; index < pandaCount; ++index) {
        Clip& panda =
            stage.addChild(library().make("PandaB" + std::to_string(index % speciesCount)));
        // Height rises evenly with the index while x is random: index 50 stands at 120 + 980 * 50
        // / 100 = 610.
        panda.setPosition({walkArea.x + machine().random.between(0, toInt(walkArea.width)),
                           walkArea.y + walkArea.height * index / pandaCount});
        panda.holdAt("FRAME_WALK");
        Clip& heading = panda.child<Clip>("_in");
        heading.holdAt(machine().random.between(1, heading.frameCount()));
        scatterFrames(panda);
        pandas_.push_back(&panda);
    }
}

void Crowd::runFrame()
{
    host_.runFrames(1);
    // The wrap is reckoned from the area's left edge: from x 579.5, 519.5 + 0.7 = 520.2 leaves
    // 0.2, so the panda reappears at 60.2.
    for (Clip* panda : pandas_)
        panda->setX(walkArea.x + std::fmod(panda->x() - walkArea.x + walkingSpeed, walkArea.width));
    host_.draw();
}

} // namespace lunvasso
