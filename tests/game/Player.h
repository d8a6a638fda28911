#pragma once

#include "runtime/Geometry.h"

#include <functional>
#include <string_view>

namespace lunvasso {

class Clip;
class DisplayObject;
class HeadlessHost;
class PopUp;
class Pro;
class StatusManager;
class TitleScene;

/// Someone who plays the running game with one finger. The player may look at anything, but changes
/// the game only by touching its screen and by letting time pass, and finds everything to touch by
/// its name, wherever the art has put it. A player who is stuck throws, and says at what.
class Player {
public:
    explicit Player(HeadlessHost& host) : host_(host) {}

    /// Waits for the game scene and sees off the title, and whatever follows that.
    void enterForest();
    void followTutorial();
    /// Reads every text, watches every video and agrees to every dialog, until nothing is left but
    /// the forest or the menu, or the game scene is over.
    void answerDialogs();
    /// Leaves the game in the background.
    void stayAway(double seconds);

    // The forest.

    /// Holds the bamboo button until the forest takes no more.
    void feedForest();
    void watchVideoForBamboo();
    /// Knocks the pandas out of the trees for so many frames, one panda a frame at the most.
    void sweepForest(int frames);
    /// Brings every panda on the ground into the box: some by carrying, the rest by swiping.
    void gatherPandas();
    /// Asks for a fever, which may take a video, and sweeps the forest until it is over.
    void playFever();
    /// Finds the golden panda that is visiting, knocks it down and waits for the gold time.
    void catchGoldenPanda();

    // The menu.

    void openMenu();
    void closeMenu();
    /// Releases the next species, at most so many, and buys every star that is cheap.
    void raiseSpecies(int releasesAtMost);
    /// Takes every unlocked item, and fills the slots with those for the richest species.
    void arrangeItems();
    /// Buys the next green level, which closes the menu, and sees the celebration through. False if
    /// it is too dear.
    bool growForest();

    // The ending.

    void pressEndButton();
    /// Watches the story and sends species after species, and then returns to the forest. True if
    /// the battle was won.
    bool fightKoalas();

private:
    using Condition = std::function<bool()>;

    /// Does the step and runs a frame, again and again, until the goal is reached.
    void repeat(std::string_view what, const Condition& goal, const std::function<void()>& step);
    void waitFor(std::string_view what, const Condition& goal);
    void waitForScene(std::string_view sceneClass);
    void tap(const DisplayObject& object);

    /// False if there is nothing to answer or to wait for.
    bool answerWhatIsInFront();
    void swipeOver(const DisplayObject& panda);
    void carryToBox(const DisplayObject& panda);
    Clip& openPanel(std::string_view tab, std::string_view panel);
    /// Scrolls the panel's list to the row, taps that button of it and answers what follows.
    void useRow(Clip& panel, int row, std::string_view button);

    static bool isIn(std::string_view sceneClass);
    static Clip& liveScene();
    static TitleScene& scene();
    static PopUp& menu();
    /// The highest dialog that is not closed, or null.
    static PopUp* frontDialog();
    static const StatusManager& state();
    static const Pro& rules();

    HeadlessHost& host_;
};

} // namespace lunvasso
