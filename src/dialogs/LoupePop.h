#pragma once

#include "dialogs/PopUp.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// A dialog that shows a panda under a loupe, above a panel with its species' name and description.
/// The panel's timeline brings up the dialog's buttons.
class LoupePop : public PopUp {
public:
    void _init() override;
    void _close() override;

protected:
    LoupePop(std::string_view layout, Main& root, DialogHost& host, double openSeconds);

    /// Fills the panel and puts it away, with the camera button, until it is played.
    void describe(int charaType);
    void showInLoupe(const ImagePtr& picture);

    Clip& haikei = child<Clip>("haikei");
    Clip& roupe_mc = child<Clip>("roupe_mc");
    Clip& lens_ = roupe_mc.child<Clip>("_in");
    Clip& setsumei_mc = child<Clip>("setsumei_mc");

private:
    static constexpr double MAGNIFICATION = 2;

    DisplayObject& cameraBtn = child("cameraBtn");
    PictureHolder picture_{lens_.child<Clip>("_in"), MAGNIFICATION};
    PictureHolder picture2_{lens_.child<Clip>("_in2"), MAGNIFICATION};
};

} // namespace lunvasso
