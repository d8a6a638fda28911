/*
 * Shows one panel at a time and runs what the panels share: tabs, notice marks, the counter and
 * the closing. The constructor builds and readies the panels, and _init() then adds the taps.
 * _reload() redraws the whole menu for selectPanelNo, and both opening and changing tabs go
 * through it. cancelCtrlFlg lets a panel block the close button and the tabs while its own
 * sequence runs.
 */
#include "dialogs/menu/MenuPop.h"

#include "ads/AdManager.h"
#include "dialogs/menu/MenuPanel_Green.h"
#include "dialogs/menu/MenuPanel_Ikusei.h"
#include "dialogs/menu/MenuPanel_Item.h"
#include "dialogs/menu/MenuPanel_Setting.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr double fadeSeconds = 0.5;
constexpr int selectedTabFrame = 1;
constexpr int unselectedTabFrame = 2;
constexpr int counterDigits = 5;
// Looked up by panel number, so the order must follow PanelNo.
constexpr std::array tabSounds{SoundMaster::SE_Tsumami, SoundMaster::SE_TabGreen,
                               SoundMaster::SE_TabItem, SoundMaster::SE_TabSetting};

} // namespace

MenuPop::MenuPop(Main& root, DialogHost& host)
    : PopUp("MenuPop", root, host, fadeSeconds, fadeSeconds)
{
    const Point position = removeChild(child("panel_dummy"))->position();
    addPage<MenuPanel_Ikusei>(PANEL_NO_IKUSEI, "ikusei_tab", position);
    addPage<MenuPanel_Green>(PANEL_NO_GREEN, "green_tab", position);
    addPage<MenuPanel_Item>(PANEL_NO_ITEM, "item_tab", position);
    addPage<MenuPanel_Setting>(PANEL_NO_SETTING, "setting_tab", position);
}

template <class Panel>
void MenuPop::addPage(PanelNo panelNo, std::string_view tabName, Point position)
{
    IFMenuPanel& panel = addNew<Panel>(main, scene, *this);
    panel.setName(std::string(panel.className()));
    panel.setPosition(position);
    panel._init();
    panelVector.at(panelNo) = &panel;
    tabVector.at(panelNo) = &child<Clip>(tabName);
    noticeVector.at(panelNo) = &child<Clip>("notice_mark" + std::to_string(panelNo));
}

void MenuPop::_init()
{
    onTap(close_btn, [this] {
        if (!cancelCtrlFlg)
            dismissAfterInterstitial(AdManager::SOURCE_MENU);
    });
    // Unlike a dialog's buttons, the tabs work during the fades too.
    for (int panelNo = 0; panelNo < PANEL_NUM; ++panelNo) {
        Clip& tab = *tabVector.at(panelNo);
        main.myClickManager->addEventListener(tab, [this, panelNo] { selectTab(panelNo); });
        main.myClickManager->setDownMeido(tab, 0);
    }
}

void MenuPop::_remove()
{
    PopUp::_remove();
    for (IFMenuPanel* panel : panelVector)
        panel->_remove();
}

void MenuPop::_open()
{
    PopUp::_open();
    _reload();
    // Lifts a block left from the last time: the greening panel sets one and closes the menu
    // without undoing it.
    delCancelCtrl();
    playSE(SoundMaster::SE_MenuOpen);
}

void MenuPop::_close()
{
    PopUp::_close();
    playSE(SoundMaster::SE_MenuClose);
}

void MenuPop::dismiss()
{
    PopUp::dismiss();
    main.adManager->loadBanner();
}

void MenuPop::play_loop()
{
    PopUp::play_loop();
    // Only the selected panel is stepped, so one that is running a sequence relies on the tabs
    // being blocked.
    if (stat() != STAT_CLOSED)
        panelVector.at(selectPanelNo)->play_loop();
}

void MenuPop::selectTab(int panelNo)
{
    if (cancelCtrlFlg)
        return;
    selectPanelNo = panelNo;
    _reload();
    playSE(tabSounds.at(panelNo));
}

void MenuPop::_reload()
{
    for (int panelNo = 0; panelNo < PANEL_NUM; ++panelNo) {
        IFMenuPanel& panel = *panelVector.at(panelNo);
        Clip& notice = *noticeVector.at(panelNo);
        panel.hide();
        tabVector.at(panelNo)->holdAt(unselectedTabFrame);
        // Asking brings a panel up to date only as far as the answer needs; a list stops at its
        // first row with a notice. The selected panel is therefore reloaded in full below.
        if (panel.isExistNotice()) {
            notice.playFrom(2);
        } else {
            notice.hide();
            notice.holdAt(1);
        }
    }

    IFMenuPanel& panel = *panelVector.at(selectPanelNo);
    Clip& tab = *tabVector.at(selectPanelNo);
    panel.show();
    panel._reload();
    tab.holdAt(selectedTabFrame);
    tab.child<Clip>("_in").playFrom(2);
    // The order counts: the tab ends up above the panel, and its mark above the tab.
    raiseToTop(panel);
    raiseToTop(tab);
    raiseToTop(*noticeVector.at(selectPanelNo));
    showCounter();
}

void MenuPop::showCounter()
{
    int rest = pandasToGo();
    // The units come first and a zero is on frame 1, so 1234 sets digit0 to digit4 to frames 5, 4,
    // 3, 2 and 1.
    for (int place = 0; place < counterDigits; ++place, rest /= 10)
        child<Clip>("counter_board/digit" + std::to_string(place)).holdAt(rest % 10 + 1);
}

int MenuPop::pandasToGo() const
{
    // A negative rest could ask showCounter() for frames below 1.
    return std::max(Pro::TOTAL_PANDA_NUM - main.stm->totalCharaNum(), 0);
}

std::vector<int> MenuPop::getExistNoticeNo()
{
    std::vector<int> panelNos;
    for (int panelNo = 0; panelNo < PANEL_NUM; ++panelNo) {
        if (panelVector.at(panelNo)->isExistNotice())
            panelNos.push_back(panelNo);
    }
    return panelNos;
}

void MenuPop::setCancelCtrl()
{
    // The flag also stops selectTab(); hiding the button alone would leave the tabs working.
    cancelCtrlFlg = true;
    close_btn.hide();
}

void MenuPop::delCancelCtrl()
{
    cancelCtrlFlg = false;
    close_btn.show();
}

} // namespace lunvasso
