/*
 * Runs the storage classes against real files in a temporary folder: plain reading and writing,
 * replacement by way of a draft, named stores kept as JSON, and the hold on a data folder. A store
 * changes in memory and reaches the disk on flush, so the tests read it back through a second
 * JsonStores on the same files. Full disks, damaged texts, pipes and links check that failures are
 * reported and that earlier contents survive.
 */
#include "host/storage/DataFolder.h"
#include "host/storage/DiskFileSystem.h"
#include "host/storage/JsonStores.h"
#include "host/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace lunvasso {
namespace {

/// A disk that can fill up, in the middle of a file.
struct SmallDisk : DiskFileSystem {
    using DiskFileSystem::DiskFileSystem;

    // On a full disk half the bytes are written before the error, so the file named is left cut
    // short, as a real write may leave it.
    void write(const std::string& name, std::string_view bytes) override
    {
        DiskFileSystem::write(name, isFull ? bytes.substr(0, bytes.size() / 2) : bytes);
        if (isFull)
            throw FileError(FileError::Kind::Io, "the disk is full");
    }

    bool isFull = false;
};

struct StorageTest : testing::Test {
    /// What the next run of the game finds in the store.
    Value::Object stored() { return JsonStores(files).open("s").data; }

    // The order of these members matters: each is built from the one before, and they are
    // destroyed in reverse, the folder last.
    TemporaryFolder folder;
    SmallDisk files{folder / "data"};
    JsonStores stores{files};
};

TEST_F(StorageTest, FilesAreWrittenReplacedAndRemoved)
{
    // Zeros, a line ending and a byte that is not valid UTF-8 show that nothing is translated or
    // cut at a null.
    const std::string bytes = std::string(40'000, '\0') + "\r\n\xFF";
    EXPECT_FALSE(files.exists("deep/a"));
    EXPECT_FALSE(files.modifiedMs("deep/a"));
    EXPECT_THROW(files.read("deep/a"), FileError);

    files.write("deep/a", bytes);
    files.sync("deep/a");
    EXPECT_EQ(files.read("deep/a"), bytes);
    EXPECT_NEAR(files.modifiedMs("deep/a").value_or(0), 1000.0 * std::time(nullptr), 60'000);
    EXPECT_GT(files.freeSpace(), 0U);

    // Each replacement may write over the draft that the one before left, longer or shorter.
    for (const std::string& content : {std::string("short"), bytes, std::string("tiny"), bytes})
        replaceFile(files, "deep/a", content);
    EXPECT_EQ(files.read("deep/a"), bytes);
    replaceFile(files, "deep/a", "short");
    EXPECT_EQ(files.read("deep/a"), "short");
    // Writing over a longer file has to shorten it; otherwise this would read "abort".
    files.write("deep/a", "ab");
    EXPECT_EQ(files.read("deep/a"), "ab");
    removeReplacedFile(files, "deep/a");
    removeReplacedFile(files, "deep/a");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data/deep"));
}

TEST_F(StorageTest, NoNameLeadsOutOfTheFolder)
{
    for (const std::string& name :
         {std::string("../outside"), std::string("a/../../outside"), (folder / "outside").string()})
        EXPECT_THROW(files.write(name, "x"), FileError) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "outside"));
}

TEST_F(StorageTest, AFullDiskAndAnEndlessFileAreErrors)
{
    // On Linux every write to /dev/full fails for lack of space, and /dev/zero has no end, so
    // reading until the end would not return.
    EXPECT_THROW(writeFile("/dev/full", "x"), FileError);
    EXPECT_THROW(readFile("/dev/zero"), FileError);
}

TEST_F(StorageTest, AStoreKeepsEveryTypeExactly)
{
    using Limits = std::numeric_limits<double>;
    // JSON has no undefined, infinity or typed lists, so these need marks of their own in the
    // file. The text "inf" and the object with a key "ints" could be taken for such marks and must
    // still come back as what they are.
    const Value::Object data{
        {"undefined", {}},
        {"null", Value::Null()},
        {"flag", true},
        {"numbers", Value::Array{{0.1, 1e300, Limits::denorm_min(), 9007199254740991.0,
                                  Limits::infinity(), -Limits::infinity()}}},
        {"texts", Value::Array{{"熊猫\r\"", std::string("a\0b", 3), "\xFF\xFE", "inf"}}},
        {"ints", Value::IntList{std::numeric_limits<int>::min(), 0, 7}},
        {"bools", Value::BoolList{true, false}},
        {"empty",
         Value::Array{{Value::IntList(), Value::BoolList(), Value::Array(), Value::Object()}}},
        {"gap", Value::Array{{1}, {{"5", Value()}, {"name", "x"}}}},
        {"lookalike", Value::Object{{"ints", Value::Array{{1, 2}}}}}};
    LocalStore& store = stores.open("s");
    store.data = data;
    EXPECT_TRUE(stored().empty());
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(stored() == data);
    EXPECT_EQ(store.storedSize(), files.read("local/s.json").size());

    // NaN differs from itself and -0.0 equals 0.0, so the comparison above could not vouch for
    // either.
    store.data = {{"nan", Limits::quiet_NaN()}, {"zero", -0.0}};
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::isnan(std::get<double>(stored().at("nan").content())));
    EXPECT_TRUE(std::signbit(std::get<double>(stored().at("zero").content())));

