#pragma once

#include "host/storage/AssetFolder.h"

#include <map>

namespace lunvasso {

/// The real assets, with files added, changed or taken away in memory.
class TestPackage : public AssetFolder {
public:
    TestPackage() : AssetFolder(locate()) {}

    void put(const std::string& path, std::string content) { added_[path] = std::move(content); }
    /// Takes away every file whose path begins so, such as "clips/".
    void remove(const std::string& prefix);

    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;

private:
    bool isRemoved(const std::string& path) const;

    std::map<std::string, std::string> added_;
    std::vector<std::string> removed_;
};

/// Elements of that tag, each inside the one before, as deep as asked: a file whose reader must not
/// follow it by recursion.
std::string nestedElements(const std::string& tag, int depth);

} // namespace lunvasso
