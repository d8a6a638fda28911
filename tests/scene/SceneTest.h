#pragma once

#include "dialogs/PopUp.h"
#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TextBoard.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "support/GameTest.h"
#include "support/PreparedSave.h"

namespace lunvasso {

/// The real game, played in its main scene.
class SceneTest : public GameTest {
protected:
    static constexpr std::array<Size, 3> screens{{{640, 1120}, {1536, 2048}, {1125, 2436}}};

    /// A save of this moment, whose player has no coins and is not going to be asked for an
    /// opinion.
    PreparedSave quietSave();
    /// Launches the game on that save and waits until the title has gone and the bars are in.
    void play(const PreparedSave& save);
    /// The same on what is saved now, as after a kill.
    void resume();
    /// Runs up to the first frame of a scene that is on its way.
    void awaitScene();
    /// Runs until the title has closed by itself.
    void passTitle();

    TitleScene& scene();
    Hud& hud() { return scene().hud; }
    StatusManager& stm() { return *game().stm; }
    Pro& pro() { return *game().pro; }
    MainPanda& box() { return scene().charaField2.mainPanda_mc; }
    int countOf(CharaStat stat);
    /// The shown objects of that class within the scene, in drawing order.
    std::vector<DisplayObject*> shown(std::string_view className);
    static std::string textOf(const Container& holder, std::string_view path);

    PopUp& dialog(std::string_view className) { return scene().child<PopUp>(className); }
    /// The names of the dialogs that are opening or opened, lowest first.
    std::vector<std::string> activeDialogs();
    /// Waits until the dialog has opened and shows that button, and taps it.
    void answer(std::string_view dialogName, std::string_view button);
    /// Waits for the text board, and taps its text to the end and away.
    void dismissBoard();

    /// How often the sound with that file name has started since the last call.
    int timesHeard(std::string_view name);
};

} // namespace lunvasso
