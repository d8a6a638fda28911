#include "game/RandomPlayer.h"
#include "shell/SceneController.h"

#include <iostream>

#include <malloc.h>

/// Null unless a sanitizer has taken the heap over.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace lunvasso {
namespace {

std::ptrdiff_t bytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes
                                           ? __sanitizer_get_current_allocated_bytes()
                                           : heap.uordblks + heap.hblkhd);
}

class Memory : public RandomPlayer {
protected:
    /// Rounds of four switches, one of them after a long absence. Answers the bytes then in use.
    std::ptrdiff_t switchScenes(int count)
    {
        for (int done = 0; done < count; done += 4) {
            for (const auto sceneClass :
                 {SceneClass::movie, SceneClass::ending, SceneClass::title}) {
                game().sceneController->toScene(sceneClass);
                visit(sceneClass);
            }
            host().away(3600 * second);
            visit(SceneClass::title);
        }
        host().takeSounds();
        host().takeConsoleLines();
        return bytesInUse();
    }

private:
    void visit(std::string_view sceneClass)
    {
        ASSERT_TRUE(
            framesUntil([&] { return game().sceneController->getStartClass() == sceneClass; }));
        frames(10);
        tap(Point{320, 400});
    }
};

TEST_F(Memory, StaysFlatOverTwoHundredSceneSwitches)
{
    constexpr int switches = 200;
    // A scene takes megabytes; what happens to be on the field makes a few kilobytes of difference.
    constexpr std::ptrdiff_t noise = 100'000;

    begin(Progress::Late, 1);
    ASSERT_TRUE(canPlayOn());
    // Drawings are read on first use, and it takes a while until each species has shown each pose.
    const std::ptrdiff_t before = switchScenes(switches);
    const std::ptrdiff_t after = switchScenes(soakSetting("LUNVASSO_SOAK_SWITCHES", switches));
    std::cout << before << " bytes in use before, " << after << " after\n";
    EXPECT_GT(before, 10 * noise) << "the heap is not being measured";
    EXPECT_LT(after - before, noise);
    EXPECT_TRUE(canPlayOn());
}

} // namespace
} // namespace lunvasso
