/*
 * Runs the command line as a program would, with its output and errors caught in strings, and
 * checks the exit status, the messages and the machine that results. Accepted arguments start a
 * headless host, which a test can inspect while it lives. Refused ones must end with one line of
 * complaint, and neither they nor the requests for help and version may create the data folder.
 */
#include "host/CommandLine.h"
#include "host/headless/HeadlessHost.h"
#include "host/storage/DiskFileSystem.h"
#include "host/storage/TemporaryFolder.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Device.h"
#include "runtime/machine/RandomSource.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lunvasso {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// The whole text has to match, so a second line break anywhere fails it.
const auto isOneLine = MatchesRegex("lunvasso[^\n]+\n");

struct CommandLineTest : testing::Test {
    /// Starts a host by these arguments and lets `inspect` look at the machine.
    int run(
        Program program, std::vector<const char*> arguments,
        const std::function<void()>& inspect = [] {})
    {
        // Emptied first because a test may run several times and judges each run by its own
        // messages.
        output.str("");
        errors.str("");
        // The first argument stands for the program's name. The data folder goes ahead of the
        // test's own arguments, so an option without its value can still come last.
        arguments.insert(arguments.begin(), {"program", "--data-dir", data.c_str()});
        return runProgram(program, static_cast<int>(arguments.size()), arguments.data(), output,
                          errors, [&](const Invocation& invocation) {
                              // The host lives until this callback returns, so the machine may be
                              // looked at only from within `inspect`.
                              const HeadlessHost host(invocation.options);
                              inspect();
                              return started;
                          });
    }

    // Differs from the statuses 0, 1 and 2 expected elsewhere, so it proves that the callback was
    // reached.
    static constexpr int started = 42;
    TemporaryFolder folder;
    // Only named here, not created: its existence later shows that something was started. The
    // folder must be declared before it.
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path config = folder / "config.json";
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, OptionsReachTheMachine)
{
    writeFile(config, R"({"domain": "127.0.0.1:8080", "remote": {"count": "3"}})");
    const auto inspect = [] {
        EXPECT_EQ(machine().device.info().screen, (Size{1080, 1920}));
        // This option is joined to its value by an equals sign and the others are followed by
        // theirs, so both forms are covered.
        EXPECT_THAT(machine().device.info().manufacturer, HasSubstr("iOS"));
        EXPECT_EQ(machine().clock.wallMs(), 1'800'000'000'123);
        EXPECT_EQ(machine().settings.text("domain"), "127.0.0.1:8080");
        EXPECT_EQ(valueOf(machine().settings.object("remote"), "count").toInt(), 3);
        // The configuration does not mention this name: a file that sets some values must leave
        // the others in place.
        EXPECT_EQ(machine().settings.text("appName"), "Lunvasso");
    };
    EXPECT_EQ(run(Program::Drive,
                  {"--screen", "1080x1920", "--device=ios", "--clock", "1800000000123", "--config",
                   config.c_str()},
                  inspect),
              started);
}

TEST_F(CommandLineTest, TheSeedDecidesTheRandomNumbers)
{
    std::vector<double> firsts;
    for (const char* seed : {"7", "8", "7"})
        run(Program::Drive, {"--seed", seed}, [&] { firsts.push_back(machine().random.next()); });
    // A run that never reached the callback adds no number, so the count is checked before the
    // elements are used.
    ASSERT_EQ(firsts.size(), 3U);
    EXPECT_NE(firsts[0], firsts[1]);
    EXPECT_EQ(firsts[0], firsts[2]);
}

TEST_F(CommandLineTest, HelpAndVersionStartNothing)
{
    EXPECT_EQ(run(Program::Game, {"--help"}), 0);
    // The seed is an option of the other program, and the help must not offer it here.
    EXPECT_THAT(output.str(), AllOf(HasSubstr("--screen"), Not(HasSubstr("--seed"))));
    EXPECT_EQ(run(Program::Drive, {"--version"}), 0);
    EXPECT_THAT(output.str(), MatchesRegex("Lunvasso [0-9.]+\n"));
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(CommandLineTest, ABadOptionIsNamedInOneLine)
{
    // Among the values are one missing, one with a part too many, one zero, one too large for 32
    // bits, and one with a line break that must not split the message.
    const std::pair<Program, std::vector<const char*>> cases[] = {
        {Program::Game, {"--colour"}},
        {Program::Game, {"--draw"}},
        {Program::Game, {"stray"}},
        {Program::Game, {"--screen"}},
        {Program::Game, {"--screen", "640"}},
        {Program::Game, {"--screen", "0x1120"}},
        {Program::Game, {"--screen", "640x1120x2"}},
        {Program::Game, {"--screen", "640x99999999999"}},
        {Program::Game, {"--device", "toaster\noven"}},
        {Program::Drive, {"--seed", "-1"}},
        {Program::Drive, {"--clock", "noon"}}};
    for (const auto& [program, arguments] : cases) {
        EXPECT_EQ(run(program, arguments), 2) << arguments.back();
        // The first argument is the option itself, or the stray word, and the message has to name
        // it whatever was wrong with its value.
        EXPECT_THAT(errors.str(), AllOf(isOneLine, HasSubstr(arguments.front())));
        EXPECT_EQ(output.str(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(CommandLineTest, UnreadableSettingsAreNamedButNotQuoted)
{
    // Nothing has written the file yet, so this is the case of a missing one. Settings that cannot
    // be used end with 1, a bad option with 2.
    EXPECT_EQ(run(Program::Game, {"--config", config.c_str()}), 1);
    EXPECT_THAT(errors.str(), AllOf(isOneLine, HasSubstr(config)));

    const std::pair<const char*, const char*> cases[] = {{"{\n\"key\": \"hush\n}", "config.json:2"},
                                                         {"", "config.json:1"},
                                                         {R"(["hush"])", "not a JSON object"},
                                                         {R"({"domain": ["hush"]})", "domain"}};
    for (const auto& [text, complaint] : cases) {
        writeFile(config, text);
        EXPECT_EQ(run(Program::Game, {"--config", config.c_str()}), 1);
        // The word stands for a value that the user may want kept out of messages: the place or
        // the key is told, never the content.
        EXPECT_THAT(errors.str(), AllOf(isOneLine, HasSubstr(complaint), Not(HasSubstr("hush"))));
    }
    EXPECT_FALSE(std::filesystem::exists(data));
}

} // namespace
} // namespace lunvasso
