#pragma once

#include "dialogs/menu/ListRow.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// One species in the raising panel. Its button buys the release or the next star, after a
/// confirmation; its icon opens the details once the species has been met.
class IkuseiList : public ListRow {
public:
    IkuseiList(Main& root, DialogHost& host, MenuPop& window, int species);

    void _init() override;
    void _reload() override;
    /// The player can afford the button's purchase.
    bool isExistNotice() override;

private:
    bool isTopLevel() const { return _charaLv >= _charaLvMax; }
    std::string_view buttonLabel() const;
    void showButton();
    void showLevel();
    void showIdentity();

    void tapButton();
    void tapIcon();
    void callBack_buy1();
    void callBack_buy2();
    void pay();

    Clip& buy_btn = child<Clip>("buy_btn");
    PictureHolder icon{child<Container>("icon")};

    const int charaType;
    const std::string _charaName;
    const int _charaLvMax;

    // As of the last reload.
    int _charaLv = 0;
    bool _releasedFlg = false;
    bool _registeredFlg = false;
    double _useMoney = 0;
    bool _buyableFlg = false;
    bool isShowNoticeFlg = false; ///< The row asks for a mark on its tab.
};

} // namespace lunvasso
