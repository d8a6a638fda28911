#pragma once

#include "scene/hud/SlidingClip.h"

namespace lunvasso {

/// What slides in from a side of the screen. It counts as there from the moment it starts to come.
class SideButton : public SlidingClip {
public:
    bool _isActive() const { return stat() == STAT_OPENING || stat() == STAT_OPENED; }

protected:
    explicit SideButton(std::string_view layout) : SlidingClip(layout, Axis::X) {}
};

/// The way to the story and the last battle. It only comes at the top green level.
class EndBtn : public SideButton {
public:
    EndBtn() : SideButton("EndBtn") {}

    void _init(Main& main);
    void _open() override;
};

/// A button in the row that the end button leads. The row keeps its spacing as it slides out.
class RowButton : public SideButton {
public:
    /// The distance is that from the end button, to the right.
    void _init(Main& main, double distance);

protected:
    using SideButton::SideButton;
};

class CameraBtn : public RowButton {
public:
    CameraBtn() : RowButton("CameraBtn") {}
};

class HelpBtn : public RowButton {
public:
    HelpBtn() : RowButton("HelpBtn") {}
};

/// The tip at the left edge that points at the fever button until that has been pressed once.
class YindaoTipsObj : public SideButton {
public:
    YindaoTipsObj() : SideButton("YindaoTipsObj") {}

    void _init(Main& main);
};

} // namespace lunvasso
