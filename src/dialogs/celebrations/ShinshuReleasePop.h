#pragma once

#include "dialogs/celebrations/RaisingResultPop.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// Announces a species that has just been released, by its silhouette and the item that draws it.
class ShinshuReleasePop : public RaisingResultPop {
public:
    ShinshuReleasePop(Main& root, DialogHost& host);

    void _open() override;

private:
    PictureHolder chara_icon{show_.child<Clip>("chara_icon")};
    PictureHolder item_icon{show_.child<Clip>("item_icon")};
};

} // namespace lunvasso
