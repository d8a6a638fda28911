#include "state/store/StoreAlert.h"

#include "runtime/Runtime.h"
#include "runtime/library/Library.h"

namespace lunvasso {

namespace {

constexpr int NOTICE_FRAME = 1;
constexpr int CONFIRMATION_FRAME = 2;
/// After everything that may add to the parent, so that the alert is never drawn covered.
constexpr int LAST_IN_THE_FRAME = -999'999;

DisplayObject* fullScreenAdIn(const Container& holder)
{
    for (const auto& child : holder.children()) {
        if (child->className().find("Zengamen") != std::string_view::npos)
            return child.get();
    }
    return nullptr;
}

} // namespace

StoreAlert::StoreAlert(std::function<void()> recreateStores)
    : recreateStores_(std::move(recreateStores)),
      art_(addChild(library().make("MFO_ALERT_DIALOG"))), dialog(art_.child<Clip>("dialog")),
      restart_dialog(art_.child("restart_dialog")),
      click_(dialog.child("init_btn")
                 .on(PointerEvent::click, [this](const PointerEvent&) { answerClick(); })),
      frame_(runtime().everyFrame.subscribe([this] { stayOnTop(); }, LAST_IN_THE_FRAME))
{
    restart_dialog.hide();
    dialog.holdAt(NOTICE_FRAME);
}

void StoreAlert::answerClick()
{
    if (RESET_DIALOG_FLG == Step::Notice) {
        RESET_DIALOG_FLG = Step::Confirmation;
        dialog.holdAt(CONFIRMATION_FRAME);
        return;
    }
    RESET_DIALOG_FLG = Step::Restart;
    recreateStores_();
    restart_dialog.show();
    dialog.hide();
    click_.end();
}

void StoreAlert::stayOnTop()
{
    Container* holder = parent();
    if (!holder)
        return;
    holder->raiseToTop(*this);
    if (DisplayObject* ad = fullScreenAdIn(*holder))
        holder->raiseToTop(*ad);
}

} // namespace lunvasso
