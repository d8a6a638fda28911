#pragma once

#include "dialogs/menu/ListRow.h"

namespace lunvasso {

class MenuPanel_Item;
class TextField;

/// One item in the items panel. Collecting its species unlocks it, here and nowhere else; the
/// player then takes it once, and from then on places it in the forest or removes it.
class ItemList : public ListRow {
public:
    /// The percentage that every description promises.
    static constexpr int SETSUMEI_DISP_KAKURITSU = 30;

    ItemList(Main& root, DialogHost& host, MenuPop& window, MenuPanel_Item& owner, int item);

    void _init() override;
    void _reload() override;
    /// The item is unlocked but not taken.
    bool isExistNotice() override;

private:
    void showCondition(int missing);
    void take();
    void togglePlaced();

    Clip& buy_btn = child<Clip>("buy_btn");
    Clip& get_btn = child<Clip>("get_btn");
    TextField& conditionText_;

    MenuPanel_Item& panel;
    const int itemNo;
    const int charaType; ///< The species that it attracts.
    const std::string conditionTemplate_;
    const std::string description_;

    // As of the last reload.
    bool _releasedFlg = false;
    bool _getFlg = false;
    bool _putFlg = false;
    bool _kakushiFlg = false; ///< Its species is not released, so the row tells nothing.
};

} // namespace lunvasso
