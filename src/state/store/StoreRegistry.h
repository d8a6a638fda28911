#pragma once

#include "runtime/Signal.h"

#include <cstdint>
#include <map>
#include <string>

namespace lunvasso {

class Container;
class MyFileObject;
class StoreAlert;

/// The durable stores of the running application, and what they share: the health of the storage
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
    /// What was written, and all that is written from now on, is synced to the disk.
    void prepareForExit();

private:
    friend class MyFileObject;

    static StoreRegistry& current();

    MyFileObject& open(const std::string& name);
    void close(const std::string& name);
    void showAlert();
    void recreateAll();

    Container* root_;
    std::map<std::string, std::unique_ptr<MyFileObject>> stores_;
    std::vector<std::unique_ptr<MyFileObject>> closed_; ///< Their clients may still hold them.
    std::shared_ptr<StoreAlert> alert_;
    bool ALERT_FLG = false;       ///< The alert has been shown: no store saves any more.
    bool ERROR_FLG = false;       ///< A store failed to open.
    bool LESS_MEMORY_FLG = false; ///< The storage has proved unusable.
    std::uint64_t freeSpace_ = 0;
};

} // namespace lunvasso
