/*
 * Plays the running game by taps, drags and passing time, and finds what to touch by looking at
 * the live display tree. Most waits go through repeat, which tests a goal, takes one step and runs
 * one frame until the goal holds or patience runs out. The forest, menu and ending methods string
 * such waits together, with answerDialogs in between to clear away whatever has come up in front.
 * Most of them need the game scene to be live, because scene() throws in any other.
 */
#include "game/Player.h"

#include "dialogs/PopUp.h"
#include "ending/EndingScene.h"
#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "host/headless/HeadlessHost.h"
#include "runtime/display/Stage.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TextBoard.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "support/Looking.h"

#include <algorithm>

namespace lunvasso {
namespace {

/// Longer than the story and the battle, which are the longest things to sit through.
constexpr int patience = framesIn(300);
/// The game reads the wall clock once in this many frames.
constexpr int clockFrames = framesIn(1) + 1;
constexpr Point middle{Stage::size.width / 2, Stage::size.height / 2};
constexpr int carryFrames = 12;
/// A star is cheap if it costs no more than this share of the coins.
constexpr double cheapShare = 0.02;

/// What is tapped in a dialog: the first of these that it shows.
constexpr std::array answers{"_in/buy_btn", "_in/ok_btn", "_in/btn0", "_in/close_btn", "close_btn"};

Stage& stage()
{
    return runtime().stage();
}

bool isAnyPanda(const std::function<bool(CharaStat)>& fits)
{
    return std::ranges::any_of(Main::getInstance().cdm->records(),
                               [&](const CharaData& panda) { return fits(panda.stat()); });
}

bool isOutOfTheTrees(CharaStat stat)
{
    return stat != CharaStat::CHARA_STAT_A && stat != CharaStat::CHARA_STAT_TOUJOU;
}

} // namespace

void Player::enterForest()
{
    // Has to come first: answerDialogs returns at once while another scene is live.
    waitForScene(SceneClass::title);
    answerDialogs();
}

void Player::followTutorial()
{
    TitleScene& game = scene();
    // The pointer on the screen says what is wanted, and at most one is followed per frame. With
    // none up, a single answer is given rather than a full answerDialogs, so the pointers are
    // looked at again in the next frame.
    repeat(
        "the tutorial", [&] { return game.tutorial.hasEnded(); },
        [&] {
            if (game.child("yajirushi_mc").isShown())
                host_.tap(centreOf(game.charaField().koara_mc));
            else if (game.child("yubi1").isShown())
                host_.tap(game.child("yubi1").position());
            else if (game.child("yubi2").isShown())
                gatherPandas();
            else
                answerWhatIsInFront();
        });
    answerDialogs();
}

void Player::answerDialogs()
{
    // The goal does the work here: each test of it gives one answer, and a frame runs before the
    // next. The scene is tested first because scene() throws once the game scene has gone.
    waitFor("the dialogs", [&] { return !isIn(SceneClass::title) || !answerWhatIsInFront(); });
}

// Deals with one thing per call, in this order: advertisements, the text board, the highest
// dialog. True means that the caller should run a frame and ask again, even if nothing was tapped.
bool Player::answerWhatIsInFront()
{
    if (stage().findChild("ad_video"))
        return true;
    if (const DisplayObject* close = stage().findChild("ad_interstitial/close_btn")) {
        tap(*close);
        return true;
    }
    if (const TextBoard& board = scene().hud.text_board;
        board._isActive() && scene().tutorial.allowsBoardTaps()) {
        tap(board);
        return true;
    }
    const PopUp* dialog = frontDialog();
    if (!dialog)
        return scene().levelUp.isRunning();
    if (dialog->stat() != PopUp::STAT_OPENED)
        return true;
    // An open menu is a place to stay. Without this test the loop below would find its close_btn
    // and shut it.
    if (dialog == &menu())
        return false;
    // The order decides where several are shown: buy_btn goes before close_btn. A dialog with none
    // of them still answers true, so the wait runs out and the error names it.
    for (const char* name : answers) {
        if (const DisplayObject* button = dialog->findChild(name); button && button->isShown()) {
            tap(*button);
            break;
        }
    }
    return true;
}

void Player::stayAway(double seconds)
{
    host_.away(seconds * 1000);
    enterForest();
    host_.runFrames(clockFrames);
}

// The forest.

void Player::feedForest()
{
    waitFor("the footer", [] { return scene().hud.footer.stat() == Footer::STAT_OPENED; });
    const Point button = pointOn(scene().hud.footer.sasa_mc);
    host_.press(button);
    waitFor("the forest to have its fill", [] {
        // Stops one portion short of the maximum: if that were 100 and a portion 10, already at 90
        // points. An empty stock ends the wait too.
        return state().sasaNum() == 0 ||
               state().toujouPoint() + Pro::TOUJOU_POINT_ADD_NUM >= Pro::TOUJOU_POINT_MAX;
    });
    host_.release(button);
}

void Player::watchVideoForBamboo()
{
    // The tap itself has to bring something up, because answerDialogs looks before it runs a frame
    // and returns if it sees nothing.
    tap(scene().hud.footer.adMovie_btn);
    answerDialogs();
}

void Player::sweepForest(int frames)
{
    for (; frames > 0; --frames) {
        answerDialogs();
        if (const PandaA* panda = scene().charaField().getActiveChara())
            swipeOver(*panda);
        host_.runFrames(1);
    }
    answerDialogs();
}

/// The finger comes down at the edge of the ground, far from the trees, the buttons and the box,
/// which would open the menu. A panda that it picks up there ends in the box all the same.
void Player::swipeOver(const DisplayObject& panda)
{
    const CharaField2& ground = scene().charaField2;
    const Point end = centreOf(panda);
    // No frame is run between press and release, so the panda is still where it was measured.
    host_.press({ground.AREA_LEFT() + 1.0, ground.mainPanda_mc.y()});
    host_.move(end);
    host_.release(end);
}

void Player::gatherPandas()
{
    bool hasCarried = false;
    repeat(
        "an empty ground", [] { return !isAnyPanda(isOutOfTheTrees); },
        [&] {
            answerDialogs();
            for (const DisplayObject* panda : visibleIn(scene().charaField2, "PandaB")) {
                if (hasCarried) {
                    swipeOver(*panda);
                } else if (&stage().targetAt(centreOf(*panda)) == &scene().tapArea_mc) {
                    carryToBox(*panda);
                    hasCarried = true;
                    // carryToBox ran frames, after which the listed pandas may be gone, so the
                    // list is made anew.
                    break;
                }
            }
        });
}

void Player::carryToBox(const DisplayObject& panda)
{
    const Point box = centreOf(scene().charaField2.mainPanda_mc);
    host_.press(centreOf(panda));
    host_.move(box);
    host_.runFrames(carryFrames);
    host_.release(box);
}

void Player::playFever()
{
    // Each phase waits for what the next one needs: the header in place, the balloon set, the
    // balloon burst, and at last no fever.
    const auto stat = [] { return scene().feverStat(); };
    waitFor("the header", [] { return scene().hud.header.stat() == Header::STAT_OPENED; });
    tap(scene().hud.header.adMovie_btn);
    answerDialogs();
    waitFor("the balloon", [&] { return stat() == FeverStat::FEVER_STAT_SET; });
    repeat(
        "the balloon to burst", [&] { return isFeverRunning(stat()); },
        [&] {
            const Point balloon = centreOf(scene().child("baloon_mc"));
            if (Rect{0, 0, Stage::size.width, Stage::size.height}.contains(balloon) &&
                &stage().targetAt(balloon) == &scene().tapArea_mc)
                host_.tap(balloon);
        });
    // A loop of its own, since sweepForest runs the frame itself and repeat would add another. It
    // counts sweeps, not frames.
    for (int frames = 0; stat() != FeverStat::FEVER_STAT_NONE; ++frames) {
        if (frames > patience)
            throw std::runtime_error("the fever does not end");
        sweepForest(1);
    }
}

void Player::catchGoldenPanda()
{
    repeat(
        "the gold time",
        [] { return scene().goldPandaTimeStat() == GoldPandaTimeStat::GOLDPANDA_TIME_STAT_ONTIME; },
        [&] {
            answerDialogs();
            if (const auto& golden = scene().charaField().goldPanda_mc; golden._isActive())
                host_.tap(centreOf(golden));
        });
}

// The menu.

void Player::openMenu()
{
    repeat(
        "the menu", [] { return menu()._isActive(); },
        [&] {
            gatherPandas();
            host_.tap(centreOf(scene().charaField2.mainPanda_mc));
        });
    // Being active need not mean fully opened. answerDialogs waits for that, since it leaves the
    // menu alone only in STAT_OPENED.
    answerDialogs();
}

void Player::closeMenu()
{
    tap(menu().child("close_btn"));
    answerDialogs();
}

void Player::raiseSpecies(int releasesAtMost)
{
    Clip& panel = openPanel("ikusei_tab", "MenuPanel_Ikusei");
    const auto buy = [&](int species, double price) {
        // The exact comparison holds for whole amounts below 2^53, and as long as no coins come in
        // while the row is used.
        const double left = state().money() - price;
        useRow(panel, species, "buy_btn");
        if (state().money() != left)
            throw std::runtime_error("wrong change for species " + std::to_string(species));
    };

    const int speciesCount = rules().getCharaTypeNum();
    // Goes up from the first species and stops at the first that is too dear. With 0 to 4 released
    // and releasesAtMost 3, it buys 5, 6 and 7 if the coins suffice.
    for (int species = 0; species < speciesCount && releasesAtMost > 0; ++species) {
        if (state().isCharaReleased(species))
            continue;
        const double price = rules().getCharaReleasePoint(species);
        if (price > state().money())
            break;
        buy(species, price);
        --releasesAtMost;
    }
    // Stars go to the highest species first, from what the releases left over. The limit shrinks
    // with each purchase: 1,000 coins allow a price of 20, and the 980 that remain allow 19.6.
    for (int species = speciesCount - 1; species >= 0; --species) {
        while (state().isCharaReleased(species)) {
            const int stars = state().getCharaLv(species);
            const double price = rules().getCharaIkuseiPoint(species, stars);
            if (stars == rules().getCharaIkuseiMax(species) || price > state().money() * cheapShare)
                break;
            buy(species, price);
        }
    }
}

void Player::arrangeItems()
{
    Clip& panel = openPanel("item_tab", "MenuPanel_Item");
    const auto rowOf = [](int item) { return item - 1; }; // The plain panda's item is not listed.

    std::vector<int> wanted;
    // Going down from the highest item fills wanted with the highest ones owned. With three slots,
    // items 1 to 5 owned and 1 to 3 placed, wanted becomes 5, 4, 3, while 2 and 1 are taken down
    // on the way. The same buy_btn places an item and takes it down.
    for (int item = rules().getItemTypeNum() - 1; item > 0; --item) {
        if (state().isItemReleased(item) && !state().isItemGet(item))
            useRow(panel, rowOf(item), "get_btn");
        if (state().isItemGet(item) &&
            std::ssize(wanted) < rules().getItemPutableNum(state().greenLv()))
            wanted.push_back(item);
        else if (state().isItemPut(item))
            useRow(panel, rowOf(item), "buy_btn");
    }
    // Placing waits until the walk above has cleared the slots. In the example 5 and 4 go up, and
    // 3 stays where it is.
    for (const int item : wanted) {
        if (!state().isItemPut(item))
            useRow(panel, rowOf(item), "buy_btn");
    }
}

bool Player::growForest()
{
    const int level = state().greenLv();
    // Also false at the top level, where the first test keeps getExpLvUp from being asked about a
    // level with no successor. The menu then stays open.
    if (level == rules().greenLvMax() || rules().getExpLvUp(level) > state().money())
        return false;
    tap(openPanel("green_tab", "MenuPanel_Green").child("buyAnime_mc/_in/buy_btn"));
    // Without this wait, answerDialogs could look before the celebration starts and return too
    // early.
    waitFor("the forest to grow", [] { return scene().levelUp.isRunning(); });
    answerDialogs();
    return true;
}

Clip& Player::openPanel(std::string_view tab, std::string_view panel)
{
    Clip& page = menu().child<Clip>(panel);
    repeat(
        panel, [&] { return page.isShown(); }, [&] { tap(menu().child(tab)); });
    return page;
}

void Player::useRow(Clip& panel, int row, std::string_view button)
{
    const Rect window = panel.child("mask_mc").stageBounds();
    // A third of the height keeps the drag inside the window: in one 300 high the finger goes from
    // 150 to 50 or 250.
    const double reach = window.height / 3;
    const auto& target = panel.child<Clip>("list/row" + std::to_string(row)).child(button);
    const auto isInView = [&] {
        const Rect box = target.stageBounds();
        return box.top() >= window.top() && box.bottom() <= window.bottom();
    };
    repeat("a row to come into view", isInView, [&] {
        const Point start = window.centre();
        // The finger moves against the way to go: a button below the middle needs the list pulled
        // up.
        const Point end = start + Point{0, centreOf(target).y < start.y ? reach : -reach};
        host_.press(start);
        host_.move(end);
        host_.move(end); // A finger that stops before it lifts does not fling the list.
        host_.release(end);
    });
    tap(target);
    answerDialogs();
}

// The ending.

void Player::pressEndButton()
{
    const EndBtn& button = scene().hud.end_btn;
    waitFor("the end button", [&] { return button.stat() == EndBtn::STAT_OPENED; });
    tap(button);
}

bool Player::fightKoalas()
{
    waitForScene(SceneClass::movie);
    repeat(
        "the story", [] { return !isIn(SceneClass::movie); }, [&] { host_.tap(middle); });
    waitForScene(SceneClass::ending);
    const auto& ending = dynamic_cast<EndingScene&>(liveScene());
    const auto hasWon = [&] { return ending.sceneStat() == EndingScene::SCENE_STAT_WIN3; };
    const auto hasLost = [&] { return ending.sceneStat() == EndingScene::SCENE_STAT_LOSE2; };

    // Until the battle begins, a tap there is as good as a tap anywhere.
    repeat(
        "the battle", [&] { return hasWon() || hasLost(); }, [&] { tap(ending.child("tap_btn")); });
    // Kept before the way back, which leaves the scene that hasWon reads.
    const bool won = hasWon();
    repeat(
        "the way back", [] { return !isIn(SceneClass::ending); },
        [&] { tap(ending.child(won ? "back_btn" : "lose_mc/_in/close_btn")); });
    enterForest();
    return won;
}

// Waiting, touching and looking.

void Player::repeat(std::string_view what, const Condition& goal, const std::function<void()>& step)
{
    // The goal is tested before the first step, so one that already holds costs no touch and no
    // frame. Only this loop's own frames count; a wait inside the step has patience of its own.
    for (int frames = 0; !goal(); ++frames) {
        if (frames > patience) {
            const PopUp* dialog = isIn(SceneClass::title) ? frontDialog() : nullptr;
            throw std::runtime_error("the player waited in vain for " + std::string(what) +
                                     (dialog ? ", in front of " + dialog->name() : ""));
        }
        step();
        host_.runFrames(1);
    }
}

void Player::waitFor(std::string_view what, const Condition& goal)
{
    repeat(what, goal, [] {});
}

void Player::waitForScene(std::string_view sceneClass)
{
    waitFor(sceneClass, [&] { return isIn(sceneClass); });
}

void Player::tap(const DisplayObject& object)
{
    host_.tap(pointOn(object));
}

bool Player::isIn(std::string_view sceneClass)
{
    return Main::getInstance().sceneController->getStartClass() == sceneClass;
}

Clip& Player::liveScene()
{
    if (Clip* live = Main::getInstance().sceneController->getStartScene())
        return *live;
    throw std::runtime_error("the player was surprised by a change of scene");
}

TitleScene& Player::scene()
{
    // The cast to a reference throws std::bad_cast in any other scene, which is why answerDialogs
    // asks isIn first.
    return dynamic_cast<TitleScene&>(liveScene());
}

PopUp& Player::menu()
{
    return scene().child<PopUp>("MenuPop");
}

PopUp* Player::frontDialog()
{
    PopUp* front = nullptr;
    // The last match wins, because later children are drawn over earlier ones.
    for (const auto& child : scene().children()) {
        auto* dialog = child->isVisible() ? dynamic_cast<PopUp*>(child.get()) : nullptr;
        if (dialog && dialog->stat() != PopUp::STAT_CLOSED)
            front = dialog;
    }
    return front;
}

const StatusManager& Player::state()
{
    return *Main::getInstance().stm;
}

const Pro& Player::rules()
{
    return *Main::getInstance().pro;
}

} // namespace lunvasso
