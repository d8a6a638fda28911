#pragma once

#include "ending/EndingScene.h"
#include "support/GameTest.h"
#include "support/PreparedSave.h"

namespace lunvasso {

/// The real game on a save with the finest forest, and the steps of its ending.
class EndingTest : public GameTest {
protected:
    using Sounds = std::vector<std::string>;

    static constexpr int speciesCount = 27;
    static constexpr int lastSpecies = speciesCount - 1;
    /// On the scenery, clear of every button.
    static constexpr Point anywhere{320, 300};

    /// So many pandas in all, spread over the species up to `last`. No dialog is due.
    static PreparedSave collection(int total, int last = lastSpecies);

    /// Launches the game and waits for the game scene.
    void launch(const PreparedSave& save);
    /// Launches the game straight into that scene. The scene's first frame has not run yet.
    void launchInto(std::string_view sceneClass, const PreparedSave& save);
    /// Runs frames until that scene has started.
    [[nodiscard]] bool reaches(std::string_view sceneClass);
    /// The scene that has started. Throws during a switch.
    Clip& scene();
    EndingScene& ending() { return dynamic_cast<EndingScene&>(scene()); }
    Clip& clip(std::string_view path) { return scene().child<Clip>(path); }
    std::string textOf(std::string_view path);
    /// The scene's children of that class, bottom first.
    std::vector<Clip*> all(std::string_view className);

    /// How many frames it takes until the condition holds; -1 if it never does.
    int framesTo(const std::function<bool()>& condition);
    int framesTo(EndingScene::SceneStat stat);
    int framesTo(Battle::GameStat stat);

    /// Taps the introduction away and waits until the explanation can be dismissed.
    void readIntroduction();
    /// Beats the drum and waits until that species' turn is over.
    void sendSpecies();
    /// Sends species until the battle is decided, and tells how many that were.
    int fight();

private:
    void relaunch(const PreparedSave& save);
};

} // namespace lunvasso
