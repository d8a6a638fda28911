#pragma once

#include "shell/TextLoader.h"

#include <map>

namespace lunvasso {

/// Loads text files of the package by name and hands out their texts.
class TextManager {
public:
    explicit TextManager(const Package& package) : package_(package) {}

    /// A second call with the same name loads the file anew.
    void addFile(const std::string& fileName);
    // Both throw for a name that was never added.
    bool isLoaded(const std::string& fileName) const;
    const std::string& getLoadText(const std::string& fileName) const;
    void clearAllText();

private:
    const Package& package_;
    std::map<std::string, TextLoader> textLoaderArr;
};

} // namespace lunvasso
