#include "shell/util/PictureHolder.h"

#include "runtime/display/Container.h"

namespace lunvasso {

PictureHolder::PictureHolder(Container& holder, double scale)
    : holder_(holder), bitmap_(std::make_shared<Bitmap>())
{
    if (holder.childCount() > 0)
        holder.removeChild(holder.childAt(0));
    bitmap_->setScale(scale);
    holder.addChildAt(bitmap_, 0);
}

void PictureHolder::show(ImagePtr image)
{
    bitmap_->setImage(std::move(image));
    bitmap_->centreOn({0, 0});
}

} // namespace lunvasso
