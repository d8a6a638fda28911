/*
 * Opens every dialog of the game scene once and reports the slowest frame, with the stop at which
 * it came. Each stop goes through visit, which starts something, looks at every dialog that
 * results and closes it before the next stop begins. The dialogs looked at are remembered, and at
 * the end run compares them with those the scene holds. All frames go into the times of one Play,
 * so the figures cover the whole tour after the splash.
 */
#include "Fever.h"
#include "Play.h"
#include "dialogs/PopUp.h"
#include "runtime/display/Stage.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/TextBoard.h"
#include "shell/util/FrameCounter.h"

#include <set>

namespace lunvasso {

namespace {

/// Two level-ups from here bring the third item slot, the richest forests and the call to battle.
constexpr int startLevel = 7;
constexpr int newcomer = 10; ///< It starts on the ground, to be discovered at once.
constexpr int anItem = 4;
/// Long enough for the slowest dialog to show all that it has.
constexpr int viewingFrames = framesIn(9);

PreparedSave tourSave()
{
    PreparedSave save = crowdedSave(startLevel);
    // crowdedSave marks every species as met; this takes one back so that it can still be
    // discovered.
    save.game.charaZukanRegisterFlgArray.at(newcomer) = 0;
    // crowdedSave sets these flags along with reviewFlg. They are cleared here so that their
    // dialogs can come up in play, while the review is opened directly in visitDialogs.
    save.game.ankePopCheckFlg = save.game.endKakuninFlg = false;
    return save;
}

/// A visit to everything in the game scene that is dear to show for the first time.
class Tour {
public:
    Tour() { play_.skipToScene(); }

    void run()
    {
        // Nothing needs starting here: the first stop looks at whatever the game brings up by
        // itself.
        visit("the title and a discovery", [] {});
        visitMenu();
        visitDialogs();
        visit("a fever", [this] {
            awaitBalloon(play_);
            playFever(play_);
        });
        // Two purchases lead from level 7 to 9, the highest that crowdedSave has a tree capacity
        // for.
        buyGreenLevel();
        buyGreenLevel();
        // Keeps the tour complete: a dialog added to the scene makes it throw until some stop
        // brings that dialog to the front.
        for (const PopUp* dialog : dialogs()) {
            if (!seen_.contains(dialog))
                throw std::runtime_error("the tour missed " + dialog->name());
        }
    }

    void report(benchmark::State& state) const
    {
        state.counters["frames"] = static_cast<double>(play_.times().inOrder().size());
        state.counters["dialogs"] = static_cast<double>(seen_.size());
        state.counters["median_ms"] = play_.times().median();
        state.counters["slowest_ms"] = play_.times().slowest();
        state.SetLabel("slowest: " + slowestStop_);
    }

private:
    static std::vector<PopUp*> dialogs()
    {
        std::vector<PopUp*> all;
        // Looks at direct children only, so a dialog nested deeper is neither visited nor missed.
        for (const auto& child : Play::scene().children()) {
            if (auto* dialog = dynamic_cast<PopUp*>(child.get()))
                all.push_back(dialog);
        }
        return all;
    }

    static PopUp* frontDialog()
    {
        PopUp* front = nullptr;
        // The last active child wins, since later children lie in front of earlier ones.
        for (PopUp* dialog : dialogs())
            front = dialog->_isActive() ? dialog : front;
        return front;
    }

    /// Does something, then looks at each dialog that comes of it and closes it.
    void visit(const std::string& stop, const std::function<void()>& begin)
    {
        // Not wrapped in perform, because some stops run frames themselves. Their time would then
        // be charged twice, once by the frame and once by the wrapper.
        begin();
        play_.runFrames(framesIn(1));
        // Asks anew after each closing, as one dialog can lie behind another or be followed by
        // one.
        while (PopUp* dialog = frontDialog()) {
            seen_.insert(dialog);
            view(*dialog);
            if (dialog->name() == "EndKakuninPop")
                break; // Closing it leaves the scene.
            // The viewing runs many frames and may tap the text board, so the dialog can have
            // closed by now.
            if (dialog->_isActive())
                play_.perform([&] { Play::scene().closePopUp(*dialog); });
            play_.runFrames(framesIn(2));
        }
        // slowest() covers the tour so far, so a stop is named only if it raises the maximum. With
        // peaks of 30, 42 and 38 ms the second stop keeps the label; a tie leaves the earlier one.
        if (const double slowest = play_.times().slowest(); slowest > slowestMs_) {
            slowestMs_ = slowest;
            slowestStop_ = stop;
        }
    }

