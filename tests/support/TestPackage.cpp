/*
 * Lays files held in memory over the asset folder. An added file wins over a removed prefix, and
 * that over the folder, so the order of calls matters only between put() and remove().
 */
#include "support/TestPackage.h"

#include <algorithm>
#include <set>

namespace lunvasso {

void TestPackage::remove(const std::string& prefix)
{
    // Files added earlier go too, but one put afterwards is seen: remove("clips/") and then
    // put("clips/test.xml") leaves that file alone under the prefix.
    std::erase_if(added_, [&](const auto& file) { return file.first.starts_with(prefix); });
    removed_.push_back(prefix);
}

std::optional<std::string> TestPackage::read(const std::string& path) const
{
    if (const auto file = added_.find(path); file != added_.end())
        return file->second;
    return isRemoved(path) ? std::nullopt : AssetFolder::read(path);
}

std::vector<std::string> TestPackage::list(const std::string& folder) const
{
    std::set<std::string> paths;
    for (const std::string& path : AssetFolder::list(folder)) {
        if (!isRemoved(path))
            paths.insert(path);
    }
    for (const auto& [path, content] : added_) {
        // Joining with an empty name ends the folder in a slash, so that "clips" does not match
        // "clips2/a.xml".
        if (path.starts_with((std::filesystem::path(folder) / "").string()))
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

bool TestPackage::isRemoved(const std::string& path) const
{
    return std::any_of(removed_.begin(), removed_.end(),
                       [&](const std::string& prefix) { return path.starts_with(prefix); });
}

std::string nestedElements(const std::string& tag, int depth)
{
    std::string nested;
    for (int level = 0; level < depth; ++level)
        nested += '<' + tag + '>';
    for (int level = 0; level < depth; ++level)
        nested += "</" + tag + '>';
    return nested;
}

} // namespace lunvasso
