/*
 * Starts the real game on a prepared save and brings it to the point where a test can take over.
 * play() writes the save and calls resume(), which restarts, waits for the scene, lets the title
 * close and waits for the bars. The remaining helpers look things up in the live scene or wait for
 * a dialog before tapping it. The waiting helpers return nothing because the ASSERT macros require
 * a void function.
 */
#include "scene/SceneTest.h"

#include "runtime/machine/Clock.h"
#include "shell/SceneController.h"

namespace lunvasso {

PreparedSave SceneTest::quietSave()
{
    PreparedSave save(machine().clock.wallMs());
    save.game.ankePopCheckFlg = save.game.reviewFlg = save.game.endKakuninFlg = true;
    return save.money(0);
}

void SceneTest::play(const PreparedSave& save)
{
    // The order matters: the old game is stopped before its save is replaced, and the new one
    // starts after the file is written.
    stop();
    save.writeTo(dataFolder.path());
    resume();
}

void SceneTest::resume()
{
    restart();
    awaitScene();
    passTitle();
    ASSERT_TRUE(framesUntil([&] { return hud().header._isActive() && hud().footer._isActive(); }));
    frames(10);
    // Throws away the sounds of the launch, so that timesHeard() counts from here.
    host().takeSounds();
}

void SceneTest::awaitScene()
{
    ASSERT_TRUE(
        framesUntil([&] { return game().sceneController->getStartClass() == SceneClass::title; }));
}

void SceneTest::passTitle()
{
    ASSERT_TRUE(framesUntil([&] { return dialog("TitlePop").stat() == PopUp::STAT_CLOSED; }));
}

TitleScene& SceneTest::scene()
{
    // Looked up anew on each call, because a restart puts another scene in place; the cast also
    // gives null when there is no scene.
    auto* live = dynamic_cast<TitleScene*>(game().sceneController->getStartScene());
    if (!live)
        throw std::logic_error("the game scene is not running");
    return *live;
}

int SceneTest::countOf(CharaStat stat)
{
    return static_cast<int>(game().cdm->getIDVectorStat(stat).size());
}

std::vector<DisplayObject*> SceneTest::shown(std::string_view className)
{
    return visibleIn(scene(), className);
}

std::string SceneTest::textOf(const Container& holder, std::string_view path)
{
    return holder.child<TextField>(path).text();
}

std::vector<std::string> SceneTest::activeDialogs()
{
    std::vector<std::string> names;
    for (const auto& child : scene().children()) {
        if (const auto* popup = dynamic_cast<const PopUp*>(child.get());
            popup && popup->_isActive())
            names.push_back(popup->name());
    }
    return names;
}

void SceneTest::answer(std::string_view dialogName, std::string_view button)
{
    PopUp& popup = dialog(dialogName);
    ASSERT_TRUE(framesUntil([&] {
        return popup.stat() == PopUp::STAT_OPENED && popup.child(button).isShown();
    })) << dialogName;
    tap(popup.child(button));
}

void SceneTest::dismissBoard()
{
    TextBoard& board = hud().text_board;
    ASSERT_TRUE(framesUntil([&] { return board._isComplete(); }));
    tap(board);
}

int SceneTest::timesHeard(std::string_view name)
{
    // Takes the whole list, so asking for a second name straight afterwards finds nothing of what
    // was heard before.
    return static_cast<int>(std::ranges::count(host().takeSounds(), name));
}

} // namespace lunvasso
