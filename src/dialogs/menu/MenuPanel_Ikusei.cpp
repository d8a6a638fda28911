/*
 * Builds a row for every species once, then lists on each reload as many as the player's progress
 * allows.
 */
#include "dialogs/menu/MenuPanel_Ikusei.h"

#include "dialogs/menu/IkuseiList.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

MenuPanel_Ikusei::MenuPanel_Ikusei(Main& root, DialogHost& host, MenuPop& window)
    : ListPanel("MenuPanel_Ikusei", root, host, window)
{
}

void MenuPanel_Ikusei::_init()
{
    for (int charaType = 0; charaType < main.pro->getCharaTypeNum(); ++charaType)
        addRow(std::make_shared<IkuseiList>(main, scene, menu, charaType));
}

void MenuPanel_Ikusei::_reload()
{
    reloadRows();
    child<TextField>("totalNum_text").setText(std::to_string(main.stm->totalCharaNum()));

    const int speciesCount = main.pro->getCharaTypeNum();
    // Counts the released species from the start up to the first gap. With 10 species and the
    // first 3 released, 4 rows are listed; with all released, 10.
    int firstLocked = 0;
    while (firstLocked < speciesCount && main.stm->isCharaReleased(firstLocked))
        ++firstLocked;
    listRows(std::min(firstLocked + 1, speciesCount));
}

} // namespace lunvasso
