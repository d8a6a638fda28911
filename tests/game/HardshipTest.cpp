#include "game/RandomPlayer.h"
#include "host/storage/DiskFileSystem.h"
#include "state/StatusManager.h"
#include "state/store/Amf3.h"
#include "state/store/StoreAlert.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/VirtualDesktop.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

namespace fs = std::filesystem;

/// A disk that can run full or become read-only. Permissions would not do: they do not bind root.
class AilingDisk : public DiskFileSystem {
public:
    enum class Ailment { None, Full, ReadOnly };

    using DiskFileSystem::DiskFileSystem;

    void write(const std::string& name, std::string_view bytes) override
    {
        refuseIf(Ailment::ReadOnly);
        DiskFileSystem::write(name,
                              ailment == Ailment::Full ? bytes.substr(0, bytes.size() / 2) : bytes);
        refuseIf(Ailment::Full);
    }
    void rename(const std::string& from, const std::string& to) override
    {
        refuseIf(Ailment::ReadOnly);
        DiskFileSystem::rename(from, to);
    }
    void exchange(const std::string& from, const std::string& to) override
    {
        refuseIf(Ailment::ReadOnly);
        DiskFileSystem::exchange(from, to);
    }
    void remove(const std::string& name) override
    {
        refuseIf(Ailment::ReadOnly);
        DiskFileSystem::remove(name);
    }
    std::string read(const std::string& name) const override
    {
        if (name == unreadable)
            throw FileError(FileError::Kind::Io, "cannot read " + name);
        return DiskFileSystem::read(name);
    }

    Ailment ailment = Ailment::None;
    std::string unreadable;

private:
    void refuseIf(Ailment cause) const
    {
        if (ailment == cause)
            throw FileError(FileError::Kind::Io, "cannot write");
    }
};

/// The whole game on a machine that lets it down. The pandas collected tell a later save from an
/// earlier one.
class Hardship : public RandomPlayer {
protected:
    Hardship() { substitutes.files = disk; }

    int collected() { return game().stm->totalCharaNum(); }

    /// Kills the game, and answers what the next launch has.
    int collectedAfterRestart()
    {
        restart();
        EXPECT_TRUE(framesUntil([this] { return gameScene(); }));
        return collected();
    }

    /// Leaves an older game in the secondary copy and a newer one in the primary.
    std::pair<int, int> playSuspendPlayAndQuit()
    {
        begin(Progress::Middle, 1);
        EXPECT_TRUE(canPlayOn());
        const int older = collected();
        frames(1);
        host().away(second);
        EXPECT_TRUE(canPlayOn());
        const int newer = collected();
        host().quit();
        stop();
        return {older, newer};
    }

    int collectedInKeptCopy() const
    {
        const Value copy = amf3::decode(readFile(dataFolder / "kelmo_data_kept"));
        return valueOf(std::get<Value::Object>(copy.content()), "_totalCharaNum").toInt();
    }

    StoreAlert* alert() { return dynamic_cast<StoreAlert*>(game().children().back().get()); }

    const std::shared_ptr<AilingDisk> disk = std::make_shared<AilingDisk>(dataFolder.path());
};

TEST_F(Hardship, OnAFullOrReadOnlyDiskPlayGoesOnAndTheSaveStays)
{
    for (const auto ailment : {AilingDisk::Ailment::Full, AilingDisk::Ailment::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(ailment));
        const int saved = playSuspendPlayAndQuit().second;

        // From the middle of a run, and then from the start of one.
        ASSERT_EQ(collectedAfterRestart(), saved);
        disk->ailment = ailment;
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(canPlayOn());
            host().away(second);
            ASSERT_TRUE(canPlayOn());
            host().quit();
            ASSERT_EQ(collectedAfterRestart(), saved);
        }

        ASSERT_TRUE(canPlayOn());
        disk->ailment = AilingDisk::Ailment::None;
        ASSERT_TRUE(canPlayOn());
        frames(1);
        const int latest = collected();
        EXPECT_GE(collectedAfterRestart(), latest) << "saving goes on when the disk is well again";
    }
}

TEST_F(Hardship, AFirstLaunchThatCannotSaveSaysSoAndTheNextOnePlays)
{
    for (const auto ailment : {AilingDisk::Ailment::Full, AilingDisk::Ailment::ReadOnly}) {
        disk->ailment = ailment;
        reinstall();
        ASSERT_TRUE(framesUntil([this] { return gameScene(); }));
        EXPECT_TRUE(alert());

        disk->ailment = AilingDisk::Ailment::None;
        restart();
        EXPECT_TRUE(canPlayOn());
    }
}

