#include "game/RandomPlayer.h"
#include "state/StatusManager.h"
#include "state/store/MyFileObject.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include <csignal>
#include <iostream>

namespace lunvasso {
namespace {

namespace fs = std::filesystem;

/// A stretch of random play is recorded here, with the game as it stands at every step. Then
/// lunvasso-drive plays the same, and is killed on the way.
class Kills : public RandomPlayer {
protected:
    static constexpr int recordedFrames = 1000;
    static constexpr int killsPerRecording = 10;

    struct Step {
        std::string command;
        /// As a frame's handlers began, and when the step was done.
        std::vector<Value::Object> games;
    };

    void record(Progress progress, int seed)
    {
        stop();
        options.startClockMs = HostOptions().startClockMs;
        begin(progress, seed);
        fs::remove_all(startingSave_.path());
        fs::copy(dataFolder.path(), startingSave_.path(), fs::copy_options::recursive);

        steps_ = {{"", {heldGame()}}};
        std::vector<Value::Object> games;
        const Subscription frameBegins = runtime().everyFrame.subscribe(
            [&] { games.push_back(heldGame()); }, std::numeric_limits<int>::max());
        afterCommand = [&](const std::string& command) {
            games.push_back(heldGame());
            steps_.push_back({command, std::exchange(games, {})});
        };
        for (const int end = framesPlayed + recordedFrames; framesPlayed < end;)
            actAtRandom();
        afterCommand = nullptr;
    }

    /// Answers how many steps the process had finished.
    int playAndKill()
    {
        stop();
        fs::remove_all(dataFolder.path());
        fs::copy(startingSave_.path(), dataFolder.path(), fs::copy_options::recursive);
        ChildProcess drive({driveProgram(), "--data-dir", dataFolder.path(), "--seed",
                            std::to_string(options.seed)});
        std::string script;
        for (const Step& step : steps_)
            script += step.command + '\n';
        drive.send(script);

        // The process runs on while we look, so the signal finds it anywhere in a later step.
        const auto answers = [&] {
            return static_cast<int>(std::ranges::count(drive.output(), '\n'));
        };
        const int soonest = between(1, static_cast<int>(steps_.size()) * 4 / 5);
        EXPECT_TRUE(eventually([&] { return answers() >= soonest; }, std::chrono::minutes(2)));
        drive.signal(SIGKILL);
        EXPECT_EQ(drive.finish(), 128 + SIGKILL) << drive.errors();
        EXPECT_EQ(drive.output().find("error"), std::string::npos);
        return answers();
    }

    /// Whether a launch finds a game that stood at some time from the end of the frame before the
    /// last finished one to the end of the step under way.
    bool restartFindsRecentGame(int finished)
    {
        restart();
        const Value::Object found = heldGame();
        const bool opened = MyFileObject::getLocal(StatusManager::SO_NAME).flush();
        skipScenes();
        const auto gameIn = [&](const Value::Object& data) {
            return GameState::readFrom(data, *game().pro, options.startClockMs);
        };

        int framesBack = 0;
        for (int index = std::min<int>(finished + 1, steps_.size() - 1); index >= 0; --index) {
            const Step& step = steps_[index];
            framesBack += index <= finished && step.command == "frames 1";
            const bool earliest = framesBack == 2;
            for (std::size_t i = earliest ? step.games.size() - 1 : 0; i < step.games.size(); ++i) {
                if (gameIn(step.games[i]) == gameIn(found))
                    return opened;
            }
            if (earliest)
                break;
        }
        return false;
    }

    int stepCount() const { return static_cast<int>(steps_.size()) - 1; }

private:
    static Value::Object heldGame() { return MyFileObject::getLocal(StatusManager::SO_NAME).data; }

    TemporaryFolder startingSave_;
    std::vector<Step> steps_; ///< The first is the launch.
};

TEST_F(Kills, EveryRestartFindsTheGameOfTheLastFrameOrTheOneBefore)
{
    constexpr std::array saves{Progress::Late, Progress::Middle, Progress::Early};
    const int killCount = soakSetting("LUNVASSO_SOAK_KILLS", killsPerRecording);
    int seed = soakSetting("LUNVASSO_SOAK_SEED", 1) - 1;
    int inPlay = 0;
    for (int kill = 0; kill < killCount; ++kill) {
        if (kill % killsPerRecording == 0) {
            ++seed;
            record(saves.at(seed % saves.size()), seed);
        }
        const int finished = playAndKill();
        inPlay += finished < stepCount();
        ASSERT_TRUE(restartFindsRecentGame(finished))
            << "LUNVASSO_SOAK_SEED=" << seed << ", after " << finished << " steps";
    }
    std::cout << killCount << " kills, " << inPlay << " before the play was over\n";
}

} // namespace
} // namespace lunvasso