    void view(const PopUp& dialog)
    {
        play_.runFrames(viewingFrames);
        const TextBoard& board = Play::scene().hud.text_board;
        // Both are checked after the viewing time, so no tap goes to a board that has gone.
        if (dialog._isActive() && board.isVisible()) {
            play_.tap(board);
            play_.runFrames(framesIn(2));
        }
    }

    void tapInMenu(const std::string& path)
    {
        // The path is resolved below the menu, so "green_tab" becomes "MenuPop/green_tab".
        play_.tap(Play::scene().child("MenuPop/" + path));
        play_.runFrames(framesIn(1));
    }

    void openMenu()
    {
        play_.perform([] { Play::scene().openMenuPop(); });
        play_.runFrames(framesIn(1));
    }

    void visitMenu()
    {
        visit("the menu", [this] {
            openMenu();
            for (const char* tab : {"green_tab", "item_tab", "setting_tab", "ikusei_tab"}) {
                tapInMenu(tab);
                flickList();
            }
        });
    }

    void flickList()
    {
        constexpr Point start{200, 800};
        constexpr Point stride{0, -80};
        constexpr int strides = 5;
        // Drags from y 800 up to 400 in five moves of 80 with a frame after each, so the list sees
        // a moving finger and not a jump. The release is at the last point, and the frames after
        // it let the list run on.
        play_.press(start);
        for (int step = 1; step <= strides; ++step) {
            play_.move(start + stride * step);
            play_.runFrames(1);
        }
        play_.release(start + stride * strides);
        play_.runFrames(framesIn(2));
    }

    void visitDialogs()
    {
        TitleScene& scene = Play::scene();
        SceneDialogs& all = scene.dialogs;
        // The lambdas hold references to locals of this method, which is enough because all of
        // them run before it returns. Arguments such as the camera photo are evaluated only when
        // their stop comes.
        const std::pair<std::string, std::function<void()>> openings[] = {
            {"a species' page", [&] { all.openCharaDetailPop(newcomer); }},
            {"a release", [&] { all.openIkuseiKakuninPop(newcomer, {}); }},
            {"a training", [&] { all.openIkuseiKakuninPop2(newcomer, true, {}); }},
            {"a released species", [&] { all.openShinshuReleasePop(newcomer); }},
            {"a new star", [&] { all.openCharaLvUpPop(newcomer); }},
            {"an item", [&] { all.openItemKakuninPop(anItem); }},
            {"the video offer", [&] { all.openAdMoviePop(scene.hud.footer.adMovie_btn); }},
            {"the video's failure", [&] { all.openAdMovieFailPop(); }},
            {"the video help", [&] { all.openAdMovieHelpPop(); }},
            {"the help", [&] { all.openHelpPop(); }},
            {"the review", [&] { all.openReviewPop(); }},
            {"the thanks", [&] { all.openThanksPop(); }},
            {"the camera", [&] { all.openCameraPop(scene.getCameraPhoto()); }},
        };
        // Opening goes through perform, so the cost of building a dialog falls on the first frame
        // that follows.
        for (const auto& opening : openings)
            visit(opening.first, [&] { play_.perform(opening.second); });
    }

    void buyGreenLevel()
    {
        visit("a level-up", [this] {
            openMenu();
            tapInMenu("green_tab");
            tapInMenu("MenuPanel_Green/buyAnime_mc/_in/buy_btn");
            // Waits within the stop, so that visit finds the level-up dialog open and views it. A
            // purchase that fails ends in runUntil's exception.
            play_.runUntil([] { return Play::scene().dialogs.levelUpDialog()._isActive(); });
        });
    }

    // Initialised before the constructor's body, so the game is already launched when skipToScene
    // runs.
    Play play_{tourSave(), Stage::size};
    std::set<const PopUp*> seen_;
    double slowestMs_ = 0;
    std::string slowestStop_;
};

/// No frame should take longer than the 45 ms that it has.
void tour(benchmark::State& state)
{
    // Built before the loop, which keeps the launch and the splash out of the benchmark's own
    // time.
    Tour tour;
    while (state.KeepRunning())
        tour.run();
    tour.report(state);
}

BENCHMARK(tour)->Apply(once);

} // namespace

} // namespace lunvasso
