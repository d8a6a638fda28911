/*
 * Gives a player without a plan its steps, its eyes and its dice, and the means to bring the game
 * back to a quiet field. Steps such as down, drag, wait and stayAway act on the game and report
 * themselves in words. actAtRandom chooses among them, with targets that likelyPoint draws from
 * the field and the reachable controls. canPlayOn shows that play can go on: it returns to the
 * field, sees a new panda, earns a coin, and opens and closes the menu. begin has to come first,
 * since it seeds the dice, prepares the save and starts the game.
 */
#include "game/RandomPlayer.h"

#include "dialogs/PopUp.h"
#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/TextBoard.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "support/Looking.h"

#include <cstdlib>

namespace lunvasso {
namespace {

constexpr int speciesCount = 27;
/// Longer than a fever, the story and a battle together.
constexpr int patienceFrames = framesIn(400);

/// Calls `visit` for all that is shown below the container, and goes into what it answers true for.
template <class Visitor>
void forShown(const Container& container, const Visitor& visit)
{
    for (const auto& child : container.children()) {
        // A hidden container is skipped whole, with all that is in it.
        if (!child->isVisible() || !visit(*child))
            continue;
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            forShown(*inner, visit);
    }
}

Point whole(Point point)
{
    // Whole points make the reported words, which have no fractions, name the very same touch.
    return {std::round(point.x), std::round(point.y)};
}

std::string wordsFor(std::string_view command, Point point)
{
    return std::string(command) + ' ' + std::to_string(toInt(point.x)) + ' ' +
           std::to_string(toInt(point.y));
}

bool isPanda(const DisplayObject& object)
{
    return object.className() == "PandaA" || object.className() == "PandaB";
}

std::vector<const PopUp*> dialogsUp(const TitleScene& scene)
{
    std::vector<const PopUp*> found;
    for (const auto& child : scene.children()) {
        // A visible dialog counts whatever its state, even while it is opening or closing.
        const auto* dialog = child->isVisible() ? dynamic_cast<const PopUp*>(child.get()) : nullptr;
        if (dialog)
            found.push_back(dialog);
    }
    return found;
}

/// A way out is passed over most of the time, or few visits to the menu and the story would get
/// far.
int reluctanceFor(const DisplayObject& control)
{
    // The result is the n of a oneIn(n): back_btn is considered about once in 200 times, the
    // menu's close_btn every second time.
    if (control.name() == "back_btn")
        return 200;
    return control.name() == "close_btn" && control.parent()->name() == "MenuPop" ? 2 : 1;
}

/// Whether a press on it dismisses or answers something, and starts nothing new.
bool leadsOn(const DisplayObject& control)
{
    constexpr std::array<std::string_view, 7> names{
        "close_btn", "back_btn", "text_board", "btn1", "tap_btn", "koaranomori_mc", "ok_btn"};
    return std::ranges::count(names, control.name()) > 0 || dynamic_cast<const PopUp*>(&control);
}

} // namespace

int soakSetting(const char* variable, int usual)
{
    // An unset variable gives the usual value. One that does not begin with a number makes
    // std::stoi throw.
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

void RandomPlayer::begin(Progress progress, int seed)
{
    // The game gets the seed and the player its complement, so the two are not seeded alike. Both
    // follow from one number, so a session can be started again from it.
    dice_ = SeededRandom(~static_cast<std::uint64_t>(seed));
    finger_.reset();
    stop();
    options.seed = seed;
    // The game is stopped by now, so it does not write to the folder while that is emptied. The
    // save has to be in place before the restart reads it.
    std::filesystem::remove_all(dataFolder.path());
    if (progress != Progress::None)
        saveOf(progress).writeTo(dataFolder.path());
    restart();
}

PreparedSave RandomPlayer::saveOf(Progress progress)
{
    PreparedSave save(options.startClockMs);
    save.sasaNum(between(0, Pro::SASA_NUM_MAX)).toujouPoint(between(0, Pro::TOUJOU_POINT_MAX));
    save.inTree(0, 0).onGround(0, between(1, 8));
    if (progress == Progress::Early)
        return save.collect(0, between(1, 50));

    const bool late = progress == Progress::Late;
    // At most 25 of the 27, because met + 1 is released and put into a tree below, and 26 is the
    // last index.
    const int met = late ? between(22, speciesCount - 2) : between(3, 15);
    save.greenLv(late ? between(8, 9) : between(1, 6)).money(late ? 1e15 : 1e11);
    save.meet(1, met).release(met + 1).inTree(met + 1, 1).onGround(met, between(1, 12)).place(1);
    const int mostCollected = late ? anyOf(std::array{1000, 4000}) : 300;
    for (int charaType = 0; charaType <= met; ++charaType)
        save.stars(charaType, between(0, late ? 7 : 3))
            .collect(charaType, between(0, mostCollected));
    save.game.releaseGoldPandaFlg = true;
    save.game.goldPandaStockFlg = oneIn(3);
    return save;
}

TitleScene* RandomPlayer::gameScene()
{
    return dynamic_cast<TitleScene*>(game().sceneController->getStartScene());
}

int RandomPlayer::between(int min, int max)
{
    // Both ends are meant to come up: between(1, 6) spreads over six values, not five. Each call
    // uses up one draw, so a call added or moved changes what a given seed plays from there on.
    return min + toInt(dice_.next() * (max - min + 1));
}

// Steps.

void RandomPlayer::wait(int frameCount)
{
    // One frame at a time, so that sights are noted and a command is reported for each.
    for (; frameCount > 0; --frameCount) {
        frames(1);
        ++framesPlayed;
        noteSights();
        report("frames 1");
    }
}

void RandomPlayer::down(Point point)
{
    // There is one finger: if an earlier step has left it down, it is lifted first.
    up();
    finger_ = whole(point);
    press(*finger_);
    report(wordsFor("down", *finger_));
}

void RandomPlayer::drag(Point point)
{
    finger_ = whole(point);
    move(*finger_);
    report(wordsFor("move", *finger_));
}

void RandomPlayer::up()
{
    // Empties finger_ before the release, so a second call does nothing.
    if (const auto point = std::exchange(finger_, {})) {
        release(*point);
        report(wordsFor("up", *point));
    }
}

void RandomPlayer::click(Point point)
{
    down(point);
    up();
}

void RandomPlayer::stayAway(double milliseconds)
{
    host().away(milliseconds);
    report("away " + std::to_string(toInt(milliseconds / second)));
}

void RandomPlayer::setClock(double milliseconds)
{
    host().shiftClock(milliseconds);
    report("clock " + std::to_string(toInt(milliseconds / second)));
}

void RandomPlayer::report(const std::string& command)
{
    if (afterCommand)
        afterCommand(command);
}

void RandomPlayer::noteSights()
{
    // Called once a frame for each sight, so the totals are frames in which it was there.
    const auto note = [this](std::string_view sight, bool seen = true) {
        if (seen)
            ++sights[std::string(sight)];
    };
    const std::string_view sceneClass = game().sceneController->getStartClass();
    note(sceneClass, !sceneClass.empty());
    for (const char* card : {"ad_video", "ad_interstitial"})
        note(card, stage().findChild(card));
    const TitleScene* scene = gameScene();
    if (!scene)
        return;
    note("tutorial", !scene->tutorial.hasEnded());
    note("fever", isFeverRunning(scene->feverStat()));
    note("gold time", scene->goldPandaTimeStat() == GoldPandaTimeStat::GOLDPANDA_TIME_STAT_ONTIME);
    note("carrying", scene->carrying.isCarrying());
    for (const PopUp* dialog : dialogsUp(*scene))
        note(dialog->name());
}

// What there is to press.

Point RandomPlayer::anywhere()
{
    const Rect screen = Stage::visibleArea(options.screen);
    return {screen.x + dice_.next() * screen.width, screen.y + dice_.next() * screen.height};
}

/// Whole seconds, from one to a year's, with minutes as likely as months.
double RandomPlayer::anyDuration()
{
    // For a year of 365 days, a draw of 0 gives 1 second, 0.5 gives about 5,616 seconds, or 94
    // minutes, and a draw near 1 almost the whole year.
    return std::round(std::pow(year / second, dice_.next())) * second;
}

/// In drawing order.
std::vector<RandomPlayer::Target> RandomPlayer::reachableControls()
{
    const Rect screen = Stage::visibleArea(options.screen);
    std::vector<Target> found;
    forShown(stage(), [&](const DisplayObject& object) {
        if (object.name().ends_with("_btn") || game().myClickManager->hitCheck(object)) {
            const Point point = whole(centreOf(object));
            // A control counts only if a press on its centre would land on it or on something
            // inside it, which leaves out what is covered or off the screen.
            const DisplayObject* hit = screen.contains(point) ? &stage().targetAt(point) : nullptr;
            if (hit && (hit == &object || hit->isBelow(object)))
                found.push_back({&object, point});
        }
        return !dynamic_cast<const FieldMember*>(&object);
    });
    return found;
}

std::vector<Point> RandomPlayer::thingsOnField()
{
    const TitleScene* scene = gameScene();
    if (!scene || scene->dialogs.stopsField())
        return {};
    std::vector<Point> points;
    std::vector<Point> pandas;
    forShown(*scene, [&](const DisplayObject& object) {
        constexpr std::array<std::string_view, 4> others{"mainPanda_mc", "goldPanda_mc", "koara_mc",
                                                         "baloon_mc"};
        if (isPanda(object))
            pandas.push_back(centreOf(object));
        else if (std::ranges::count(others, object.name()) > 0)
            points.push_back(centreOf(object));
        // Goes into the scene's own children but no deeper.
        return object.parent() == scene;
    });
    // Up to four pandas, perhaps the same one twice, so that a full forest does not crowd out the
    // other targets.
    for (int count = 0; count < 4 && !pandas.empty(); ++count)
        points.push_back(anyOf(pandas));
    return points;
}

Point RandomPlayer::likelyPoint()
{
    std::vector<Point> points = thingsOnField();
    // Controls join in one time out of three, or whenever the field offers nothing. If no point is
    // left after the reluctance, the press goes anywhere.
    if (points.empty() || oneIn(3)) {
        for (const Target& control : reachableControls()) {
            if (oneIn(reluctanceFor(*control.object)))
                points.push_back(control.point);
        }
    }
    return points.empty() ? anywhere() : anyOf(points);
}

// The player without a plan.

void RandomPlayer::actAtRandom()
{
    // Out of 1,000 rolls: 600 aimed presses, 120 presses anywhere, 140 swipes, 40 presses left
    // down, 80 waits, 10 absences of random length, 5 changes of the clock and 5 absences of one
    // second.
    const int roll = between(1, 1000);
    if (roll <= 600) {
        down(likelyPoint());
        wait(between(0, 2));
        up();
    } else if (roll <= 720) {
        click(anywhere());
    } else if (roll <= 860) {
        swipe();
    } else if (roll <= 900) {
        down(likelyPoint()); // The finger stays down through whatever comes next.
    } else if (roll <= 980) {
        wait(between(1, 50));
    } else if (roll <= 990) {
        stayAway(oneIn(2) ? between(1, 900) * second : anyDuration());
    } else if (roll <= 995) {
        setClock(oneIn(2) ? anyDuration() : -anyDuration());
    } else {
        stayAway(second);
    }
    // Often none, for presses that come faster than the game expects.
    wait(oneIn(3) ? 0 : between(1, 6));
}

void RandomPlayer::swipe()
{
    down(oneIn(2) ? likelyPoint() : anywhere());
    for (int legs = between(1, 3); legs > 0; --legs) {
        const Point from = *finger_;
        const Point to = oneIn(2) ? likelyPoint() : anywhere();
        const int steps = between(1, 8);
        for (int step = 1; step <= steps; ++step) {
            // Each point is a share of the whole leg, so rounding does not add up: four steps go
            // to 0.25, 0.5, 0.75 and the end itself. The factor 1.0 keeps the division from being
            // done in integers.
            drag(from + (to - from) * (1.0 * step / steps));
            wait(between(0, 2));
        }
    }
    if (!oneIn(10))
        up();
}

// The player who sets things right.

testing::AssertionResult RandomPlayer::canPlayOn()
{
    const auto stuck = [this](const char* aim) {
        return testing::AssertionFailure() << "could not " << aim << ": " << whereabouts();
    };
    // Wraps a step so that it is taken only on the quiet field. Whenever something has come up in
    // between, that is dealt with first.
    const auto onField = [this](const std::function<void()>& step) {
        return [this, step] { isOnQuietField() ? step() : stepTowardField(); };
    };
    const auto isQuiet = [this] { return isOnQuietField(); };
    up();
    if (!reach(isQuiet, [this] { stepTowardField(); }))
        return stuck("get back to the field");

    const StatusManager& stm = *game().stm;
    const int nextId = stm.idCnt();
    const auto makeRoom = [&] {
        collectPanda();
        host().passTime(second); // Waiting for the slowest forest frame by frame would be dull.
    };
    // Compared for difference, not for size, because the counter starts again after its highest
    // id.
    if (!reach([&] { return stm.idCnt() != nextId; }, onField(makeRoom)))
        return stuck("see a new panda");

    const int collected = stm.totalCharaNum();
    const double coins = stm.money();
    if (!reach([&] { return stm.totalCharaNum() > collected && stm.money() > coins; },
               onField([this] { collectPanda(); })))
        return stuck("earn a coin");

    if (!reach([&] { return gameScene() && gameScene()->dialogs.isMenuActive(); },
               onField([this] { pressBox(); })))
        return stuck("open the menu");
    if (!reach(isQuiet, [this] { stepTowardField(); }))
        return stuck("close the menu");
    return testing::AssertionSuccess();
}

bool RandomPlayer::reach(const std::function<bool()>& goal, const std::function<void()>& step)
{
    // The limit is in frames played, so time that goes by through passTime is not counted. After
    // each step four frames run before the goal is tested again.
    for (const int limit = framesPlayed + patienceFrames; !goal(); wait(4)) {
        if (framesPlayed > limit)
            return false;
        step();
    }
    return true;
}

bool RandomPlayer::isOnQuietField()
{
    const TitleScene* scene = gameScene();
    if (!scene || !scene->tutorial.hasEnded() || !dialogsUp(*scene).empty() ||
        scene->levelUp.isRunning() || isFeverRunning(scene->feverStat()))
        return false;
    const Hud& hud = scene->hud;
    // Nothing may cover the box, since canPlayOn goes on to press it.
    const Point box = scene->charaField2.mainPanda_mc.position();
    return hud.header._isActive() && hud.footer._isActive() && !hud.text_board._isActive() &&
           &stage().targetAt(box) == &scene->tapArea_mc;
}

void RandomPlayer::stepTowardField()
{
    // A video is not answered, only waited for.
    if (stage().findChild("ad_video"))
        return;
    std::vector<Target> ways = reachableControls();
    // Controls that would start something new are dropped, or the way back could lead further off.
    std::erase_if(ways, [](const Target& control) { return !leadsOn(*control.object); });
    if (!ways.empty())
        click(anyOf(ways).point);

    // Looked up after the click, which may have changed the scene.
    const TitleScene* scene = gameScene();
    if (!scene) {
        click(Rect{0, 0, Stage::size.width, Stage::size.height}.centre());
    } else if (!scene->tutorial.hasEnded() && dialogsUp(*scene).empty()) {
        // The tutorial may be waiting for either, so both are tried: the tap on koara_mc and the
        // collecting.
        click(centreOf(scene->charaField().koara_mc));
        collectPanda();
    }
}

/// Knocks one down, and picks one up and lets it go.
void RandomPlayer::collectPanda()
{
    // Each role is looked up just before its own click, because the first click may change what is
    // there.
    for (const char* role : {"PandaA", "PandaB"}) {
        if (const auto point = centreOfFirst(role))
            click(*point);
    }
}

/// Of those that no button covers.
std::optional<Point> RandomPlayer::centreOfFirst(std::string_view className)
{
    const TitleScene* scene = gameScene();
    if (!scene)
        return std::nullopt;
    for (const DisplayObject* object : visibleIn(*scene, className)) {
        const Point point = whole(centreOf(*object));
        if (&stage().targetAt(point) == &scene->tapArea_mc)
            return point;
    }
    return std::nullopt;
}

void RandomPlayer::pressBox()
{
    // Needs the game scene to be live. canPlayOn calls it through onField, which has made sure of
    // that.
    click(centreOf(gameScene()->charaField2.mainPanda_mc));
}

std::string RandomPlayer::whereabouts()
{
    std::string text = "scene '" + std::string(game().sceneController->getStartClass()) + '\'';
    if (const TitleScene* scene = gameScene()) {
        for (const PopUp* dialog : dialogsUp(*scene))
            text += ", " + dialog->name() + " in state " + std::to_string(dialog->stat());
        text += ", fever state " + std::to_string(static_cast<int>(scene->feverStat()));
        if (!scene->tutorial.hasEnded())
            text += ", tutorial page " + std::to_string(scene->tutorial.awaitedPage());
        text += scene->levelUp.isRunning() ? ", level-up" : "";
        text += scene->hud.header._isActive() ? "" : ", no header";
        text += scene->hud.footer._isActive() ? "" : ", no footer";
    }
    text += "; in reach:";
    for (const Target& control : reachableControls())
        text += ' ' + control.object->name();
    return text;
}

} // namespace lunvasso
