#pragma once

#include "host/storage/DiskFileSystem.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "state/store/MyFileObject.h"
#include "state/store/StoreRegistry.h"
#include "support/PreparedSave.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunvasso {

/// A disk that notes each operation as "verb name", and lets a test make any of them fail. A write
/// that fails leaves half of its bytes. It never really waits for the disk.
class WatchedDisk : public DiskFileSystem {
public:
    using DiskFileSystem::DiskFileSystem;

    std::string read(const std::string& name) const override
    {
        note("read " + name);
        return DiskFileSystem::read(name);
    }
    void write(const std::string& name, std::string_view bytes) override
    {
        if (!dead)
            DiskFileSystem::write(name, bytes.substr(0, bytes.size() / 2));
        note("write " + name);
        DiskFileSystem::write(name, bytes);
    }
    void rename(const std::string& from, const std::string& to) override
    {
        note("replace " + to);
        DiskFileSystem::rename(from, to);
    }
    void exchange(const std::string& from, const std::string& to) override
    {
        note("replace " + to);
        DiskFileSystem::exchange(from, to);
    }
    void sync(const std::string& name) override { note("sync " + name); }
    void remove(const std::string& name) override
    {
        note("remove " + name);
        DiskFileSystem::remove(name);
    }

    int count(const std::string& operation) const
    {
        return static_cast<int>(std::count(operations.begin(), operations.end(), operation));
    }
    void heal()
    {
        fails = {};
        dead = false;
        operations.clear();
    }

    mutable std::vector<std::string> operations;
    std::function<bool(const std::string& operation)> fails;
    FileError::Kind failure = FileError::Kind::Io;
    bool dead = false; ///< The process was killed: nothing reaches the disk any more.

private:
    void note(const std::string& operation) const
    {
        operations.push_back(operation);
        if (dead || (fails && fails(operation)))
            throw FileError(failure, operation);
    }
};

/// A runtime with stores on a watched disk, under a plain container in place of the root.
class StoreTest : public RuntimeTest {
protected:
    StoreTest()
    {
        substitutes.files = disk;
        StoreTest::restart();
    }

    /// Kills the application and starts it again.
    void restart() override
    {
        stores.reset();
        RuntimeTest::restart();
        root = &stage().addNew<Container>();
        stores.emplace(root);
    }

    const std::shared_ptr<WatchedDisk> disk = std::make_shared<WatchedDisk>(dataFolder.path());
    Container* root = nullptr;
    std::optional<StoreRegistry> stores;
};

/// The same with the master data, the game state and the character list.
class StateTest : public StoreTest {
protected:
    /// Kills the application if it runs, and starts it as far as its first scene.
    void start()
    {
        cdm.reset();
        stm.reset();
        restart();
        pro.emplace(machine().package, machine().random);
        stm.emplace(*pro);
        cdm.emplace(*pro, *stm);
        pro->_init();
        stm->_init();
        cdm->_init();
    }
    void start(const PreparedSave& save)
    {
        save.writeTo(dataFolder.path());
        start();
    }

    std::optional<Pro> pro;
    std::optional<StatusManager> stm;
    std::optional<CharaDataManager> cdm;
};

} // namespace lunvasso
