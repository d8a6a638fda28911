/*
 * Runs the whole game while its disk, its files, its network, its clock or its sound device fails,
 * and checks that play goes on and progress survives. The disk is replaced by one that fails on
 * demand, and a test switches the failure on or off while the game runs. Most checks compare the
 * number of pandas collected before a kill or an exit with the number that the next launch finds.
 * The parameterised part saves a sound folder once, then restores it, damages one file and plays
 * again for each kind of damage. The last test starts the real program in a window instead.
 */
#include "game/RandomPlayer.h"
#include "host/storage/DiskFileSystem.h"
#include "host/storage/JsonStores.h"
#include "state/StatusManager.h"
#include "state/store/Amf3.h"
#include "state/store/StoreAlert.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace lunvasso {
namespace {

namespace fs = std::filesystem;

/// A disk that can run full or become read-only, or refuse to read or write one file. Permissions
/// would not do: they do not bind root.
class AilingDisk : public DiskFileSystem {
public:
    enum class Ailment { None, Full, ReadOnly };

    using DiskFileSystem::DiskFileSystem;

    // A read-only disk refuses before anything is written. A full one first writes half and then
    // throws, so 100 bytes leave a file of 50 behind, as a disk that runs out midway does.
    void write(const std::string& name, std::string_view bytes) override
    {
        refuseIf(Ailment::ReadOnly, name);
        DiskFileSystem::write(name,
                              ailment == Ailment::Full ? bytes.substr(0, bytes.size() / 2) : bytes);
        refuseIf(Ailment::Full, name);
    }
    void rename(const std::string& from, const std::string& to) override
    {
        // The target is what gets checked, so a draft cannot replace a file that is unwritable. A
        // full disk still allows renaming, which needs no room for the contents.
        refuseIf(Ailment::ReadOnly, to);
        DiskFileSystem::rename(from, to);
    }
    void exchange(const std::string& from, const std::string& to) override
    {
        refuseIf(Ailment::ReadOnly, to);
        DiskFileSystem::exchange(from, to);
    }
    void remove(const std::string& name) override
    {
        refuseIf(Ailment::ReadOnly, name);
        DiskFileSystem::remove(name);
    }
    std::string read(const std::string& name) const override
    {
        // Only this exact name is refused; the draft beside it can still be read.
        if (name == unreadable)
            throw FileError(FileError::Kind::Io, "cannot read " + name);
        return DiskFileSystem::read(name);
    }

    Ailment ailment = Ailment::None;
    std::string unreadable;
    /// Neither it nor the draft beside it can be written.
    std::string unwritable;

private:
    void refuseIf(Ailment cause, const std::string& name) const
    {
        // The unwritable file is refused whatever the cause asked about, so write stops at its
        // first check and leaves that file untouched. An empty name means that no file is refused.
        if (ailment == cause ||
            (!unwritable.empty() && (name == unwritable || name == draftOf(unwritable))))
            throw FileError(FileError::Kind::Io, "cannot write " + name);
    }
};

/// The whole game on a machine that lets it down. The pandas collected tell a later save from an
/// earlier one.
class Hardship : public RandomPlayer {
protected:
    // Members are initialised before this body runs, so the disk exists by now. The game and the
    // test share it, which lets a test change its ailment in the middle of a run.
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
        // Each count is read after play and before the suspend or the exit that follows, so the
        // second one is what a later launch has to find.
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

    // Looks only at the last child, so the answer is null if anything else was added after the
    // alert.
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
        // The game may run on, but nothing of it may reach the saved copies: each restart has to
        // find exactly the old count, neither less nor more.
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(canPlayOn());
            host().away(second);
            ASSERT_TRUE(canPlayOn());
            host().quit();
            ASSERT_EQ(collectedAfterRestart(), saved);
        }

        ASSERT_TRUE(canPlayOn());
        // The disk recovers without a restart, so the running game has to take up saving by
        // itself. No exit follows; what the frames have saved must be enough.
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
        // Set before the reinstall, so that the first launch already meets the ailing disk and has
        // no earlier save to fall back on.
        disk->ailment = ailment;
        reinstall();
        ASSERT_TRUE(framesUntil([this] { return gameScene(); }));
        EXPECT_TRUE(alert());

        disk->ailment = AilingDisk::Ailment::None;
        restart();
        EXPECT_TRUE(canPlayOn());
    }
}

