/*
 * Gives the scene's collaborators their shared references. Main must already hold pro and stm,
 * which are dereferenced on construction.
 */
#include "scene/SceneMember.h"

#include "shell/Main.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

SceneMember::SceneMember(TitleScene& owner)
    : scene(owner), main(Main::getInstance()), pro(*main.pro), stm(*main.stm)
{
}

void SceneMember::playSE(std::string_view id) const
{
    main.soundMaster->playSE(id);
}

} // namespace lunvasso
