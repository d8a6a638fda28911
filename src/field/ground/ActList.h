#pragma once

#include "field/ground/PandaActs.h"
#include "state/CharaActData.h"

#include <span>

namespace lunvasso {

/// A ground panda's way of passing the day: the rows of its act pattern, over and over.
class ActList {
public:
    static constexpr int ACT_CNT_RANDOM_MIN = framesIn(10);
    static constexpr int ACT_CNT_RANDOM_MAX = framesIn(30);

    /// The rows belong to the master data. With none, no act is ever started.
    explicit ActList(std::span<const CharaActData> rows = {}) : actDataVector(rows) {}

    ActStat firstAct() const;
    /// Starts the act of a row, without giving it a length.
    void loadActData(std::size_t row, PandaActs& acts) const;
    /// One frame; when the present row has run out, as at first, the next one starts.
    void step(PandaActs& acts);

private:
    int getActCntMax(std::size_t row) const;

    std::span<const CharaActData> actDataVector;
    std::size_t actDataCnt = 0; ///< The row to load next.
    FrameCounter actCnt;
};

} // namespace lunvasso
