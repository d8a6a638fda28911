#pragma once

#include "runtime/display/Bitmap.h"

namespace lunvasso {

class Container;

/// A place in a layout where code shows a picture, centred on the holder's origin. The holder's
/// first child, if it has one, is a placeholder and makes way.
class PictureHolder {
public:
    explicit PictureHolder(Container& holder, double scale = 1);

    /// Null shows nothing.
    void show(ImagePtr image);

    Container& holder() const { return holder_; }
    Bitmap& bitmap() const { return *bitmap_; }

private:
    Container& holder_;
    std::shared_ptr<Bitmap> bitmap_;
};

} // namespace lunvasso
