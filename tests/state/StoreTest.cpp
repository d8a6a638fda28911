/*
 * Drives MyFileObject through creation, saves, suspends, restarts and disk failures, and checks
 * which copy is taken, which is repaired and which is kept aside. A store is spread over a master,
 * a primary with its .tmp draft, a secondary in the local stores and up to three kept copies, and
 * a counter in the copies tells which is newer. The usual case lays out files, lets the first
 * getLocal open them, and then compares memory with disk. Files must therefore be in place before
 * a store is opened, and a restart is needed to have them read again.
 */
#include "StateTest.h"

#include "host/storage/JsonStores.h"
#include "runtime/machine/LocalStores.h"
#include "state/store/Amf3.h"
#include "state/store/CopyCheck.h"

#include <set>

namespace lunvasso {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Object = Value::Object;

constexpr const char* COUNTER = "savelastIterator";
// These two stand for states of a copy. Being negative they lose against any real counter, so
// std::max(3, MISSING) is still 3.
constexpr int MISSING = -1;
constexpr int DAMAGED = -2;

class Store : public StoreTest {
protected:
    // The first call after a restart opens the store, with all its choosing and repairing. Later
    // calls give the same open object, so changes to data that were not flushed are still there.
    static MyFileObject& store() { return MyFileObject::getLocal("s"); }
    static const Value& stored(const char* key) { return valueOf(store().data, key); }
    // The value stays in data even if the flush is refused, so a later save or the exit can still
    // write it.
    static bool save(int value)
    {
        store().data["v"] = value;
        return store().flush();
    }

    Object primary() { return readStore(dataFolder.path(), "s"); }
    /// Without its check.
    Object secondary(const std::string& name = "s")
    {
        // A new JsonStores reads the file itself and knows nothing of the open store's memory. The
        // read goes through the watched disk, so it is noted and can be made to fail.
        Object content = JsonStores(*disk).open(name + "_seco").data;
        copyCheck::unstamp(content);
        return content;
    }

