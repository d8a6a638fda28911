/*
 * Looks up the named clips once, plays them from frame 2 at each opening and freezes them where
 * they are when the closing begins.
 */
#include "dialogs/opinion/OpinionPop.h"

#include "shell/Main.h"
#include "state/StatusManager.h"

namespace lunvasso {

OpinionPop::OpinionPop(std::string_view layout, Main& root, DialogHost& host,
                       std::initializer_list<std::string_view> pandaNames)
    : NoticePop(layout, root, host)
{
    for (const std::string_view name : pandaNames)
        pandas_.push_back(&_in.child<Clip>(name));
}

void OpinionPop::_open()
{
    NoticePop::_open();
    for (Clip* panda : pandas_)
        panda->playFrom(2);
}

void OpinionPop::_close()
{
    NoticePop::_close();
    for (Clip* panda : pandas_)
        panda->hold();
}

void OpinionPop::countRefusal()
{
    // The count lives in the status manager, so refusals from the questionnaire and from the
    // review request add up.
    main.stm->setReviewPopCnt(main.stm->reviewPopCnt() + 1);
}

} // namespace lunvasso
