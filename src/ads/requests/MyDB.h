#pragma once

#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

class MyFileObject;

/// Registers the installation with the maker's server. A request that fails is not repeated before
/// the next start.
class MyDB {
public:
    enum Os { OS_IOS = 1, OS_OTHER = 2 };

    static bool isRegistered(const MyFileObject& settings);

    /// Any completed answer is noted in the settings store as a registration.
    void _install(const std::string& host, const std::string& appKey, MyFileObject& settings,
                  int os);

private:
    Subscription myLoader;
};

} // namespace lunvasso
