/*
 * Works out a walker's step by priority: the stride when no panda is near, else a push away from
 * the neighbour, else mostly standing still when that way is blocked too. The stride is untouched
 * while the panda is pushed, so the walk then resumes its course.
 */
#include "field/ground/WalkStep.h"

#include "field/FieldGeometry.h"
#include "field/ground/CharaField2.h"
#include "shell/MyUtil.h"

namespace lunvasso {

namespace {

constexpr int keepApartDistance = 20;
constexpr double pushSpeed = 0.5;
constexpr int framesPerSideStep = 48; ///< On average, while it is wedged between two.
constexpr double edgeMargin = 10;

Point keptInside(Point step, const PandaB& panda, const CharaField2& ground)
{
    // Only the outward part is taken: at x 195 with the edge at 200, a step of 0.3 becomes 0 and
    // one of -0.3 stays.
    if (panda.x() + edgeMargin > ground.AREA_RIGHT())
        step.x = std::min(step.x, 0.0);
    else if (panda.x() - edgeMargin < ground.AREA_LEFT())
        step.x = std::max(step.x, 0.0);

    // At the bottom the lower edge of the art counts, at the top the position, which may lie
    // beyond the edge while it is inside the put area.
    if (panda.boundsInParent().bottom() > ground.AREA_BOTTOM())
        step.y = std::min(step.y, 0.0);
    else if (panda.y() < ground.AREA_TOP() &&
             !ground.hitTestPoint_putArea(toInt(panda.x()), toInt(panda.y())))
        step.y = std::max(step.y, 0.0);
    return step;
}

Point awayFrom(const PandaB& other, const PandaB& panda)
{
    return unitAlong(panda.position() - other.position());
}

} // namespace

Point walkStep(const PandaB& panda, const CharaField2& ground, Point& stride)
{
    const PandaB* neighbour = ground.getOthersCharaHit(panda, keepApartDistance);
    if (!neighbour) {
        stride = keptInside(stride, panda, ground);
        return stride;
    }
    const Point push = keptInside(awayFrom(*neighbour, panda) * pushSpeed, panda, ground);
    const PandaB* blocker = ground.getOthersCharaWalkHit(panda, walkKakudoArray[directionOf(push)]);
    if (!blocker)
        return push;
    // About one frame in 48 moves it away from the blocker, which loosens a deadlock without
    // jitter.
    return MyUtil::xGetRandom(1, framesPerSideStep) == 1 ? awayFrom(*blocker, panda) : Point{};
}

} // namespace lunvasso
