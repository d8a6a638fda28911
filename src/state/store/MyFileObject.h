#pragma once

#include "runtime/Signal.h"
#include "runtime/Value.h"
#include "state/store/StoredCopy.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lunvasso {

class FileSystem;
class LocalStore;
class StoreRegistry;

/// A named set of values that is kept across runs, and that no single fault of the storage can
/// cost. It has two copies, each stamped with a save counter and checked against damage: a primary
/// file, written while the application is active, and a secondary in a local store, written as it
/// is suspended, as it exits, and once a minute in between. Opening takes the best of every copy
/// that may hold the store, repairs the others, and keeps aside what it would otherwise write over
/// (docs/save-format.md).
class MyFileObject {
    struct PrivateLockClass {};

public:
    enum FileStatus {
        READ_SUCCESS = 0,
        READ_FAILURE = 1,
        READ_PRIM_ONLY = 2,
        READ_SECO_ONLY = 3,
        READ_INITIALIZE = 4,
        READ_OLD_RESERVE = 5
    };
    enum ErrorType {
        ERROR_TYPE_NONE = 0,
        ERROR_TYPE_READ_EOF = 1,
        ERROR_TYPE_READ_IO = 2,
        ERROR_TYPE_READ_DEF = 3,
        ERROR_TYPE_WRITE_Error = 4,
        ERROR_TYPE_NOTFOUND = 5
    };
    struct Errors {
        ErrorType primary = ERROR_TYPE_NONE;
        ErrorType secondary = ERROR_TYPE_NONE;
        ErrorType master = ERROR_TYPE_NONE;
    };

    /// The store of that name, opened at the first call, which alone says what it is for. It lives
    /// as long as the StoreRegistry.
    static MyFileObject& getLocal(const std::string& name, const StoreUse& use = {});
    /// Ends the store of that name, so that the next getLocal opens it anew.
    static void close(const std::string& name);

    /// Bytes free on the storage, as last measured.
    static std::uint64_t spaceAvailable();
    static constexpr std::string_view version() { return "1.0.6"; }
    static constexpr std::string_view description()
    {
        return "Every copy carries a check, and none that holds more is written over unkept.";
    }

    MyFileObject(PrivateLockClass, StoreRegistry& registry, std::string name, const StoreUse& use);
    MyFileObject(const MyFileObject&) = delete;
    MyFileObject& operator=(const MyFileObject&) = delete;

    /// The content. Read it with valueOf, to which a missing key is undefined.
    Value::Object data;

    /// Raises the counter and writes the copy that the lifecycle calls for, or the other one if
    /// that fails, and now and then both. True if a copy was written.
    bool flush();
    /// Deletes what is stored, and what was kept aside, and begins an empty store.
    void clear();
    /// Keeps what the store holds now aside, for a client that is about to replace it with
    /// something that it judges worth less.
    void keepAside();

    FileStatus status() const { return FILE_STATUS; }
    const Errors& errors() const { return errors_; }
    /// Whether the open found something stored.
    bool isExist() const { return FILE_STATUS != READ_INITIALIZE && FILE_STATUS != READ_FAILURE; }
    /// Whether no copy could be read, so that it saves nothing until the application starts again.
    bool isDenied() const { return DENY_FLG; }
    const StoreUse& use() const { return use_; }
    /// The primary file's bytes when the store was last created; 0 if it was not in this run.
    std::size_t size() const { return size_; }

    // For finding faults.

    void test_PrimaryDelete();
    void test_SecondaryDelete();
    void viewAlertMessage();
    void writeHaveAllElements() const;

private:
    friend class StoreRegistry;

    enum class Copy { Primary, Secondary };
    enum class Activation { Active, Deactivating, Deactivated };
    using Content = std::optional<Value::Object>;
    using Copies = std::vector<StoredCopy>;
    /// The copies that an open found beside the kept ones.
    struct Found {
        StoredCopy primary, draft, secondary;
    };
    /// How writing one of the two copies stands in this run.
    struct Health {
        bool blocked = false; ///< It is there but cannot be read, so it is not written over.
        bool failing = false; ///< The last attempt to write it failed.
    };

    static std::unique_ptr<MyFileObject> make(StoreRegistry& registry, const std::string& name,
                                              const StoreUse& use);

    // Opening.
    void open();
    Found readCopies();
    StoredCopy readFileCopy(StoredCopy::Where where, const std::string& file);
    StoredCopy readSecondaryCopy();
    void openExisting(const Found& found, bool hasMaster);
    bool openNew(const Found& found);
    void setAside(const Found& found);
    void repair(const Found& found, const StoredCopy& best);
    void startCountingOver();
    bool create();
    void startAfresh();
    void deny();
    Content findOldCopy(const Found& found);
    void carryOverPlainStore();
    void mergeReserve();

    // Keeping aside.
    bool keep(const StoredCopy& copy, const std::function<bool(const std::string& slot)>& put);
    bool keepBytes(const StoredCopy& copy);
    bool keepFile(const std::string& file);
    std::vector<StoredCopy*> slotsFor(const StoredCopy& copy);
    void forgetKeptCopies();

    // The lifecycle.
    void followLifecycle();
    void prepareForExit();
    void shut();
    bool warnIfClosed() const;

    // Saving.
    void raiseCounter();
    std::optional<Copy> targetOfState() const;
    bool secondaryDue() const;
    Health& healthOf(Copy copy) { return health_[static_cast<std::size_t>(copy)]; }
    const Health& healthOf(Copy copy) const { return health_[static_cast<std::size_t>(copy)]; }
    bool write(Copy copy);
    bool writePrimary();
    bool writeSecondary();
    void writeMaster();

    // The storage. No failure of it gets past these.
    LocalStore* openLocalStore(const std::string& name);
    bool writeSwapped(const std::string& file, std::string_view bytes);
    bool writeWhole(const std::string& file, std::string_view bytes);
    void removeFile(const std::string& file);
    void syncPrimary();
    void syncFile(const std::string& file);
    void measureFreeSpace();
    template <class Operation>
    bool attempt(Operation operation);

    StoreRegistry& registry_;
    FileSystem& files_;
    std::string name_;
    StoreUse use_;
    std::string primaryFile_;
    int loaded_iterator = 0;
    FileStatus FILE_STATUS = READ_SUCCESS;
    Errors errors_;
    Activation activationFlg = Activation::Active;
    bool DENY_FLG = false;
    bool CLOSED_FLG = false;
    bool exitFlg = false;
    bool primaryUnsynced_ = false;
    bool masterOwed_ = false; ///< A store whose master could not be written yet.
    std::array<Health, 2> health_;
    double secondaryWrittenMs_ = 0; ///< On the run-time clock, when last attempted.
    std::size_t size_ = 0;
    Copies kept_; ///< The slots for what was kept aside, as they are now.
    std::vector<Subscription> lifecycle_;
};

} // namespace lunvasso
