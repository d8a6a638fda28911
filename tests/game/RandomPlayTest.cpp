/*
 * Runs sessions of random play from four stages of progress and checks now and then that the game
 * can still be played. Each session begins from a new save, then mixes random actions with
 * drawing, restarts and checks until its frames are used up or something fails. The seed is put
 * into the failure trace and can be set from the environment, so a failing session can be started
 * again by itself.
 */
#include "game/RandomPlayer.h"
#include "state/StatusManager.h"

#include <gmock/gmock.h>

#include <iostream>

namespace lunvasso {
namespace {

/// Sessions of random play, each from a save of its own, with a seed of its own.
class RandomPlay : public RandomPlayer {
protected:
    static constexpr int sessionFrames = 5000;

    void playSessions(Progress progress)
    {
        // With the usual settings one session is enough. A setting of 12,000 frames would take up
        // to three, with seeds 1, 2 and 3.
        const int frameCount = soakSetting("LUNVASSO_SOAK_FRAMES", sessionFrames);
        int seed = soakSetting("LUNVASSO_SOAK_SEED", 1);
        for (; framesPlayed < frameCount && !HasFailure(); ++seed) {
            SCOPED_TRACE("LUNVASSO_SOAK_SEED=" + std::to_string(seed));
            EXPECT_NO_THROW(playSession(progress, seed));
        }
        // The loop has already moved on to the next seed, hence seed - 1.
        std::cout << framesPlayed << " frames, " << drawings_ << " drawn, " << restarts_
                  << " restarts, " << checks_ << " checks, up to seed " << seed - 1
                  << "; frames of";
        for (const auto& [sight, count] : sights)
            std::cout << ' ' << sight << ':' << count;
        std::cout << '\n';
    }

private:
    void playSession(Progress progress, int seed)
    {
        // Restarts change the screen, the device and the settings, so each session begins with
        // fresh options.
        stop();
        options = {.dataDir = dataFolder.path()};
        begin(progress, seed);
        for (const int end = framesPlayed + sessionFrames; framesPlayed < end && !HasFailure();) {
            actAtRandom();
            if (oneIn(50)) {
                host().draw();
                ++drawings_;
            }
            if (oneIn(400))
                restartSomehow();
            else if (oneIn(250))
                check();
        }
        // Trouble may have come after the last random check, so a session without a failure ends
        // with one more.
        if (!HasFailure())
            check();
    }

    void check()
    {
        ++checks_;
        ASSERT_TRUE(canPlayOn());
        // The scene controller only logs what a scene throws at a suspend or a resume.
        ASSERT_THAT(host().takeConsoleLines(),
                    testing::Each(testing::Not(testing::StartsWith("scene error"))));
    }

    /// By the window's button, the Back key or a kill, and perhaps on another device.
    void restartSomehow()
    {
        ++restarts_;
        const auto achievements = [this] {
            const StatusManager& stm = *game().stm;
            return std::tuple(stm.greenLv(), stm.totalCharaNum(), stm.money());
        };
        const bool orderly = !oneIn(3);
        // Achievements are compared only after an orderly end in the game scene, with tutoStat no
        // longer 0. A kill may lose the newest of them.
        const bool keeps = orderly && gameScene() && game().stm->tutoStat() != 0;
        const auto before = achievements();
        if (orderly)
            oneIn(2) ? host().quit() : host().back();

        options.screen =
            anyOf(std::array<Size, 4>{{{640, 1120}, {320, 560}, {768, 1024}, {375, 812}}});
        options.device = anyOf(std::array{DeviceKind::ThisMachine, DeviceKind::Ios,
                                          DeviceKind::Android, DeviceKind::Windows});
        options.settings["adsAvailable"] = !oneIn(5);
        restart();
        if (keeps) {
            ASSERT_TRUE(framesUntil([this] { return gameScene(); }));
            ASSERT_EQ(achievements(), before);
        }
    }

    int drawings_ = 0;
    int restarts_ = 0;
    int checks_ = 0;
};

TEST_F(RandomPlay, FromTheFirstLaunch)
{
    playSessions(Progress::None);
}

TEST_F(RandomPlay, FromAnEarlySave)
{
    playSessions(Progress::Early);
}

TEST_F(RandomPlay, FromAMiddleSave)
{
    playSessions(Progress::Middle);
}

TEST_F(RandomPlay, FromALateSave)
{
    playSessions(Progress::Late);
}

} // namespace
} // namespace lunvasso
