#pragma once

#include "dialogs/notices/NoticePop.h"

namespace lunvasso {

/// The warning at the top green level. When it closes, the scene starts the story.
class EndKakuninPop : public NoticePop {
public:
    EndKakuninPop(Main& root, DialogHost& host) : NoticePop("EndKakuninPop", root, host) {}
};

} // namespace lunvasso
