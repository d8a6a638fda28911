#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

/// Dialogs in a fixed order of priority, lowest first. That order and the dialogs' own states are
/// the whole stack: the frontmost is the last one that is active, whenever it was opened.
class DialogStack {
public:
    using Dialogs = std::vector<std::shared_ptr<PopUp>>;

    /// Makes a dialog that ranks above all earlier ones.
    template <class Dialog, class... Args>
    Dialog& add(Args&... args)
    {
        auto dialog = std::make_shared<Dialog>(args...);
        popupVector.push_back(dialog);
        return *dialog;
    }
    const Dialogs& all() const { return popupVector; }

    /// Opens the dialog, and tells those that are now behind another.
    void openPopUp(PopUp& dialog);
    /// If the dialog that has closed was frontmost, the next active one is told that it is now.
    void handOver(PopUp& closed);

private:
    Dialogs::const_iterator placeOf(const PopUp& dialog) const;
    bool isSaizenmenPopup(PopUp& dialog) const;
    std::vector<PopUp*> activeBehind(const PopUp& dialog) const;

    Dialogs popupVector;
};

} // namespace lunvasso
