/*
 * Fills the number of places at the present green level into the kept template, so that each
 * opening can replace AAA afresh.
 */
#include "dialogs/notices/ItemNumUpPop.h"

#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

void ItemNumUpPop::_open()
{
    NoticePop::_open();
    const int slots = main.pro->getItemPutableNum(main.stm->greenLv());
    _text.setText(MyFuncs::replaceAll(template_, "AAA", std::to_string(slots)));
}

} // namespace lunvasso
