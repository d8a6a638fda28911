/*
 * Sets up a game whose only scene is a fake one, and fills it with records and layers for the
 * field tests. The scene belongs to the game and scene_ merely points to it, so a restart has to
 * open a new one.
 */
#include "FieldTest.h"

#include "state/StatusManager.h"

namespace lunvasso {

void FieldTest::restart()
{
    GameTest::restart();
    // Comes after the base restart, because the scene must be added to the new game.
    openScene();
}

void FieldTest::openScene()
{
    skipScenes();
    game().stm->saveCharaZukanRegister(0);
    scene_ = &game().addNew<FakeScene>();
}

int FieldTest::record(CharaStat stat, int charaType, int markarNo)
{
    const int id = records().getID();
    records().registerCharaData(id, charaType, stat, markarNo);
    return id;
}

CharaStat FieldTest::statOf(int id)
{
    const auto& all = records().records();
    const auto found = std::ranges::find(all, id, &CharaData::id);
    // A missing record and one whose state is NONE look the same to the caller.
    return found == all.end() ? CHARA_STAT_NONE : found->stat();
}

CharaField& FieldTest::addForest(const std::string& layout)
{
    auto& forest = scene().addChild(library().make<CharaField>(layout));
    forest._init(game(), scene());
    return forest;
}

CharaField2& FieldTest::addGround()
{
    auto& ground = scene().addChild(library().make<CharaField2>("CharaField2"));
    ground._init(game(), scene());
    return ground;
}

} // namespace lunvasso
