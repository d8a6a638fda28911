#pragma once

#include "scene/SceneMember.h"

namespace lunvasso {

class CameraBtn;
class EndBtn;
class Footer;
class Header;
class HelpBtn;
class TextBoard;
class YindaoTipsObj;

/// The head-up display as a whole. It keeps its pieces to the edges of the screen, steps them,
/// opens and closes them in groups, and answers the side buttons and the text board.
class Hud : SceneMember {
public:
    explicit Hud(TitleScene& owner);

    void _init();
    void _start();
    void play_loop();
    void _remove();

    void openAll();
    void closeAll();
    // The camera, help and end buttons, and the guide tip.
    void openSides();
    void closeSides();
    /// The tip only shows until the fever button has been pressed once.
    void setYindaoTipsShow(bool show);

    Header& header;
    Footer& footer;
    CameraBtn& camera_btn;
    HelpBtn& help_btn;
    EndBtn& end_btn;
    YindaoTipsObj& yindaoTips;
    TextBoard& text_board;

private:
    void initSides();
    void initBars();

    void _camera_btn();
    void _help_btn();
    void _end_btn();
    void _text_board();
};

} // namespace lunvasso
