#pragma once

#include "dialogs/MockDialogHost.h"
#include "runtime/display/TextField.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "support/GameTest.h"

namespace lunvasso {

/// The real game with a new save and a mock in the place of its scene. Dialogs that are added are
/// stepped on every frame, as the scene would.
class DialogTest : public GameTest {
protected:
    DialogTest() { skipScenes(); }

    void restart() override
    {
        steps_.clear();
        GameTest::restart();
        skipScenes();
    }

    template <class Dialog, class... Args>
    Dialog& add(Args... args)
    {
        auto dialog = std::make_shared<Dialog>(game(), scene, args...);
        dialog->_init();
        Dialog& added = game().addChild(dialog);
        steps_.push_back(runtime().everyFrame.subscribe([&added] { added.play_loop(); }));
        return added;
    }

    /// Opens the dialog and waits until its buttons act.
    void open(PopUp& dialog)
    {
        dialog._open();
        ASSERT_TRUE(framesUntil([&] { return dialog.stat() == PopUp::STAT_OPENED; }));
    }

    static std::string textOf(const Container& clip, std::string_view path)
    {
        return clip.child<TextField>(path).text();
    }

    Pro& pro() { return *game().pro; }
    StatusManager& stm() { return *game().stm; }

    testing::NiceMock<MockDialogHost> scene;

private:
    std::vector<Subscription> steps_;
};

} // namespace lunvasso
