#pragma once

#include "runtime/machine/LocalStores.h"

#include <memory>

namespace lunvasso {

class FileSystem;

/// The local stores, each as the file "local/<name>.json" of the private storage. A flush replaces
/// the file in one step and waits for the disk.
class JsonStores : public LocalStores {
public:
    explicit JsonStores(FileSystem& files) : files_(files) {}

    LocalStore& open(const std::string& name) override;

private:
    FileSystem& files_;
    std::map<std::string, std::unique_ptr<LocalStore>> stores_;
};

} // namespace lunvasso
