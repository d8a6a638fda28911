#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

class Bitmap;

/// Shows a photo of the forest, and lets go of it once it has closed.
class CameraPop : public PopUp {
public:
    CameraPop(Main& root, DialogHost& host);

    void _init() override;
    void _remove() override;
    void _open() override;

    ImagePtr bitmapdata; ///< The photo; set before opening.

protected:
    void call_closed() override;

private:
    static constexpr double PHOTO_SCALE = 0.6;

    void releasePhoto();

    DisplayObject& close_btn = child("close_btn");
    Bitmap& photo_;
};

} // namespace lunvasso
