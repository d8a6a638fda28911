#pragma once

#include "runtime/Signal.h"
#include "runtime/Value.h"

#include <cstdint>
#include <optional>

namespace lunvasso {

class FileSystem;
class LocalStore;
class StoreRegistry;

/// A named set of values that is kept across runs and survives a save that is cut short. It has two
/// copies, each stamped with a save counter: a primary file, written while the application is
/// active, and a secondary in a local store, written as it is suspended. Opening takes the newer
/// and repairs the other (docs/save-format.md).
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

    /// The store of that name, opened at the first call. It lives as long as the StoreRegistry.
    static MyFileObject& getLocal(const std::string& name);
    /// Ends the store of that name, so that the next getLocal opens it anew.
    static void close(const std::string& name);

    /// Bytes free on the storage, as last measured.
    static std::uint64_t spaceAvailable();
    static constexpr std::string_view version() { return "1.0.6"; }
    static constexpr std::string_view description()
    {
        return "A copy is written beside the old one, and then takes its place in one step.";
    }

    MyFileObject(PrivateLockClass, StoreRegistry& registry, std::string name);
    MyFileObject(const MyFileObject&) = delete;
    MyFileObject& operator=(const MyFileObject&) = delete;

    /// The content. Read it with valueOf, to which a missing key is undefined.
    Value::Object data;

    /// Raises the counter and writes one copy; true only if that copy was written.
    bool flush();
    /// Deletes what is stored and begins an empty store.
    void clear();

    FileStatus status() const { return FILE_STATUS; }
    const Errors& errors() const { return errors_; }
    /// Whether the open found something stored.
    bool isExist() const { return FILE_STATUS != READ_INITIALIZE && FILE_STATUS != READ_FAILURE; }
    /// The primary file's bytes when the store was last created; 0 if it was not in this run.
    std::size_t size() const { return size_; }

    // For finding faults.

    void test_PrimaryDelete();
    void test_SecondaryDelete();
    void viewAlertMessage();
    void writeHaveAllElements() const;

private:
    friend class StoreRegistry;

    enum class Copy { None, Primary, Secondary };
    enum class Activation { Active, Deactivating, Deactivated };
    using Content = std::optional<Value::Object>;

    static std::unique_ptr<MyFileObject> make(StoreRegistry& registry, const std::string& name);

    void open();
    void openExisting();
    void openNew();
    void setPrimaryAside();
    bool create();
    void deny();
    Content findOldCopy();
    void carryOverPlainStore();
    void mergeReserve();
    void followLifecycle();
    void prepareForExit();
    void shut();
    bool warnIfClosed() const;

    Content readFile(const std::string& file, ErrorType& error);
    Content readSecondary();
    LocalStore* openLocalStore(const std::string& name);
    Copy targetOfState() const;
    bool write(Copy copy);
    bool writePrimary();
    bool writeSecondary();
    bool writeFile(const std::string& file, std::string_view bytes);
    void removeFile(const std::string& file);
    void syncPrimary();
    void syncFile(const std::string& file);
    void measureFreeSpace();
    template <class Operation>
    bool attempt(Operation operation);

    StoreRegistry& registry_;
    FileSystem& files_;
    std::string name_;
    std::string primaryFile_;
    int loaded_iterator = 0;
    FileStatus FILE_STATUS = READ_SUCCESS;
    Errors errors_;
    Activation activationFlg = Activation::Active;
    Copy IGNORE_FLG = Copy::None; ///< After a failed flush, the only copy that is still written.
    Copy LAST_WRITE_NO = Copy::None;
    bool DENY_FLG = false;
    bool CLOSED_FLG = false;
    bool exitFlg = false;
    bool primaryUnsynced_ = false;
    std::size_t size_ = 0;
    std::vector<Subscription> lifecycle_;
};

} // namespace lunvasso
