#include "dialogs/notices/CameraPop.h"

#include "runtime/display/Bitmap.h"

namespace lunvasso {

CameraPop::CameraPop(Main& root, DialogHost& host)
    : PopUp("CameraPop", root, host, 0.5, 0.5), photo_(addNew<Bitmap>())
{
    DisplayObject& place = child("bitmap_dummy");
    place.hide();
    photo_.setPosition(place.position());
    photo_.setScale(PHOTO_SCALE);
    // The photo lies on all the layout's decorations, and only the buttons lie on the photo.
    for (const char* button : {"close_btn", "tw_btn", "line_btn"})
        raiseToTop(child(button));
}

void CameraPop::_init()
{
    closeOnTap(close_btn);
}

void CameraPop::_remove()
{
    PopUp::_remove();
    releasePhoto();
}

void CameraPop::_open()
{
    PopUp::_open();
    photo_.setImage(bitmapdata);
}

void CameraPop::call_closed()
{
    releasePhoto();
    PopUp::call_closed();
}

void CameraPop::releasePhoto()
{
    bitmapdata.reset();
    photo_.setImage(nullptr);
}

} // namespace lunvasso
