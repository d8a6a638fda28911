#pragma once

#include "dialogs/notices/NoticePop.h"

namespace lunvasso {

/// A dialog that asks the player's opinion, or thanks for it. Its pandas move from the start of the
/// opening to the start of the closing.
class OpinionPop : public NoticePop {
public:
    void _open() override;
    void _close() override;

protected:
    OpinionPop(std::string_view layout, Main& root, DialogHost& host,
               std::initializer_list<std::string_view> pandaNames);

    /// Counts a refusal to write a review, by which the next request waits longer.
    void countRefusal();

private:
    std::vector<Clip*> pandas_;
};

} // namespace lunvasso