/// One file of one store, and each thing that can go wrong with it alone: start on a game well
/// under way, play, suspend, play, quit and start again.
class OneFault : public Hardship,
                 public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    static constexpr std::array stores{"kelmo_data", "lunvasso"};

    const std::string store = std::get<0>(GetParam());
    const std::string kind = std::get<1>(GetParam());
    const bool isGame = store == "kelmo_data";

    // The secondary alone is JSON and lies in a folder of its own: "lunvasso" gives
    // "local/lunvasso_seco.json". A kind not listed here is taken as "kept".
    static std::string fileOf(const std::string& name, const std::string& kind)
    {
        if (kind == "master")
            return name + "_master";
        if (kind == "primary")
            return name + "_prim";
        if (kind == "draft")
            return name + "_prim.tmp";
        if (kind == "secondary")
            return "local/" + name + "_seco.json";
        return name + "_kept";
    }
    std::string file() const { return fileOf(store, kind); }

    /// Two runs with a suspend each, a switch turned off, and a copy kept aside, as an earlier
    /// restart of the tutorial leaves one: every file of both stores is there.
    void prepare()
    {
        begin(Progress::Middle, 1);
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(canPlayOn());
            // The switch is the trace by which the test later tells kept settings from fresh ones.
            game().seNGFlg = true;
            game().soSaveFlg = true;
            frames(24);
            host().away(second);
            ASSERT_TRUE(canPlayOn());
            host().quit();
            restart();
        }
        // The game has to be stopped before its files are copied, or it could change them halfway
        // through.
        stop();
        for (const std::string name : stores) {
            fs::copy_file(dataFolder / (name + "_prim.tmp"), dataFolder / (name + "_kept"));
            for (const char* each : {"master", "primary", "draft", "secondary", "kept"})
                ASSERT_TRUE(fs::is_regular_file(dataFolder / fileOf(name, each))) << name << each;
        }
        fs::copy(dataFolder.path(), sound_.path(), fs::copy_options::recursive);
    }

    /// The save counters of the primary and the secondary of each store.
    std::map<std::string, int> counters() const
    {
        // Reads past the ailing disk, so refusals meant for the game do not touch this. The right
        // side of an assignment is evaluated first, so a copy that cannot be read throws before
        // its entry is made and is absent from the map instead of standing at 0.
        std::map<std::string, int> found;
        DiskFileSystem files(dataFolder.path());
        for (const std::string name : stores) {
            try {
                found[name + " primary"] =
                    valueOf(readStore(dataFolder.path(), name), "savelastIterator").toInt();
            } catch (const std::exception&) {
            }
            try {
                found[name + " secondary"] =
                    valueOf(JsonStores(files).open(name + "_seco").data, "savelastIterator")
                        .toInt();
            } catch (const FileError&) {
            }
        }
        return found;
    }

    /// The byte that stands for one part of a copy: of a key name, of a value, of the counter, or
    /// of the mark that says it holds something.
    std::size_t placeOf(const std::string& bytes, const std::string& part) const
    {
        const std::map<std::string, std::string> keys{{"key name", isGame ? "_money" : "seNg"},
                                                      {"value", isGame ? "_sasaNum" : "seNg"},
                                                      {"counter", "savelastIterator"},
                                                      {"mark", isGame ? "initFlg" : "ini"}};
        const std::string& key = keys.at(part);
        const bool json = kind == "secondary";
        // AMF3 writes a string's length doubled plus one before its characters, so "_money" with 6
        // characters is looked up as a byte 13 and then the name. This finds a name where it is
        // spelled out, not where it is a reference to an earlier one.
        const std::string written = json ? '"' + key + "\":" : char(key.size() * 2 + 1) + key;
        const std::size_t at = bytes.find(written);
        EXPECT_NE(at, std::string::npos) << part << " in " << file();
        // In JSON this passes the quote and one character and lands on the "m" of "_money"; in
        // AMF3 it passes the length byte and lands on the underscore.
        if (part == "key name")
            return at + (json ? 2 : 1);
        // In AMF3 the value's first byte follows its type; a number or a truth has its own.
        const std::size_t value = at + written.size();
        // An AMF3 truth has no byte after its type: 2 is false and 3 is true. The game's mark is
        // therefore the type byte itself, and flipping its lowest bit turns 3 into 2.
        return json || (part == "mark" && isGame) ? value : value + 1;
    }

    void damage(const std::string& how)
    {
        const fs::path path = dataFolder / file();
        if (how == "missing") {
            fs::remove(path);
        } else if (how == "empty" || how == "cut short") {
            fs::resize_file(path, how == "empty" ? 0 : fs::file_size(path) / 2);
        } else if (how == "not a plain file") {
            fs::remove(path);
            // Opening a pipe for reading waits until somebody writes to it, so a launch that
            // simply opened this file would hang.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (how == "unreadable") {
            disk->unreadable = file();
        } else if (how == "unwritable") {
            // The disk refuses a file together with its draft, so naming the primary covers both.
            // Naming the draft itself would leave the primary writable.
            disk->unwritable = kind == "draft" ? store + "_prim" : file();
        } else if (how == "linked out" || how == "hard-linked out") {
            // The contents move outside and a link takes their place. The game can still read a
            // sound copy, but writing through the link would change the outside file, which the
            // test compares afterwards.
            fs::copy_file(path, outside_ / "copy");
            fs::remove(path);
            if (how == "linked out")
                fs::create_symlink(outside_ / "copy", path);
            else
                fs::create_hard_link(outside_ / "copy", path);
        } else {
            // The length stays the same, so only the contents can give the damage away. Of the
            // digits, "0" becomes "1" and each other one becomes "0", which keeps JSON numbers
            // readable but wrong.
            std::string bytes = readFile(path);
            const std::size_t at = how == "one byte" ? bytes.size() - 1 : placeOf(bytes, how);
            ASSERT_LT(at, bytes.size());
            // A key name gets a byte that is no UTF-8; a digit becomes another one.
            bytes[at] = how == "key name"         ? '\xFF'
                        : std::isdigit(bytes[at]) ? '0' + (bytes[at] == '0')
                                                  : bytes[at] ^ 1;
            writeFile(path, bytes);
        }
    }

    /// Whether that copy of that store can take a save in this case.
    bool writable(const std::string& name, const std::string& copy, const std::string& how) const
    {
        // The other store is untouched by the fault, and a missing file can simply be made again.
        if (name != store || how == "missing")
            return true;
        // A secondary that cannot be read is not expected to be written either, whereas an
        // unreadable primary is.
        if (copy == "secondary")
            return kind != "secondary" || (how != "unwritable" && how != "unreadable");
        // The primary depends on its draft, so an unwritable draft stops it too, while the
        // secondary of the same store has to go on.
        return (kind != "primary" && kind != "draft") || how != "unwritable";
    }

    std::vector<std::string> damages() const
    {
        std::vector<std::string> all{"missing", "empty", "cut short"};
        // The master gets a change in its last byte only; the other files are also hit at places
        // that placeOf finds by key.
        if (kind == "master")
            all.emplace_back("one byte");
        else
            all.insert(all.end(), {"key name", "value", "counter", "mark"});
        all.insert(all.end(), {"not a plain file", "unreadable", "unwritable", "linked out",
                               "hard-linked out"});
        return all;
    }

    // The game is stopped before the folders are replaced, so it cannot write into the restored
    // one. They are removed first because fs::copy without an overwrite option fails on a file
    // that exists. The copy makes the data folder anew, but the outside one has to be created.
    void heal()
    {
        disk->unreadable.clear();
        disk->unwritable.clear();
        stop();
        fs::remove_all(dataFolder.path());
        fs::remove_all(outside_.path());
        fs::create_directories(outside_.path());
        fs::copy(sound_.path(), dataFolder.path(), fs::copy_options::recursive);
    }

    TemporaryFolder sound_;
    TemporaryFolder outside_;
};

