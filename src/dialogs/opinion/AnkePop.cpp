/*
 * Leads three buttons to one handler, which marks the questionnaire as answered and closes it.
 * btn0 goes on to the review request; btn1 and btn2 count as a refusal and go on to the thanks.
 */
#include "dialogs/opinion/AnkePop.h"

#include "dialogs/DialogHost.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "state/StatusManager.h"

namespace lunvasso {

void AnkePop::_init()
{
    onTap(_in.child("btn0"), [this] { answer(true); });
    onTap(_in.child("btn1"), [this] { answer(false); });
    onTap(_in.child("btn2"), [this] { answer(false); });
}

void AnkePop::answer(bool delighted)
{
    main.stm->setAnkePopCheckFlg(true);
    if (!delighted)
        countRefusal();
    closeWithSE(SoundMaster::SE_YesBtn);
    if (delighted)
        scene.openReviewPop();
    else
        scene.openThanksPop();
}

} // namespace lunvasso
