#pragma once

#include "dialogs/menu/IFMenuPanel.h"

namespace lunvasso {

/// The settings panel: the switches for music, sound effects and the two notifications, and two
/// buttons that share how many pandas are still to collect.
class MenuPanel_Setting : public IFMenuPanel {
public:
    MenuPanel_Setting(Main& root, DialogHost& host, MenuPop& window);

    void _init() override;
    void _reload() override;
    bool isExistNotice() override { return false; }

private:
    void onTap(std::string_view button, std::function<void()> action);
    void addSwitch(std::string_view button, bool& offFlag, std::function<void()> onFlipped = {});
    std::string shareText() const;

    struct Switch {
        Clip& button;
        const bool& offFlag;
    };
    std::vector<Switch> switches_;
};

} // namespace lunvasso