TEST_P(OneFault, CostsNoProgressStopsNoCopyThatCanBeWrittenAndChangesNothingOutside)
{
    prepare();
    // Taken from the sound folder, which no damage touches, so one number serves for all rounds.
    const int saved = valueOf(readStore(sound_.path()), "_totalCharaNum").toInt();
    for (const std::string& how : damages()) {
        SCOPED_TRACE(file() + ": " + how);
        heal();
        // Has to come before the damage, after which the copy in question may have no readable
        // counter.
        const std::map<std::string, int> before = counters();
        damage(how);
        // Stays empty unless the damage was a link, and so also tells the check further down
        // whether there is an outside file to compare.
        const std::string outsideBefore =
            fs::exists(outside_ / "copy") ? readFile(outside_ / "copy") : "";

        EXPECT_GE(collectedAfterRestart(), saved);
        EXPECT_TRUE(game().seNGFlg) << "the switch stays off";
        EXPECT_FALSE(game().startTitleFlg) << "no first run";
        EXPECT_FALSE(alert()) << "another copy can be read and written";

        ASSERT_TRUE(canPlayOn());
        host().away(second);
        ASSERT_TRUE(canPlayOn());
        EXPECT_FALSE(alert());
        const int played = collected();
        frames(1);
        host().quit();
        stop();

        const std::map<std::string, int> after = counters();
        for (const std::string name : stores) {
            for (const char* copy : {"primary", "secondary"}) {
                // A copy that should have been saved but cannot be read has no entry, so at()
                // throws and the test fails there too.
                if (writable(name, copy, how)) {
                    EXPECT_GT(after.at(name + ' ' + copy), before.at(name + ' ' + copy))
                        << name << ' ' << copy << " goes on saving";
                }
            }
        }
        if (!outsideBefore.empty()) {
            EXPECT_EQ(readFile(outside_ / "copy"), outsideBefore);
        }

        // The fault is over, but the copy that refused to be written may still hold the older
        // game. The launch has to prefer the newer one.
        disk->unreadable.clear();
        disk->unwritable.clear();
        EXPECT_GE(collectedAfterRestart(), played);
        EXPECT_TRUE(game().seNGFlg);
    }
}

