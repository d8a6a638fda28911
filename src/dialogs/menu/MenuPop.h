#pragma once

#include "dialogs/PopUp.h"

#include <array>

namespace lunvasso {

class IFMenuPanel;

/// The menu window: four tabs with a panel and a notice mark each, and the count of pandas still to
/// collect. The selected tab is kept from one opening to the next.
class MenuPop : public PopUp {
public:
    enum PanelNo {
        PANEL_NO_IKUSEI = 0,
        PANEL_NO_GREEN = 1,
        PANEL_NO_ITEM = 2,
        PANEL_NO_SETTING = 3
    };
    static constexpr int PANEL_NUM = 4;

    MenuPop(Main& root, DialogHost& host);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;
    void play_loop() override;

    /// Shows the present state of the game.
    void _reload();
    /// The panels that have something new, in ascending order.
    std::vector<int> getExistNoticeNo();
    /// Blocks the tabs and takes the close button away, until the next opening.
    void setCancelCtrl();
    void delCancelCtrl();
    /// How many more pandas would match the koalas in number; never below 0.
    int pandasToGo() const;

protected:
    void dismiss() override;

private:
    template <class Panel>
    void addPage(PanelNo panelNo, std::string_view tabName, Point position);
    void selectTab(int panelNo);
    void showCounter();

    Clip& close_btn = child<Clip>("close_btn");
    // Indexed by panel number. The menu owns the panels, as its children.
    std::array<IFMenuPanel*, PANEL_NUM> panelVector{};
    std::array<Clip*, PANEL_NUM> tabVector{};
    std::array<Clip*, PANEL_NUM> noticeVector{};
    int selectPanelNo = PANEL_NO_IKUSEI;
    bool cancelCtrlFlg = false;
};

} // namespace lunvasso
