#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

/// Celebrates the new green level over the growing forest, then tells on the text board what it
/// brings. It has no close button: it goes when that text is tapped away.
class GreenLvUpPop : public PopUp {
public:
    // The animation's frames, which also time the opening and the closing.
    static constexpr int _IN_FRAME_OPEN = 2;
    static constexpr int _IN_FRAME_CLOSE = 102;
    static constexpr int _IN_TOTALFRAMES = 115;

    GreenLvUpPop(Main& root, DialogHost& host);

    void _init() override;
    void _open() override;
    void _close() override;

protected:
    void call_opened() override;

private:
    void tellGains();
    void callback_textClose();

    Clip& _in = child<Clip>("_in");
    DisplayObject& camera_btn = child("camera_btn");
    const std::string capacityLine_;
    const std::string speedLine_;
};

} // namespace lunvasso