// Two stores with five files each make ten tests. A master goes through 9 kinds of damage and each
// other file through 12, which is 57 for a store and 114 in all.
INSTANTIATE_TEST_SUITE_P(EveryFile, OneFault,
                         testing::Combine(testing::Values("kelmo_data", "lunvasso"),
                                          testing::Values("master", "primary", "draft", "secondary",
                                                          "kept")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + '_' +
                                    std::get<1>(info.param);
                         });

TEST_F(Hardship, ASaveThatCannotBeReadForNowIsNotWrittenOver)
{
    const int saved = playSuspendPlayAndQuit().second;
    // The file stays intact on the disk and only the game is refused it. Its contents must
    // therefore turn up in the kept copy, with the count from before the new play.
    disk->unreadable = "kelmo_data_prim";
    EXPECT_EQ(collectedAfterRestart(), saved) << "the exit saved the secondary too";
    EXPECT_TRUE(canPlayOn());
    EXPECT_EQ(collectedInKeptCopy(), saved);
}

TEST_F(Hardship, LostSettingsStartAfreshWithoutTheGame)
{
    const int saved = playSuspendPlayAndQuit().second;
    // All three files of the settings go, draft included, since any one left could bring them
    // back. The files of the game stay.
    for (const char* file : {"lunvasso_prim", "lunvasso_prim.tmp", "local/lunvasso_seco.json"})
        fs::remove(dataFolder / file);
    EXPECT_EQ(collectedAfterRestart(), saved);
    ASSERT_TRUE(alert());
    const Clip& art = dynamic_cast<Clip&>(alert()->childAt(0));
    EXPECT_TRUE(art.child("dialog/settings").isShown());
    EXPECT_FALSE(art.child("dialog/game").isShown());
    // Reads the file anew on each call, so it shows what has reached the disk and not what the
    // game holds in memory.
    const auto gameSaves = [this] {
        return valueOf(readStore(dataFolder.path()), "savelastIterator").toInt();
    };
    const int before = gameSaves();
    tap(art.child("dialog/init_btn"));
    tap(art.child("dialog/init_btn"));
    EXPECT_TRUE(art.child("restart_dialog/settings").isShown());
    StatusManager& stm = *game().stm;
    // Sets the value that is already there, so the progress stays equal, yet the counter on the
    // disk has to rise within one frame.
    stm.setReviewPopCnt(stm.reviewPopCnt());
    frames(1);
    EXPECT_GT(gameSaves(), before) << "the game goes on saving meanwhile";

    EXPECT_EQ(collectedAfterRestart(), saved);
    EXPECT_FALSE(alert());
    EXPECT_EQ(valueOf(readStore(dataFolder.path(), "lunvasso"), "ini"), Value(1));
}

TEST_F(Hardship, PlayGoesOnWithoutAServerOrAds)
{
    options.settings["domain"] = LoopbackServer().host(); // Gone again, so its port is closed.
    options.settings["adsAvailable"] = false;
    begin(Progress::None, 1);
    EXPECT_TRUE(canPlayOn());
    // Lets 150 seconds pass in five steps, so that waiting and trying again are covered as well as
    // the first failure.
    for (int retry = 0; retry < 5; ++retry)
        host().passTime(30 * second);
    EXPECT_TRUE(canPlayOn());
}

TEST_F(Hardship, PandasComeAgainAfterTheClockWasSetBack)
{
    begin(Progress::Early, 1);
    ASSERT_TRUE(canPlayOn());
    // Times that the running game has noted now lie half a year ahead of its clock; waiting for
    // them would leave the trees empty.
    host().shiftClock(-year / 2);
    frames(framesIn(2));
    EXPECT_TRUE(canPlayOn());

    stop();
    // The shift above applies to the running host only. The next one takes its clock from the
    // options, so it opens a save whose times lie in its future.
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
    // SDL finds no driver of this name, so opening the sound device fails as on a machine without
    // one.
    environment.emplace_back("SDL_AUDIODRIVER=none-such");
    ChildProcess game({gameProgram(), "--data-dir", data.path()}, environment);
    desktop.findWindow();

    // The save is from long ago, so the forest fills as soon as the scene and its music start.
    const auto pandasHaveCome = [&] {
        return valueOf(readStore(data.path()), "_idCnt").toInt() > 0;
    };
    EXPECT_TRUE(eventually(pandasHaveCome, std::chrono::minutes(2)));
    // Closing the window has to end the process in the ordinary way, with exit code 0, even though
    // no sound was ever played.
    desktop.closeWindow();
    EXPECT_EQ(game.finish(), 0) << game.errors();
}

} // namespace
} // namespace lunvasso