    stores.open("s").clear();
    EXPECT_TRUE(store.data.empty());
    EXPECT_EQ(store.storedSize(), 0U);
    EXPECT_FALSE(files.exists("local/s.json"));
}

TEST_F(StorageTest, ADamagedStoreStartsEmpty)
{
    // Among them are a number beyond double, an int of 2^32, an unknown mark, nesting of 200,000
    // and a text of 2,000,000 characters. Each is refused whole, not read in part.
    const std::string texts[] = {"",
                                 R"({"a": 1, "b")",
                                 "[1]",
                                 R"({"a": [1]})",
                                 R"({"a": 1e999})",
                                 R"({"a": {"what": 1}})",
                                 R"({"a": {"ints": [4294967296]}})",
                                 R"({"a": {"array": {"dense": 3}}})",
                                 R"({"a":)" + std::string(200'000, '[') +
                                     std::string(200'000, ']') + '}',
                                 R"({"a":")" + std::string(2'000'000, 'x') + R"("})"};
    for (const std::string& text : texts) {
        files.write("local/s.json", text);
        JsonStores nextRun(files);
        EXPECT_TRUE(nextRun.open("s").data.empty()) << text.substr(0, 40);
        EXPECT_EQ(nextRun.open("s").storedSize(), 0U) << text.substr(0, 40);
    }
}

TEST_F(StorageTest, WhatIsNoPlainFileHoldsNothingAndIsNeverWrittenThrough)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "data/local/s.json/inside");
    EXPECT_EQ(stores.open("s").storedSize(), 0U);
    EXPECT_FALSE(stores.open("s").flush()) << "a folder is not swapped away";
    EXPECT_TRUE(fs::exists(folder / "data/local/s.json/inside"));

    ASSERT_EQ(::mkfifo((folder / "data/local/t.json").c_str(), 0600), 0);
    EXPECT_EQ(stores.open("t").storedSize(), 0U) << "reading a pipe does not wait for a writer";
    EXPECT_THROW(files.read("local/t.json"), FileError);
    EXPECT_TRUE(stores.open("t").flush());
    EXPECT_TRUE(fs::is_regular_file(folder / "data/local/t.json"));

    // The other names of a file, and what a link points to, keep what they held.
    writeFile(folder / "outside", "kept");
    fs::create_symlink(folder / "outside", folder / "data/link");
    fs::create_hard_link(folder / "outside", folder / "data/hard");
    for (const char* name : {"link", "hard"}) {
        EXPECT_EQ(files.read(name), "kept") << name;
        // A hard link shares its contents with the other name, and a write through a symbolic link
        // lands in its target, so the name must be given a new file.
        files.write(name, "new");
        EXPECT_EQ(files.read(name), "new") << name;
        EXPECT_FALSE(fs::is_symlink(folder / "data" / name)) << name;
    }
    EXPECT_EQ(readFile(folder / "outside"), "kept");
}

TEST_F(StorageTest, AFailedFlushLeavesWhatWasStored)
{
    LocalStore& store = stores.open("s");
    store.data["count"] = 1;
    ASSERT_TRUE(store.flush());

    // Nesting 200 deep is more than a store accepts; the flush fails and the file still holds 1.
    Value tooDeep;
    for (int depth = 0; depth < 200; ++depth)
        tooDeep = Value::Object{{"in", tooDeep}};
    store.data["count"] = tooDeep;
    EXPECT_FALSE(store.flush());

    store.data["count"] = 2;
    // The disk now fails halfway through the bytes. The stored 1 survives because they do not go
    // straight into the store's own file.
    files.isFull = true;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(valueOf(stored(), "count").toInt(), 1);

    files.isFull = false;
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(valueOf(stored(), "count").toInt(), 2);
}

TEST_F(StorageTest, OneGameAtATimeHoldsADataFolder)
{
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    {
        const DataFolder held({});
        EXPECT_EQ(held.path(), folder / "lunvasso");
        // The same folder spelt otherwise must still count as held.
        EXPECT_THROW(DataFolder(folder / "lunvasso/."), std::runtime_error);
        EXPECT_TRUE(std::filesystem::is_empty(held.path()));
    }
    EXPECT_NO_THROW(DataFolder(folder / "lunvasso"));
    unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace lunvasso
