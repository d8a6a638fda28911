/*
 * Runs the pieces round the play field as one group. _init shifts them from their layout places to
 * the edges of the actual screen, _start binds the presses, play_loop steps each piece and _remove
 * ends them. Opening and closing only pass the wish on; the pieces then slide by themselves in
 * play_loop. Presses are turned down here when the scene is busy, before anything sounds or opens.
 */
#include "scene/hud/Hud.h"

#include "ads/AdManager.h"
#include "field/FieldGeometry.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TextBoard.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

// The members are references, so the owner must already have these children, and no piece can be
// exchanged later.
Hud::Hud(TitleScene& owner)
    : SceneMember(owner), header(owner.child<Header>("header")),
      footer(owner.child<Footer>("footer")), camera_btn(owner.child<CameraBtn>("camera_btn")),
      help_btn(owner.child<HelpBtn>("help_btn")), end_btn(owner.child<EndBtn>("end_btn")),
      yindaoTips(owner.child<YindaoTipsObj>("yindaoTips")),
      text_board(owner.child<TextBoard>("text_board"))
{
}

void Hud::_init()
{
    initSides();
    initBars();
}

void Hud::initSides()
{
    // Offsets are negative when the screen reaches beyond the layout: a stdX of -40 and a stdY of
    // -30 move these buttons 40 right and 30 up.
    const Point toTopRight = pointAt(-main.stdX, main.stdY);
    for (RowButton* button : std::initializer_list<RowButton*>{&camera_btn, &help_btn}) {
        // Measured while both buttons stand where the layout has them. The end button moves only
        // after the loop; if it went first, the shift and its closed place would spoil the
        // distance.
        const double distance = button->x() - end_btn.x();
        button->moveBy(toTopRight);
        // The shift must come before _init, which records the present place as the open one.
        button->_init(main, distance);
    }
    end_btn.moveBy(toTopRight);
    end_btn._init(main);
    yindaoTips.moveBy(pointAt(main.stdX, main.stdY));
    yindaoTips._init(main);
}

void Hud::initBars()
{
    header.moveBy(pointAt(0, main.stdY + TitleScene::topInset));
    header._init(main, scene);
    // The header was lowered by topInset; these two children go back up by as much, and so keep to
    // the edge.
    const Point backToEdge = pointAt(0, -TitleScene::topInset);
    header.adMovie_btn.moveBy(backToEdge);
    header.feverTime_board.moveBy(backToEdge);

    const Point toBottom = pointAt(0, -main.stdY);
    footer.moveBy(toBottom);
    footer._init(main);
    scene.child("footer2").moveBy(toBottom);
    // The board stands over the footer, on a tall screen as on any other.
    text_board.moveBy(toBottom);
}

void Hud::_start()
{
    MyClickManager& input = *main.myClickManager;
    input.addEventListenerDown(camera_btn, [this] { _camera_btn(); });
    input.addEventListenerDown(help_btn, [this] { _help_btn(); });
    input.addEventListenerDown(end_btn, [this] { _end_btn(); });
    input.addEventListenerDown(text_board, [this] { _text_board(); });
    input.setDownMeido(text_board, 0);
}

void Hud::play_loop()
{
    text_board.play_loop();
    header.play_loop();
    footer.play_loop();
    camera_btn.play_loop();
    help_btn.play_loop();
    end_btn.play_loop();
    yindaoTips.play_loop();
}

void Hud::_remove()
{
    header._remove();
    footer._remove();
    camera_btn._remove();
    help_btn._remove();
    end_btn._remove();
    yindaoTips._remove();
    text_board._remove();
}

void Hud::openAll()
{
    header._open();
    footer._open();
    openSides();
}

void Hud::closeAll()
{
    header._close();
    footer._close();
    closeSides();
}

void Hud::openSides()
{
    camera_btn._open();
    help_btn._open();
    end_btn._open();
    setYindaoTipsShow(true);
}

void Hud::closeSides()
{
    camera_btn._close();
    help_btn._close();
    end_btn._close();
    setYindaoTipsShow(false);
}

void Hud::setYindaoTipsShow(bool show)
{
    // A call with true also closes the tip once the flag is down, so callers need not test the
    // flag themselves.
    if (show && main.adManager->isFirstFerverClick)
        yindaoTips._open();
    else
        yindaoTips._close();
}

void Hud::_camera_btn()
{
    // The active test matters because a button can still be seen, and pressed, while it slides
    // out.
    if (scene.levelUp.isRunning() || !camera_btn._isActive())
        return;
    playSE(SoundMaster::SE_Camera);
    // The photo is an argument, so it is taken before openCameraPop begins to run.
    scene.openCameraPop(scene.getCameraPhoto());
}

void Hud::_help_btn()
{
    if (scene.levelUp.isRunning() || !help_btn._isActive())
        return;
    playSE(SoundMaster::SE_Click);
    scene.dialogs.openHelpPop();
}

void Hud::_end_btn()
{
    if (scene.levelUp.isRunning())
        return;
    playSE(SoundMaster::SE_Click);
    scene.leaveForMovie();
}

void Hud::_text_board()
{
    if (!scene.tutorial.allowsBoardTaps())
        return;
    // May run the text's callback, so the next text can already be on the board when the sound
    // plays.
    text_board._click();
    playSE(SoundMaster::SE_Click);
}

} // namespace lunvasso
