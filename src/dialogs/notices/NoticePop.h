#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

/// A small dialog that fades in and out quickly, with all its content in the clip `_in`.
class NoticePop : public PopUp {
public:
    /// Makes `close_btn` dismiss it.
    void _init() override { closeOnTap(_in.child("close_btn")); }

protected:
    static constexpr double OPEN_SECONDS = 0.3;
    static constexpr double CLOSE_SECONDS = 0.3;

    NoticePop(std::string_view layout, Main& root, DialogHost& host)
        : PopUp(layout, root, host, OPEN_SECONDS, CLOSE_SECONDS)
    {
    }

    Clip& _in = child<Clip>("_in");
};

} // namespace lunvasso
