/*
 * Keeps track of which dialog is in front, by position in popupVector and by who is active.
 * Opening a frontmost dialog sends all active ones below it back; closing it brings only the
 * nearest of them forward.
 */
#include "scene/popups/DialogStack.h"

namespace lunvasso {

void DialogStack::openPopUp(PopUp& dialog)
{
    dialog._open();
    if (!isSaizenmenPopup(dialog))
        return;
    for (PopUp* behind : activeBehind(dialog))
        behind->toHaimen();
}

void DialogStack::handOver(PopUp& closed)
{
    if (!isSaizenmenPopup(closed))
        return;
    if (const auto behind = activeBehind(closed); !behind.empty())
        behind.front()->toSaizenmen();
}

DialogStack::Dialogs::const_iterator DialogStack::placeOf(const PopUp& dialog) const
{
    return std::ranges::find(popupVector, &dialog, [](const auto& entry) { return entry.get(); });
}

/// A dialog that is not frontmost is told so.
bool DialogStack::isSaizenmenPopup(PopUp& dialog) const
{
    // Only the entries above this dialog can cover it. The dialog must be in the vector, as the
    // search starts one past its place.
    const bool covered = std::any_of(placeOf(dialog) + 1, popupVector.end(),
                                     [](const auto& other) { return other->_isActive(); });
    if (covered)
        dialog.toHaimen();
    return !covered;
}

/// The nearest first.
std::vector<PopUp*> DialogStack::activeBehind(const PopUp& dialog) const
{
    std::vector<PopUp*> found;
    // A reverse iterator made from a position starts at the entry before it, so the dialog itself
    // is left out. From place 2 the walk visits 1, then 0.
    for (auto next = std::reverse_iterator(placeOf(dialog)); next != popupVector.rend(); ++next) {
        if ((*next)->_isActive())
            found.push_back(next->get());
    }
    return found;
}

} // namespace lunvasso
