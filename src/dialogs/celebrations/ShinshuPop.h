#pragma once

#include "dialogs/LoupePop.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class PandaB;

/// The first meeting with a species. The field stands still while a loupe opens over the live panda
/// and carries its picture up the screen; the text board names it, and then the panel describes it.
class ShinshuPop : public LoupePop {
public:
    enum DispStat {
        DISP_STAT_TARGET = 0, ///< Over the panda.
        DISP_STAT_MOVE = 1,   ///< Gliding home.
        DISP_STAT_STD = 2     ///< At home.
    };

    ShinshuPop(Main& root, DialogHost& host);

    /// Before opening. The panda must outlive the dialog's showing.
    void setTargetChara(PandaB& panda);

    void _init() override;
    void _open() override;
    void play_loop() override;

protected:
    void call_opened() override;
    void call_closed() override;

private:
    void glideHome();
    void announce();
    void callback_textClose();
    void takeSnapshot();

    Clip& logo_mc = roupe_mc.child<Clip>("logo_mc");
    DisplayObject& close_btn = child("close_btn");
    const Point home_;
    const std::string announcement_;
    PandaB* targetChara = nullptr;
    int charaType_ = 0;
    DispStat dispStat_ = DISP_STAT_TARGET;
    FrameCounter targetCnt_{framesIn(2)};
};

} // namespace lunvasso
