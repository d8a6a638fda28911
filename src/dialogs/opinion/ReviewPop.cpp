/*
 * Ends the review request in one of two ways: the store button records the review and leads to the
 * thanks, the close button counts a refusal.
 */
#include "dialogs/opinion/ReviewPop.h"

#include "dialogs/DialogHost.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"
#include "state/StatusManager.h"

namespace lunvasso {

void ReviewPop::_init()
{
    onTap(_in.child("review_btn"), [this] { goToStore(); });
    onTap(_in.child("close_btn"), [this] { refuse(); });
}

void ReviewPop::goToStore()
{
    main.stm->setReviewFlg(true);
    playSE(SoundMaster::SE_YesBtn);
    MyUtil::_review();
    scene.closePopUp(*this);
    scene.openThanksPop();
}

void ReviewPop::refuse()
{
    countRefusal();
    dismiss();
    // This refusal is already counted, so the thanks appear only if the count stood at 0 before.
    if (main.stm->reviewPopCnt() == 1)
        scene.openThanksPop();
}

} // namespace lunvasso