TEST_F(Hardship, NoOneFileThatIsDamagedOrMissingCostsMoreThanItsOwnCopy)
{
    using Damage = void (*)(const fs::path&);
    const std::pair<std::string, Damage> damages[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"garbled",
         [](const fs::path& file) { writeFile(file, std::string(fs::file_size(file), '\xA5')); }},
    };
    const auto [older, newer] = playSuspendPlayAndQuit();
    const TemporaryFolder sound;
    fs::copy(dataFolder.path(), sound.path(), fs::copy_options::recursive);

    int fileCount = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sound.path())) {
        if (!entry.is_regular_file())
            continue;
        ++fileCount;
        const fs::path name = entry.path().lexically_relative(sound.path());
        for (const auto& [kind, damage] : damages) {
            SCOPED_TRACE(name.string() + ' ' + kind);
            stop();
            fs::remove_all(dataFolder.path());
            fs::copy(sound.path(), dataFolder.path(), fs::copy_options::recursive);
            damage(dataFolder.path() / name);

            const int found = collectedAfterRestart();
            if (name == "kelmo_data_master" && kind == "missing")
                EXPECT_EQ(collectedInKeptCopy(), newer) << "a new game begins beside the old one";
            else
                EXPECT_EQ(found, name == "kelmo_data_prim" ? older : newer);
            EXPECT_TRUE(canPlayOn());
            EXPECT_GT(valueOf(readStore(dataFolder.path()), "_totalCharaNum").toInt(), found);
        }
    }
    EXPECT_GE(fileCount, 6) << "two stores of three files";
}

TEST_F(Hardship, ASaveThatCannotBeReadForNowIsNotWrittenOver)
{
    const auto [older, newer] = playSuspendPlayAndQuit();
    disk->unreadable = "kelmo_data_prim";
    EXPECT_EQ(collectedAfterRestart(), older);
    EXPECT_TRUE(canPlayOn());
    EXPECT_EQ(collectedInKeptCopy(), newer);
}

TEST_F(Hardship, StartingAfreshOverLostSettingsDoesNotDestroyTheGame)
{
    const int saved = playSuspendPlayAndQuit().second;
    fs::remove(dataFolder / "lunvasso_prim");
    fs::remove(dataFolder / "local/lunvasso_seco.json");
    EXPECT_EQ(collectedAfterRestart(), saved);
    ASSERT_TRUE(alert());
    const DisplayObject& button = dynamic_cast<Clip&>(alert()->childAt(0)).child("dialog/init_btn");
    tap(button);
    tap(button);

    EXPECT_EQ(collectedAfterRestart(), 0);
    EXPECT_EQ(collectedInKeptCopy(), saved);
}

TEST_F(Hardship, PlayGoesOnWithoutAServerOrAds)
{
    options.settings["domain"] = LoopbackServer().host(); // Gone again, so its port is closed.
    options.settings["adsAvailable"] = false;
    begin(Progress::None, 1);
    EXPECT_TRUE(canPlayOn());
    for (int retry = 0; retry < 5; ++retry)
        host().passTime(30 * second);
    EXPECT_TRUE(canPlayOn());
}

TEST_F(Hardship, PandasComeAgainAfterTheClockWasSetBack)
{
    begin(Progress::Early, 1);
    ASSERT_TRUE(canPlayOn());
    host().shiftClock(-year / 2);
    frames(framesIn(2));
    EXPECT_TRUE(canPlayOn());

    stop();
    options.startClockMs -= year / 2;
    restart();
    EXPECT_TRUE(canPlayOn());
}

TEST(NoAudioDevice, TheGameInItsWindowPlaysAndSaves)
{
    const TemporaryFolder data;
    PreparedSave().writeTo(data.path());
    VirtualDesktop desktop;
    std::vector<std::string> environment = desktop.environment();
    environment.emplace_back("SDL_AUDIODRIVER=none-such");
    ChildProcess game({gameProgram(), "--data-dir", data.path()}, environment);
    desktop.findWindow();

    // The save is from long ago, so the forest fills as soon as the scene and its music start.
    const auto pandasHaveCome = [&] {
        return valueOf(readStore(data.path()), "_idCnt").toInt() > 0;
    };
    EXPECT_TRUE(eventually(pandasHaveCome, std::chrono::minutes(2)));
    desktop.closeWindow();
    EXPECT_EQ(game.finish(), 0) << game.errors();
}

} // namespace
} // namespace lunvasso
