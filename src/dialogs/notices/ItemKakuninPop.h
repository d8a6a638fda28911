#pragma once

#include "dialogs/notices/NoticePop.h"
#include "runtime/display/TextField.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// Presents an item that the player has just taken, with the species that it attracts.
class ItemKakuninPop : public NoticePop {
public:
    ItemKakuninPop(Main& root, DialogHost& host);

    void _open() override;

    int itemNo = 0; ///< Set before opening.

protected:
    void call_closed() override;

private:
    static constexpr int SIDE_ICON_NUM = 10;

    Clip& icon = _in.child<Clip>("icon");
    TextField& setsumei_text = _in.child<TextField>("setsumei_text");
    const std::string template_ = setsumei_text.text();
    PictureHolder chara_mc{icon.child<Clip>("chara_mc")};
    std::vector<PictureHolder> itemPictures_; ///< The large one and those around the plate.
};

} // namespace lunvasso
