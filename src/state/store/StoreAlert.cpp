/*
 * Drives three dialogs in one piece of art: the question about unreadable stores, the restart
 * notice that follows it, and the message about unwritable ones. Clicks on the question move
 * RESET_DIALOG_FLG forward from Notice through Confirmation to Restart, and nothing here moves it
 * back. A callback on every frame restores the alert's place above its siblings.
 */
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

/// Each dialog words its message for the game, the settings, or both.
void nameSubjects(DisplayObject& dialog, const StoreAlert::Subjects& subjects)
{
    using enum StoreUse::Subject;
    // One subject shows its own wording and two show "both"; an empty set leaves all three hidden.
    const bool game = subjects.contains(Game);
    const bool settings = subjects.contains(Settings);
    auto& wording = dynamic_cast<Container&>(dialog);
    wording.child("game").setVisible(game && !settings);
    wording.child("settings").setVisible(settings && !game);
    wording.child("both").setVisible(game && settings);
}

} // namespace

// Members are initialised in the order the header declares them, so art_ must stay ahead of the
// dialogs found in it, and those ahead of the subscriptions to their buttons.
StoreAlert::StoreAlert(std::function<void()> startAfresh, std::function<void()> dismiss)
    : startAfresh_(std::move(startAfresh)), art_(addChild(library().make("MFO_ALERT_DIALOG"))),
      dialog(art_.child<Clip>("dialog")), restart_dialog(art_.child("restart_dialog")),
      save_dialog(art_.child<Container>("save_dialog")),
      click_(dialog.child("init_btn")
                 .on(PointerEvent::click, [this](const PointerEvent&) { answerClick(); })),
      dismissal_(save_dialog.child("ok_btn").on(
          PointerEvent::click, [dismiss = std::move(dismiss)](const PointerEvent&) { dismiss(); })),
      frame_(runtime().everyFrame.subscribe([this] { stayOnTop(); }, LAST_IN_THE_FRAME))
{
    restart_dialog.hide();
    save_dialog.hide();
    dialog.hide();
    dialog.holdAt(NOTICE_FRAME);
}

void StoreAlert::tellUnreadable(const Subjects& subjects)
{
    asking_ = true;
    save_dialog.hide();
    nameSubjects(dialog, subjects);
    nameSubjects(restart_dialog, subjects);
    // Once the player has restarted, a further report renames the subjects but does not ask again.
    if (RESET_DIALOG_FLG != Step::Restart)
        dialog.show();
}

void StoreAlert::tellUnwritable(const Subjects& subjects)
{
    if (asking_)
        return;
    nameSubjects(save_dialog, subjects);
    save_dialog.show();
}

void StoreAlert::answerClick()
{
    if (RESET_DIALOG_FLG == Step::Notice) {
        RESET_DIALOG_FLG = Step::Confirmation;
        dialog.holdAt(CONFIRMATION_FRAME);
        return;
    }
    RESET_DIALOG_FLG = Step::Restart;
    startAfresh_();
    restart_dialog.show();
    dialog.hide();
    // Restart is the last step: with the subscription ended, a further click cannot call
    // startAfresh_ again.
    click_.end();
}

void StoreAlert::stayOnTop()
{
    Container* holder = parent();
    if (!holder)
        return;
    // The ad is raised second, so that it ends up above the alert.
    holder->raiseToTop(*this);
    if (DisplayObject* ad = fullScreenAdIn(*holder))
        holder->raiseToTop(*ad);
}

} // namespace lunvasso
