/*
 * Writes a prepared save to disk, starts the real game from it and drives it with taps and frames
 * up to the end of a battle. Both kinds of launch go through relaunch(), and the lookups work on
 * whichever scene the controller has started, so they need one to be running. An assertion that
 * fails in a void step returns from that step alone, and the caller has to notice it.
 */
#include "ending/EndingTest.h"

#include "runtime/display/TextField.h"
#include "shell/SceneController.h"

namespace lunvasso {

PreparedSave EndingTest::collection(int total, int last)
{
    PreparedSave save;
    // Species 0 takes the remainder and the loop adds an equal share to each: 29,999 over 27
    // species makes 1,111 apiece and 2 more for species 0.
    save.greenLv(9).meet(0, last).collect(0, total % (last + 1));
    for (int charaType = 0; charaType <= last; ++charaType)
        save.collect(charaType, total / (last + 1));
    save.game.endKakuninFlg = save.game.ankePopCheckFlg = save.game.reviewFlg = true;
    return save;
}

void EndingTest::relaunch(const PreparedSave& save)
{
    stop();
    // Written between stop and restart, so that the new game starts from this save.
    save.writeTo(dataFolder.path());
    restart();
}

void EndingTest::launch(const PreparedSave& save)
{
    relaunch(save);
    ASSERT_TRUE(reaches(SceneClass::title));
}

void EndingTest::launchInto(std::string_view sceneClass, const PreparedSave& save)
{
    relaunch(save);
    game().child("splash").removeFromParent();
    game().sceneController->toScene(sceneClass);
    ASSERT_TRUE(reaches(sceneClass));
}

bool EndingTest::reaches(std::string_view sceneClass)
{
    return framesUntil([&] { return game().sceneController->getStartClass() == sceneClass; }, 200);
}

Clip& EndingTest::scene()
{
    if (Clip* started = game().sceneController->getStartScene())
        return *started;
    throw std::logic_error("no scene has started");
}

std::string EndingTest::textOf(std::string_view path)
{
    return scene().child<TextField>(path).text();
}

std::vector<Clip*> EndingTest::all(std::string_view className)
{
    std::vector<Clip*> found;
    for (const auto& child : scene().children()) {
        if (child->className() == className)
            found.push_back(dynamic_cast<Clip*>(child.get()));
    }
    return found;
}

int EndingTest::framesTo(const std::function<bool()>& condition)
{
    // The condition is tested before each run of frames, so 0 means that it held already.
    for (int count = 0; count < 1000; ++count) {
        if (condition())
            return count;
        frames();
    }
    return -1;
}

int EndingTest::framesTo(EndingScene::SceneStat stat)
{
    return framesTo([&] { return ending().sceneStat() == stat; });
}

int EndingTest::framesTo(Battle::GameStat stat)
{
    return framesTo([&] { return ending().gameStat() == stat; });
}

void EndingTest::readIntroduction()
{
    ASSERT_TRUE(framesUntil([&] { return !clip("koaranomori_mc").isPlaying(); }));
    tap(anywhere);
    // Above 0 rules out both -1 and a state that was there right after the tap.
    ASSERT_GT(framesTo(EndingScene::SCENE_STAT_START), 0);
}

void EndingTest::sendSpecies()
{
    tap(clip("tap_btn"));
    ASSERT_EQ(ending().gameStat(), Battle::GAME_STAT_TOUJOU);
    ASSERT_TRUE(framesUntil([&] {
        return ending().gameStat() == Battle::GAME_STAT_NONE ||
               ending().sceneStat() != EndingScene::SCENE_STAT_GAME;
    }));
}

int EndingTest::fight()
{
    int sent = 0;
    // Without the failure check, a turn that cannot be played would be repeated for as long as the
    // scene stays in its GAME state.
    for (; ending().sceneStat() == EndingScene::SCENE_STAT_GAME && !HasFatalFailure(); ++sent)
        sendSpecies();
    return sent;
}

} // namespace lunvasso
