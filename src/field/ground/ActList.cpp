/*
 * Leads a panda through the rows of its act pattern, starting a row whenever the time of the one
 * before has run out.
 */
#include "field/ground/ActList.h"

#include "shell/MyUtil.h"

namespace lunvasso {

ActStat ActList::firstAct() const
{
    return actDataVector.empty() ? ACT_STAT_PUT : static_cast<ActStat>(actDataVector[0].act());
}

void ActList::loadActData(std::size_t row, PandaActs& acts) const
{
    if (row < actDataVector.size()) {
        acts.load(static_cast<ActStat>(actDataVector[row].act()),
                  static_cast<Direction>(actDataVector[row].direction()));
    }
}

void ActList::step(PandaActs& acts)
{
    if (actDataVector.empty() || !actCnt.tick())
        return;
    actCnt.restart(getActCntMax(actDataCnt));
    loadActData(actDataCnt, acts);
    // Moves on only after both length and act were read from the row. With three rows, 2 is
    // followed by (2 + 1) % 3 = 0.
    actDataCnt = (actDataCnt + 1) % actDataVector.size();
}

int ActList::getActCntMax(std::size_t row) const
{
    // A negative length stands for a random one.
    const int seconds = actDataVector[row].seconds();
    return seconds >= 0 ? framesIn(seconds)
                        : MyUtil::xGetRandom(ACT_CNT_RANDOM_MIN, ACT_CNT_RANDOM_MAX);
}

} // namespace lunvasso
