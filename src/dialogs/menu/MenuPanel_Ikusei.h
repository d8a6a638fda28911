#pragma once

#include "dialogs/menu/ListPanel.h"

namespace lunvasso {

/// The raising panel: a row for each released species and, last, a locked one for the next.
class MenuPanel_Ikusei : public ListPanel {
public:
    MenuPanel_Ikusei(Main& root, DialogHost& host, MenuPop& window);

    void _init() override;
    void _reload() override;
};

} // namespace lunvasso