    void putLocal(const std::string& name, const Object& content)
    {
        JsonStores locals(*disk);
        locals.open(name).data = content;
        ASSERT_TRUE(locals.open(name).flush());
    }
    // The age counts back from one moment fixed for the whole case, so two files given the same
    // age have exactly equal times and can show how a tie is settled.
    void putFile(const std::string& name, const Object& content, std::chrono::hours age = 0h)
    {
        disk->write(name, amf3::encode(content));
        std::filesystem::last_write_time(dataFolder / name, today_ - age);
    }
    /// Restarts on a store whose copies have these counters, and say under "from" which they are.
    void putCopies(int primaryCounter, int secondaryCounter)
    {
        wipe();
        // An empty master is enough to mark the store as existing. Without it the open would treat
        // the copies as left over from before there was a master.
        disk->write("s_master", "");
        if (primaryCounter == DAMAGED)
            disk->write("s_prim", "\x0A\x0B\x01\x21save");
        else if (primaryCounter != MISSING)
            putFile("s_prim", {{COUNTER, primaryCounter}, {"from", "primary"}});
        if (secondaryCounter == DAMAGED)
            disk->write("local/s_seco.json", "{\"save");
        else if (secondaryCounter != MISSING)
            putLocal("s_seco", {{COUNTER, secondaryCounter}, {"from", "secondary"}});
    }
    void wipe()
    {
        // Healing comes first, or failures set by the last case would strike again. The restart
        // comes last, so that no open store remembers the files that are gone.
        disk->heal();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            std::filesystem::remove_all(entry);
        restart();
    }
    /// Suspends with a save of the value, as the application root does.
    static void suspendSaving(int value)
    {
        // The subscription is held only for this call, so a later suspend does not save this value
        // again.
        const auto listener = runtime().deactivate.subscribe([value] { save(value); });
        runtime().sendDeactivate();
    }
    Clip& alert() { return dynamic_cast<Clip&>(dynamic_cast<Container&>(top()).childAt(0)); }
    // The root must have a child, since back() on an empty list is undefined.
    DisplayObject& top() { return *root->children().back(); }

private:
    std::filesystem::file_time_type today_ = std::filesystem::file_time_type::clock::now();
};

TEST_F(Store, IsCreatedOnDiskAndKeepsItsVeryFirstSave)
{
    EXPECT_EQ(store().status(), MyFileObject::READ_INITIALIZE);
    // The length is given because the bytes begin with zeros, at which a plain C string would end.
    EXPECT_EQ(disk->read("s_master"), std::string("\0\0\0\1", 4));
    EXPECT_EQ(primary(), (Object{{COUNTER, 1}}));
    EXPECT_EQ(secondary(), primary());
    EXPECT_THAT(disk->operations, testing::IsSupersetOf({"sync s_prim", "sync s_master"}));

    ASSERT_TRUE(save(7));
    restart();
    EXPECT_TRUE(store().isExist());
    EXPECT_EQ(stored("v"), Value(7));
    EXPECT_EQ(stored("used_mfo_version_no_logx"), Value("1.0.6"));
}

TEST_F(Store, TakesTheNewerCopyAndRepairsTheOther)
{
    using enum MyFileObject::FileStatus;
    // The newer copy is taken, and the secondary if both are equal. The other one is repaired only
    // when it lags by more than five saves: 19 against 14 is left alone, 20 against 14 is written
    // over. A missing or damaged copy is always replaced.
    const struct {
        int primary, secondary;
        const char* taken;
        bool repairs;
        MyFileObject::FileStatus status;
    } cases[]{
        {7, 7, "secondary", false, READ_SUCCESS},
        {19, 14, "primary", false, READ_SUCCESS},
        {20, 14, "primary", true, READ_SUCCESS},
        {14, 19, "secondary", false, READ_SUCCESS},
        {14, 20, "secondary", true, READ_SUCCESS},
        {3, MISSING, "primary", true, READ_PRIM_ONLY},
        {3, DAMAGED, "primary", true, READ_PRIM_ONLY},
        {MISSING, 3, "secondary", true, READ_SECO_ONLY},
        {DAMAGED, 3, "secondary", true, READ_SECO_ONLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.primary << " and " << c.secondary);
        putCopies(c.primary, c.secondary);
        // Stands for a log left by an earlier failure. An open that finds a good copy must delete
        // it.
        disk->write("s_errorlog", "");
        EXPECT_EQ(stored("from"), Value(c.taken));
        EXPECT_EQ(store().status(), c.status);
        // Both copies say the same under "from" only if the taken one was written over the other.
        EXPECT_EQ(primary().at("from") == secondary().at("from"), c.repairs);
        EXPECT_FALSE(disk->exists("s_errorlog"));
        ASSERT_TRUE(save(1));
        // Counting goes on from the higher counter, whichever copy it was in: after 14 and 20
        // comes 21. Starting from the lower one would leave the new save looking older than the
        // copy it replaces.
        EXPECT_EQ(primary().at(COUNTER), Value(std::max(c.primary, c.secondary) + 1));
    }
}

TEST_F(Store, TakesTheBestCopyThatHoldsSomethingAndIsSound)
{
    // A copy: its counter, or MISSING; whether it holds a game; whether it changed after writing.
    struct Copy {
        int counter = MISSING;
        bool game = true;
        bool damaged = false;
    };
    // Holding a game counts before being sound: in the last row a damaged primary with a game
    // beats a sound secondary without one. Among sound copies with a game the higher counter wins.
    // A kept copy is the last resort, so 9 loses to a primary with 5, but 2 is taken when the
    // others hold nothing.
    const struct {
        Copy primary, draft, secondary, kept;
        const char* taken;
    } cases[]{
        {{5}, {4}, {3}, {}, "primary"},
        {{5, true, true}, {4}, {3}, {}, "draft"},
        {{9, false}, {8, false}, {3}, {}, "secondary"},
        {{5}, {4}, {7, true, true}, {}, "primary"},
        {{}, {4}, {2}, {}, "draft"},
        {{5}, {4}, {3}, {9}, "primary"},
        {{5, false}, {}, {3, false}, {2}, "kept"},
        {{5, true, true}, {}, {3, false}, {}, "primary"},
    };
    const auto content = [](const Copy& copy, const char* where) {
        Object object{{COUNTER, copy.counter}, {"from", where}};
        if (copy.game)
            object["game"] = true;
        return object;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        wipe();
        disk->write("s_master", "");
        for (const auto& [copy, file] :
             {std::pair{&c.primary, "s_prim"}, std::pair{&c.draft, "s_prim.tmp"},
              std::pair{&c.kept, "s_kept"}}) {
            if (copy->counter == MISSING)
                continue;
            std::string bytes = copyCheck::sealed(amf3::encode(content(*copy, file)));
            // One letter of the "from" text changes after the check was made. The copy can still
            // be decoded and only the check shows the damage; its mark then reads sXprim, which
            // the table of names below expects.
            if (copy->damaged)
                bytes[bytes.find("s_prim") + 1] = 'X';
            disk->write(file, bytes);
        }
        Object secondary = content(c.secondary, "local");
        // The check must be made before the change below it, or it would fit the changed content.
        copyCheck::stamp(secondary);
        if (c.secondary.damaged)
            secondary["from"] = "changed";
        putLocal("s_seco", secondary);

        const MyFileObject& opened = MyFileObject::getLocal("s", {.mark = "game"});
        const std::map<std::string, const char*> names{
            {"s_prim", "primary"}, {"s_prim.tmp", "draft"},  {"local", "secondary"},
            {"s_kept", "kept"},    {"changed", "secondary"}, {"sXprim", "primary"}};
        const auto* from = valueOf(opened.data, "from").get<std::string>();
        ASSERT_TRUE(from && names.contains(*from));
        EXPECT_EQ(names.at(*from), std::string(c.taken));
    }

    // An empty secondary counts as missing.
    wipe();
    disk->write("s_master", "");
    putFile("s_prim", {{COUNTER, 3}, {"from", "primary"}});
    putLocal("s_seco", {});
    EXPECT_EQ(store().status(), MyFileObject::READ_PRIM_ONLY);
    EXPECT_EQ(secondary().at("from"), Value("primary"));
}

TEST_F(Store, MendsAKeyThatAFormCannotHoldAndSavesBothCopies)
{
    putCopies(4, 3);
    // The bytes FF and C0 occur in no valid UTF-8, so the JSON of the secondary could not hold
    // such keys. Loading puts the replacement character U+FFFD in their place, in nested objects
    // too.
    disk->write("s_prim",
                amf3::encode({{COUNTER, 9}, {"b\xFFy", 1}, {"nested", Object{{"\xC0", 2}}}}));
    store();
    // A save during a suspend goes to the secondary, the very copy that the bad key would have
    // blocked.
    suspendSaving(1);
    EXPECT_EQ(secondary().at("b\xEF\xBF\xBDy"), Value(1));
    EXPECT_EQ(secondary().at("nested"), Value(Object{{"\xEF\xBF\xBD", 2}}));
    EXPECT_EQ(secondary().at("v"), Value(1));
}

TEST_F(Store, KeepsAsideAtMostThreeAndNeverForLess)
{
    // The key "p" ranks the kept copies. With 5, 3 and 8 the slots are full, so 1 is turned away,
    // and 6 pushes out 3.
    MyFileObject& kept = MyFileObject::getLocal("s", {.mark = "game", .progress = "p"});
    const auto keep = [&](int progress) {
        kept.data["game"] = true;
        kept.data["p"] = progress;
        kept.keepAside();
    };
    const auto keptProgress = [&] {
        std::multiset<int> found;
        // The fourth name is there to catch a copy too many.
        for (const char* slot : {"s_kept", "s_kept2", "s_kept3", "s_kept4"}) {
            if (disk->exists(slot))
                found.insert(
                    valueOf(std::get<Object>(amf3::decode(disk->read(slot)).content()), "p")
                        .toInt());
        }
        return found;
    };
    for (const int progress : {5, 3, 8, 1})
        keep(progress);
    EXPECT_EQ(keptProgress(), (std::multiset{3, 5, 8})) << "the least is not kept";
    keep(6);
    EXPECT_EQ(keptProgress(), (std::multiset{5, 6, 8})) << "it takes the place of the least";
    kept.data["game"] = false;
    kept.keepAside();
    EXPECT_EQ(keptProgress(), (std::multiset{5, 6, 8})) << "what holds nothing is not kept";
}

TEST_F(Store, TheSecondaryFollowsOnceAMinuteAndStandsInForAPrimaryThatFails)
{
    store();
    ASSERT_TRUE(save(1));
    EXPECT_EQ(secondary().at(COUNTER), Value(1)) << "only the primary, at first";
    // A little more than a minute, after which a save to the primary is followed by one to the
    // secondary.
    host().passTime(61'000);
    ASSERT_TRUE(save(2));
    EXPECT_EQ(secondary().at("v"), Value(2));

    // Fails at the draft, the first step of writing the primary, so the old primary remains whole.
    disk->fails = [](const std::string& operation) { return operation == "write s_prim.tmp"; };
    EXPECT_FALSE(save(3)) << "the secondary was written a moment ago";
    // The secondary was written together with save 2, and save 3 in the same instant is refused.
    // One second later it may be written again and takes save 4 in the primary's stead.
    host().passTime(1'000);
    EXPECT_TRUE(save(4));
    EXPECT_EQ(secondary().at("v"), Value(4));
    EXPECT_EQ(root->childCount(), 0) << "a copy can still be written";

    store().data["v"] = 5; // Changed, and not flushed: the exit saves it.
    host().quit();
    EXPECT_EQ(secondary().at("v"), Value(5));
    restart();
    EXPECT_EQ(stored("v"), Value(5));

    // Now the secondary fails as well. Two failed saves must bring up one alert and not two.
    disk->fails = [](const std::string& operation) { return operation.starts_with("write"); };
    host().passTime(1'000);
    EXPECT_FALSE(save(6));
    host().passTime(1'000);
    EXPECT_FALSE(save(7));
    ASSERT_EQ(root->childCount(), 1) << "no copy can be written";
    EXPECT_TRUE(alert().child("save_dialog").isShown());
}

TEST_F(Store, KeepsSavingWhenTheCountersHaveRunOut)
{
    // One more than INT_MAX would overflow, so the counter cannot simply be raised. The new save
    // must still be found after the restart; "from" is the secondary's because equal counters
    // favour it.
    putCopies(INT_MAX, INT_MAX);
    ASSERT_TRUE(save(5));
    restart();
    EXPECT_EQ(stored("v"), Value(5));
    EXPECT_EQ(stored("from"), Value("secondary"));
}

TEST_F(Store, LosesAtMostTheSaveUnderWayWhicheverOperationFails)
{
    // A whole life: creation, saves, a suspend, more saves, a repair at the next start, an exit.
    enum class Mishap { OneFailure, FailedClose, Kill };
    for (const Mishap mishap : {Mishap::OneFailure, Mishap::FailedClose, Mishap::Kill}) {
        // Each round lets a different operation fail. The number of rounds is not known
        // beforehand: steps grows to the longest run seen so far, so the loop goes on until each
        // operation has had its turn.
        for (std::size_t step = 1, steps = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message()
                         << "mishap " << int(mishap) << " at operation " << step);
            wipe();
            disk->failure =
                mishap == Mishap::FailedClose ? FileError::Kind::Close : FileError::Kind::Io;
            disk->fails = [&](const std::string& operation) {
                // An operation is noted before it is asked whether it fails, so the size equals
                // step exactly once, at the step-th operation. Reads are let through here.
                if (disk->operations.size() != step || operation.starts_with("read"))
                    return false;
                // After a kill all later operations fail too, and a later write does not even
                // leave its first half.
                disk->dead = mishap == Mishap::Kill;
                return true;
            };

            int attempted = 0;
            int saved = 0;
            const auto saveNext = [&] {
                // A killed process saves nothing more. attempted rises before the outcome is
                // known, saved only after a success, so the two differ while the latest save has
                // failed.
                if (!disk->dead && save(++attempted))
                    saved = attempted;
            };
            saveNext();
            {
                const auto listener = runtime().deactivate.subscribe(saveNext);
                host().away(1000);
            }
            for (int count = 0; count < 6; ++count)
                saveNext();
            // Closing and opening again within the run brings in the repair that a next start
            // would do.
            MyFileObject::close("s");
            {
                const auto listener = runtime().exiting.subscribe(saveNext);
                store();
                host().quit();
            }
            steps = std::max(steps, disk->operations.size());

            disk->heal();
            restart();
            // A save that failed may or may not have reached the disk. If 2 was confirmed and 3
            // failed, both 2 and 3 are right, while 1 would be a lost save and 4 was never
            // written.
            EXPECT_GE(stored("v").toInt(), saved);
            EXPECT_LE(stored("v").toInt(), attempted);
            EXPECT_TRUE(save(0)) << "the store must be usable again";
        }
    }
}

TEST_F(Store, WritesTheCopyOfItsLifecycleStateAndSyncsOnlyWhenLeaving)
{
    store();
    // Forgets the operations of the creation, so that the exact list below holds only those of one
    // save.
    disk->heal();
    save(1);
    // An ordinary save writes a draft and puts it in place, without the cost of a sync.
    EXPECT_THAT(disk->operations, ElementsAre("write s_prim.tmp", "replace s_prim"));

    suspendSaving(2);
    // Earlier saves left the primary without a sync, so the suspend must make up for it, although
    // its own save goes to the secondary alone.
    EXPECT_EQ(disk->count("sync s_prim"), 1);
    EXPECT_EQ(disk->count("sync local/s_seco.json"), 1);
    EXPECT_EQ(primary().at("v"), Value(1));
    EXPECT_EQ(secondary().at("v"), Value(2));

    runtime().sendActivate();
    disk->heal();
    const auto listener = runtime().exiting.subscribe([] { save(3); });
    host().quit();
    // The sync must follow the last replacement; one made before it would not cover the new file.
    EXPECT_EQ(disk->operations.back(), "sync s_prim");
    EXPECT_EQ(primary().at("v"), Value(3));
}

TEST_F(Store, SavesWhileSuspendedOnlyOnTheWayOut)
{
    store();
    suspendSaving(1);
    // Tells the stores that the application is leaving. Without this call a further save during
    // the suspend is refused, as save 4 shows below.
    stores->prepareForExit();
    EXPECT_TRUE(save(2));
    restart();
    EXPECT_EQ(stored("v"), Value(2));

    suspendSaving(3);
    EXPECT_FALSE(save(4));
    EXPECT_EQ(secondary().at("v"), Value(3));
    // Back in the foreground saves go to the primary again. The secondary stays at 3, since its
    // minute has not passed.
    runtime().sendActivate();
    EXPECT_TRUE(save(5));
    EXPECT_EQ(primary().at("v"), Value(5)) << "a refusal binds it to no copy";
    EXPECT_EQ(secondary().at("v"), Value(3));
}

TEST_F(Store, WithoutAMasterCarriesOverCopiesThatHaveNoCounterAndKeepsThoseThatHave)
{
    // With no master a counter of 0 means that the copy has none. The later file then wins and a
    // tie goes to the secondary, as with two hours each. A primary that has a counter is taken
    // whatever the ages are.
    const struct {
        int primaryCounter;
        std::optional<std::chrono::hours> secondaryAge; ///< The primary is two hours old.
        Value taken;
    } cases[]{{0, {}, "primary"},
              {3, {}, "primary"},
              {0, 3h, "primary"},
              {0, 2h, "secondary"},
              {3, 3h, "primary"}};
    for (const auto& c : cases) {
        wipe();
        putFile("s_prim", {{COUNTER, c.primaryCounter}, {"from", "primary"}}, 2h);
        putLocal("s_seco", {{"from", "secondary"}});
        // The content comes from the local store written above; this empty file only lends its
        // time. Where there is none, the primary is taken.
        if (c.secondaryAge)
            putFile("s_seco", {}, *c.secondaryAge);
        EXPECT_EQ(stored("from"), c.taken) << &c - cases;
        EXPECT_EQ(valueOf(primary(), "from"), c.taken);
        if (c.primaryCounter == 0) {
            EXPECT_EQ(valueOf(secondary(), "from"), c.taken) << "a carried copy goes to both";
        }
    }
}

TEST_F(Store, CarriesOverAnInstalledPlainStoreOnce)
{
    // With install at 0 the plain store does not count as installed, and nothing of it may appear.
    putLocal("s", {{"install", 0}, {"v", 1}});
    EXPECT_TRUE(stored("v").isUndefined());

    putLocal("s", {{"install", 1}, {"v", 1}, {"list", Value::Array{{Value(), 2}}}});
    restart();
    EXPECT_EQ(store().status(), MyFileObject::READ_OLD_RESERVE);
    // The undefined entry of the list comes back as null.
    EXPECT_EQ(primary().at("list"), Value(Value::Array{{Value::Null{}, 2}}));
    // The saved 2 must outlive the restart; carrying the plain store over a second time would
    // bring back 1.
    save(2);
    restart();
    EXPECT_EQ(stored("v"), Value(2));
}

TEST_F(Store, MergesTheLaterReserveAndDeletesBoth)
{
    // The first reserve is two hours old. The second wins only if it is later, so equal ages leave
    // the value at 1.
    for (const auto& [secondAge, taken] : {std::pair{1h, 2}, {2h, 1}, {3h, 1}}) {
        putCopies(4, 3);
        putFile("s_reserve1", {{"v", 1}}, 2h);
        putFile("s_reserve2", {{"v", 2}}, secondAge);
        store();
        EXPECT_FALSE(disk->exists("s_reserve1") || disk->exists("s_reserve2"));
        // The reserves are deleted by now, so a value found after the restart must have been
        // written into the store's own copies.
        restart();
        EXPECT_EQ(stored("v"), Value(taken));
        // The merge adds the reserve's keys to the store and does not replace what it held.
        EXPECT_EQ(stored("from"), Value("primary"));
    }
}

TEST_F(Store, WithNoReadableCopyRefusesItsSavesUntilThePlayerStartsItAfresh)
{
    putCopies(DAMAGED, MISSING);
    // A second store shows that the refusal concerns one store alone, both for its saves and for
    // starting afresh.
    MyFileObject& other = MyFileObject::getLocal("other");
    other.data["v"] = 1;
    ASSERT_TRUE(other.flush());

    EXPECT_EQ(store().data, (Object{{COUNTER, 1}}));
    EXPECT_EQ(store().errors().primary, MyFileObject::ERROR_TYPE_READ_EOF);
    EXPECT_TRUE(disk->exists("s_errorlog"));
    // A save now would write an almost empty store over a copy that might still be rescued.
    EXPECT_FALSE(store().flush());
    EXPECT_TRUE(other.flush()) << "the other store goes on saving";

    root->addChild(library().make("Dimmer")); // A scene, which comes later and covers all.
    frames(1);
    EXPECT_TRUE(alert().child("dialog/game").isShown());
    EXPECT_FALSE(alert().child("save_dialog").isShown());
    // The place is remembered because the button moves after the first tap. The second tap at the
    // old place misses it, and only a tap where the button is now confirms.
    const Point firstPlace = pointOn(alert().child("dialog/init_btn"));
    tap(firstPlace);
    tap(firstPlace);
    EXPECT_TRUE(disk->exists("s_prim")) << "a double tap erases nothing";
    EXPECT_FALSE(alert().child("restart_dialog").isShown());

    tap(alert().child("dialog/init_btn"));
    EXPECT_TRUE(alert().child("restart_dialog").isShown());
    EXPECT_FALSE(alert().child("dialog").isShown());
    EXPECT_EQ(readStore(dataFolder.path(), "other").at("v"), Value(1)) << "only s starts afresh";
    EXPECT_EQ(readStore(dataFolder.path(), "s"), (Object{{COUNTER, 1}}));
    EXPECT_EQ(disk->read("s_kept"), "\x0A\x0B\x01\x21save") << "the damaged copy is kept aside";
    EXPECT_FALSE(disk->exists("s_errorlog"));
    // Starting afresh does not lift the refusal in this run; saves are accepted after the restart.
    EXPECT_FALSE(save(1));

    restart();
    EXPECT_TRUE(save(1));
    EXPECT_THAT(root->children(), IsEmpty());
}

TEST_F(Store, AlertStaysUnderAFullScreenAdOnly)
{
    // The alert knows the advertisement by its class name, so a plain container with that name is
    // enough.
    struct Ad : Container {
        std::string_view className() const override { return "JishaZengamen"; }
    };
    root->addNew<Ad>();
    store().viewAlertMessage();
    // Asking twice must still give one alert.
    store().viewAlertMessage();
    root->addNew<Container>();
    // The container was added on top of the alert; a frame has to pass before the alert moves
    // above it again.
    frames(1);

    std::vector<std::string_view> order;
    for (const auto& child : root->children())
        order.push_back(child->className());
    EXPECT_THAT(order, ElementsAre("Container", "StoreAlert", "JishaZengamen"));
}

TEST_F(Store, ACopyThatCannotBeReadIsNotWrittenOverAndTheOtherCarriesOn)
{
    for (const auto& [failing, taken] :
         {std::pair{"read s_prim", "secondary"}, std::pair{"read local/s_seco.json", "primary"}}) {
        SCOPED_TRACE(failing);
        // The primary is the newer copy, so in the first round its failure makes the store go on
        // from an older one.
        putCopies(20, 10);
        disk->heal();
        disk->failure = FileError::Kind::Close;
        disk->fails = [&](const std::string& operation) { return operation == failing; };
        EXPECT_EQ(stored("from"), Value(taken));
        EXPECT_TRUE(save(1));
        EXPECT_EQ(root->childCount(), 0) << "no alert";
        // One file that cannot be read must not keep another store from opening.
        EXPECT_EQ(MyFileObject::getLocal("later").status(), MyFileObject::READ_INITIALIZE);
        if (taken == std::string("secondary")) {
            // The unreadable primary was moved aside whole before the secondary's content took its
            // place, so the newer game can still be found.
            EXPECT_EQ(amf3::decode(disk->read("s_kept")),
                      Value(Object{{COUNTER, 20}, {"from", "primary"}}));
        } else {
            // The secondary could not be read and might be worth keeping, so saves leave it alone
            // and go to the primary.
            EXPECT_EQ(disk->count("write local/s_seco.json.tmp"), 0);
            EXPECT_EQ(primary().at("v"), Value(1));
        }
    }
}

TEST_F(Store, WhoseMasterCannotBeWrittenSavesAndWritesItLater)
{
    disk->fails = [](const std::string& operation) { return operation == "replace s_master"; };
    store();
    EXPECT_EQ(store().errors().master, MyFileObject::ERROR_TYPE_WRITE_Error);
    EXPECT_EQ(root->childCount(), 0) << "both copies were written";
    EXPECT_FALSE(disk->exists("s_errorlog"));

    // The save succeeds without a master, since the copies hold the game. Each save tries the
    // master again, so the one after the disk has healed writes it.
    EXPECT_TRUE(save(1));
    EXPECT_FALSE(disk->exists("s_master"));
    disk->heal();
    EXPECT_TRUE(save(2));
    EXPECT_TRUE(disk->exists("s_master"));
    restart();
    EXPECT_EQ(stored("v"), Value(2));
}

TEST_F(Store, CanBeListedClosedAndCleared)
{
    MyFileObject& first = store();
    // The list has one entry in its dense part and one under the key "4"; the listing must show
    // both.
    first.data["list"] = Value::Array{{true}, {{"4", Value::IntList{1, 2}}}};
    save(1);
    first.writeHaveAllElements();
    EXPECT_THAT(host().takeConsoleLines(),
                testing::IsSupersetOf({"s.list.0: true", "s.list.4: 1 2", "s.v: 1"}));

    MyFileObject::close("s");
    // A closed object can still be used but no longer reaches the disk: its flush is refused and
    // its clear leaves the files alone, so the store opened next still has 1.
    EXPECT_FALSE(first.flush());
    first.clear();
    EXPECT_EQ(stored("v"), Value(1));

    store().data["v"] = 2;
    // Clearing must delete the kept copy too, or the next open would find nothing else and take
    // it.
    store().keepAside();
    store().clear();
    restart();
    EXPECT_EQ(store().data, (Object{{COUNTER, 1}}));
    EXPECT_FALSE(disk->exists("s_kept")) << "what is cleared stays cleared";
}

/// A store that, like the game's, holds something only while its mark is true.
class MarkedStore : public Store {
protected:
    static MyFileObject& marked() { return MyFileObject::getLocal("m", {.mark = "mark"}); }

    void putPrimary(const Object& content, const std::function<void(std::string&)>& harm = {})
    {
        // The harm is done after sealing, so the check no longer fits the bytes.
        std::string bytes = copyCheck::sealed(amf3::encode(content));
        if (harm)
            harm(bytes);
        disk->write("m_master", "");
        disk->write("m_prim", bytes);
    }
    void putSecondary(Object content)
    {
        copyCheck::stamp(content);
        putLocal("m_seco", content);
    }
    /// The values of "v" in every copy kept aside.
    std::vector<int> keptValues() const
    {
        std::vector<int> found;
        for (const char* slot : {"m_kept", "m_kept2", "m_kept3"}) {
            // Passes over slots that are empty or taken by a folder.
            if (!std::filesystem::is_regular_file(dataFolder / slot))
                continue;
            const Value copy = amf3::decode(disk->read(slot));
            if (const auto* object = copy.get<Object>())
                found.push_back(valueOf(*object, "v").toInt());
        }
        return found;
    }
};

TEST_F(MarkedStore, KeepsAsideWhenTheFirstSlotIsAFolder)
{
    // A folder can be neither read nor written as a copy. That must not stop the search for a
    // slot, so the game goes into one of the other two.
    std::filesystem::create_directories(dataFolder / "m_kept/inside");
    marked().data["mark"] = true;
    marked().data["v"] = 7;
    ASSERT_TRUE(marked().flush());
    marked().keepAside();
    EXPECT_THAT(keptValues(), Contains(7)) << "two slots were free";
}

TEST_F(MarkedStore, KeepsADamagedCopyThatHoldsTheNewerGameBeforeWritingOverIt)
{
    for (const bool inPrimary : {true, false}) {
        SCOPED_TRACE(inPrimary ? "the primary's mark turned false" : "a digit of the secondary");
        wipe();
        if (inPrimary) {
            putPrimary({{COUNTER, 30}, {"mark", true}, {"v", 30}}, [](std::string& bytes) {
                // Five bytes on, past the one before the name and the four letters, stands the
                // value of the mark.
                const std::size_t at = bytes.find("\x09mark") + 5;
                ASSERT_EQ(bytes[at], '\x03'); // true, which becomes false
                bytes[at] = '\x02';
            });
            putSecondary({{COUNTER, 20}, {"mark", true}, {"v", 20}});
        } else {
            putPrimary({{COUNTER, 20}, {"mark", true}, {"v", 20}});
            putSecondary({{COUNTER, 30}, {"mark", true}, {"v", 31}});
            std::string text = disk->read("local/m_seco.json");
            const std::size_t at = text.find("\"v\":31");
            ASSERT_NE(at, std::string::npos);
            // Turns 31 into 30, so the damaged copy has the value 30 in both rounds, while the
            // text remains valid JSON.
            text[at + 5] = '0';
            disk->write("local/m_seco.json", text);
        }
        restart();
        // The older sound copy wins and is written over both files. The damaged one must be kept
        // before that, even in the first round, where its mark claims that it holds nothing.
        EXPECT_EQ(valueOf(marked().data, "v"), Value(20)) << "the sound copy is taken";
        EXPECT_EQ(valueOf(readStore(dataFolder.path(), "m"), "v"), Value(20));
        EXPECT_EQ(valueOf(secondary("m"), "v"), Value(20));
        EXPECT_THAT(keptValues(), Contains(30)) << "the newer game, written over in both copies";
    }
}

TEST_F(MarkedStore, AKeptCopyThatCannotBeReadIsNotWrittenOver)
{
    disk->write("m_kept", "cannot be read for now");
    putPrimary({{COUNTER, 5}, {"mark", true}, {"v", 2}});
    for (const char* slot : {"m_kept2", "m_kept3"})
        disk->write(
            slot, copyCheck::sealed(amf3::encode(Object{{COUNTER, 3}, {"mark", true}, {"v", 1}})));
    // Only reading fails. Writing over the slot would succeed, so the store itself has to hold
    // back from a slot whose content it cannot judge.
    disk->fails = [](const std::string& operation) { return operation == "read m_kept"; };
    restart();
    marked().data["v"] = 9;
    marked().keepAside();
    disk->heal();
    EXPECT_EQ(disk->read("m_kept"), "cannot be read for now");
}

TEST_F(MarkedStore, MendsAKeyOfBadUtf8InAnOlderPrimarySoThatTheSecondaryIsWritten)
{
    disk->write("m_master", "");
    // Written without a check, as an older copy would be; such a copy is still accepted.
    disk->write("m_prim",
                amf3::encode(Object{{COUNTER, 30}, {"mark", true}, {"v", 30}, {"k\xFF", 1}}));
    putSecondary({{COUNTER, 20}, {"mark", true}, {"v", 20}});
    restart();
    EXPECT_EQ(valueOf(marked().data, "v"), Value(30));
    const auto listener = runtime().deactivate.subscribe([] { marked().flush(); });
    runtime().sendDeactivate();
    Object content = JsonStores(*disk).open("m_seco").data;
    // The check must have been made over the mended key, or the copy would look damaged at the
    // next open.
    EXPECT_EQ(copyCheck::unstamp(content), copyCheck::Verdict::Sound);
    EXPECT_EQ(valueOf(content, "v"), Value(30));
    EXPECT_EQ(valueOf(content, "k\xEF\xBF\xBD"), Value(1));
}

TEST_F(MarkedStore, AGameBegunAfreshIsNotLostWhenTheOldOneCanBeReadAgain)
{
    putPrimary({{COUNTER, 500}, {"mark", true}, {"v", 500}});
    disk->fails = [](const std::string& operation) { return operation == "read m_prim"; };
    restart();
    ASSERT_TRUE(marked().isDenied());
    frames(1);
    // Each tap looks up the button again, since it has moved after the first one.
    tap(alert().child("dialog/init_btn"));
    tap(alert().child("dialog/init_btn"));
    ASSERT_TRUE(alert().child("restart_dialog").isShown());
    ASSERT_TRUE(disk->exists("m_kept"));
    // The old game now lies in the kept slot, and from here on that is the file that cannot be
    // read.
    disk->fails = [](const std::string& operation) { return operation == "read m_kept"; };

    // The player begins anew and plays for some runs, while the old file still cannot be read.
    for (int run = 1; run <= 3; ++run) {
        restart();
        ASSERT_FALSE(marked().isDenied());
        marked().data["mark"] = true;
        marked().data["v"] = run;
        // Three runs of ten saves are far fewer than the 500 counted in the old game. Going by the
        // counter alone, the old game would look newer once it can be read.
        for (int save = 0; save < 10; ++save)
            ASSERT_TRUE(marked().flush());
    }
    disk->heal();
    restart();
    std::vector<int> everywhere = keptValues();
    everywhere.push_back(valueOf(marked().data, "v").toInt());
    EXPECT_THAT(everywhere, Contains(3)) << "the new game is taken or kept aside";
}

TEST_F(MarkedStore, StartingAfreshKeepsTheGameThatCouldNotBeReadWhenEverySlotIsTaken)
{
    putPrimary({{COUNTER, 500}, {"mark", true}, {"v", 500}});
    // The bytes are taken before reads begin to fail, to be compared with the files at the end.
    const std::string game = disk->read("m_prim");
    for (const char* slot : {"m_kept", "m_kept2", "m_kept3"})
        disk->write(slot, "cannot be read for now");
    // Neither the game nor the slots can be read, so nothing shows that a slot is free or worth
    // less than the game.
    disk->fails = [](const std::string& operation) { return operation.starts_with("read m_"); };
    restart();
    ASSERT_TRUE(marked().isDenied());
    frames(1);
    tap(alert().child("dialog/init_btn"));
    tap(alert().child("dialog/init_btn"));
    disk->heal();
    std::vector<std::string> holding;
    // The game may have ended up in any of these places, the draft included; what counts is that
    // one file still has exactly its bytes.
    for (const char* file : {"m_prim", "m_prim.tmp", "m_kept", "m_kept2", "m_kept3"}) {
        if (disk->exists(file) && disk->read(file) == game)
            holding.emplace_back(file);
    }
    EXPECT_THAT(holding, Not(IsEmpty())) << "the game that could not be read is still somewhere";
}

TEST_F(MarkedStore, CountingOverWhileTheSecondaryCannotBeReadDoesNotBringItBackLater)
{
    // The counters are high enough for the count to start over. The secondary keeps its high
    // number as long as it cannot be read, and by number alone it would then beat the primary's
    // newer saves.
    putPrimary({{COUNTER, 1'000'000'001}, {"mark", true}, {"v", 1}});
    putSecondary({{COUNTER, 1'000'000'000}, {"mark", true}, {"v", 0}});
    disk->fails = [](const std::string& operation) {
        return operation == "read local/m_seco.json";
    };
    restart();
    ASSERT_EQ(valueOf(marked().data, "v"), Value(1));
    marked().data["v"] = 2;
    for (int save = 0; save < 10; ++save)
        ASSERT_TRUE(marked().flush());
    disk->heal();
    restart();
    EXPECT_EQ(valueOf(marked().data, "v").toInt(), 2) << "the run after counting over is kept";
}

/// The save format's steps for going back to a kept copy: put it in place of the primary, delete
/// the draft, the secondary and the kept copies newer than it, and start.
TEST_F(MarkedStore, ADamagedCopyKeptAsideIsRescuedByTheStepsOfTheSaveFormat)
{
    putPrimary({{COUNTER, 40}, {"mark", true}, {"v", 10}});
    putSecondary({{COUNTER, 40}, {"mark", true}, {"v", 10}});
    // The seal itself says that the copy was damaged when it was kept. Its counter of 30 is also
    // lower than the 40 of both current copies.
    disk->write("m_kept",
                copyCheck::sealed(amf3::encode(Object{{COUNTER, 30}, {"mark", true}, {"v", 30}}),
                                  copyCheck::Verdict::Damaged));
    disk->write("m_kept2",
                copyCheck::sealed(amf3::encode(Object{{COUNTER, 20}, {"mark", true}, {"v", 5}})));

    // The steps: the copy in place of the primary, and the draft, the secondary and the other kept
    // copies deleted.
    disk->rename("m_kept", "m_prim");
    // With the secondary still there, a sound copy with counter 40 would be preferred to the
    // damaged one with 30.
    for (const char* file : {"m_prim.tmp", "local/m_seco.json", "m_kept2"})
        disk->remove(file);
    restart();
    EXPECT_EQ(valueOf(marked().data, "v").toInt(), 30) << "the copy put in place is taken";
}

TEST_F(MarkedStore, CountingOverKeepsWhatTheSameOpenKeptAside)
{
    // Flipping one bit of the last byte spoils the check of the newer copy. The older one is
    // taken, and its counter is high enough for the count to start over in the same open, which
    // must not drop the copy just kept aside.
    putPrimary({{COUNTER, 1'000'000'002}, {"mark", true}, {"v", 2}},
               [](std::string& bytes) { bytes.back() ^= 1; });
    putSecondary({{COUNTER, 1'000'000'001}, {"mark", true}, {"v", 1}});
    restart();
    ASSERT_EQ(valueOf(marked().data, "v").toInt(), 1);
    EXPECT_THAT(keptValues(), Contains(2)) << "the damaged newer game, written over in the primary";
}

TEST_F(Store, AFirstLaunchWhosePrimaryCannotBeWrittenSavesTheSecondaryWithoutAnAlert)
{
    // The draft can be written but not put in place, so the primary does not come into being at
    // all.
    disk->fails = [](const std::string& operation) { return operation == "replace s_prim"; };
    store();
    EXPECT_EQ(valueOf(secondary(), COUNTER).toInt(), 1) << "the secondary was written";
    EXPECT_EQ(root->childCount(), 0) << "one copy could be written";
}

} // namespace
} // namespace lunvasso
