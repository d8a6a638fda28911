#pragma once

#include "runtime/Signal.h"
#include "state/store/StoredCopy.h"

#include <cstdint>
#include <map>
#include <string>

namespace lunvasso {

class Container;
class MyFileObject;
class StoreAlert;

/// The durable stores of the running application, and what they share: the free space last measured
/// and the failure alert. The application root holds one, made before its first store is opened;
/// MyFileObject::getLocal finds it by itself.
class StoreRegistry {
public:
    /// The alert is shown among the children of `root`. Without one there is no alert.
    explicit StoreRegistry(Container* root);
    ~StoreRegistry();
    StoreRegistry(const StoreRegistry&) = delete;
    StoreRegistry& operator=(const StoreRegistry&) = delete;

    /// For an end without the exiting event, as by the Back key: call it before the last flushes.
    /// Every store saves what it holds, and all that is written from now on is synced to the disk.
    void prepareForExit();

private:
    friend class MyFileObject;

    static StoreRegistry& current();

    MyFileObject& open(const std::string& name, const StoreUse& use);
    void close(const std::string& name);
    /// Asks the player whether to start afresh the stores that could not be read.
    void reportUnreadable(MyFileObject& store);
    /// Tells the player, once a run, that a store could not be written.
    void reportUnwritable(MyFileObject& store);
    void startAfresh();
    StoreAlert* alert();

    Container* root_;
    std::map<std::string, std::unique_ptr<MyFileObject>> stores_;
    std::vector<std::unique_ptr<MyFileObject>> closed_; ///< Their clients may still hold them.
    std::vector<MyFileObject*> unreadable_;
    std::shared_ptr<StoreAlert> alert_;
    bool toldUnwritable_ = false;
    bool ERROR_FLG = false; ///< A store could not be read.
    std::uint64_t freeSpace_ = 0;
};

} // namespace lunvasso
