/*
 * Starts the built game and drive tool as separate processes and checks their output, exit codes
 * and use of the data folder. Each command line points to a data folder inside a temporary one,
 * which does not exist at first, so a test can tell whether a program has touched it.
 */
#include "support/Eventually.h"
#include "support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <fstream>

namespace lunvasso {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Optional;

/// The programs as they are built, each in a process of its own.
struct ProgramTest : testing::Test {
    std::vector<std::string> command(const std::string& program) const
    {
        return {program, "--data-dir", data};
    }

    // A refusal is exit code 1, exactly one line of errors that contains the reason, and no
    // ordinary output.
    static void expectRefusal(ChildProcess process, const std::string& reason)
    {
        EXPECT_EQ(process.finish(), 1);
        EXPECT_THAT(process.errors(), AllOf(MatchesRegex("[^\n]+\n"), HasSubstr(reason)));
        EXPECT_EQ(process.output(), "");
    }

    // Has to stay before `data`, which is initialised from it.
    TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
};

TEST_F(ProgramTest, TheDriveToolAnswersEachCommandBeforeTheNextComes)
{
    ChildProcess drive(command(driveProgram()));
    drive.send("frames 2\n");
    EXPECT_EQ(drive.nextLine(), R"({"ok":true})");
    drive.send("tree\n");
    EXPECT_THAT(drive.nextLine(), Optional(HasSubstr(R"("class":"Main")")));
    // The first process is still running on the same data folder, so a second one has to be turned
    // away.
    expectRefusal(ChildProcess(command(driveProgram())), "in use");

    EXPECT_EQ(drive.finish(), 0) << drive.errors();
    EXPECT_EQ(drive.nextLine(), std::nullopt);
}

TEST_F(ProgramTest, TheDriveToolReadsAScript)
{
    auto withScript = command(driveProgram());
    withScript.push_back(folder / "script");
    // The script has not been written yet. The tool has to notice this before it creates its data
    // folder.
    expectRefusal(ChildProcess(withScript), "script");
    EXPECT_FALSE(std::filesystem::exists(data));

    // "quit" is itself answered, and the command after it is not, which makes two answers.
    std::ofstream(folder / "script") << "frames 1\nquit\nframes 1\n";
    ChildProcess drive(withScript);
    EXPECT_EQ(drive.finish(), 0) << drive.errors();
    EXPECT_EQ(drive.output(), "{\"ok\":true}\n{\"ok\":true}\n");
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoAndTouchesNothing)
{
    // A bare name removes the variable, so the game is tried both with no display named and with
    // one that cannot be opened.
    for (const char* display : {"DISPLAY", "DISPLAY=no display"})
        expectRefusal(
            ChildProcess(command(gameProgram()), {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}),
            "no display");
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(ProgramTest, TheGameShowsInAWindowAndClosesCleanly)
{
    VirtualDesktop desktop;
    ChildProcess game(command(gameProgram()), desktop.environment());
    desktop.findWindow();
    const Size size = desktop.windowSize();
    const Point middle{size.width / 2, size.height / 2};
    // The colours differ only once a picture is up, as an empty window would have the same colour
    // in both places.
    EXPECT_TRUE(eventually([&] { return desktop.colorAt(middle) != desktop.colorAt({1, 1}); }));
    expectRefusal(ChildProcess(command(gameProgram()), desktop.environment()), "in use");

    desktop.click(middle);
    desktop.closeWindow();
    EXPECT_EQ(game.finish(), 0) << game.errors();
    // The game has to leave something in its data folder by the time it ends.
    EXPECT_FALSE(std::filesystem::is_empty(data));
}

} // namespace
} // namespace lunvasso
