#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lunvasso {

/// An element of an XML file.
struct Markup {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Markup> children;
    int line = 0;
};

/// The read-only files shipped with the application, by paths such as "textfile/MoriMaster.txt".
class Package {
public:
    virtual ~Package() = default;

    /// None when the file is missing or unreadable.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// The paths of all files in a folder and its subfolders, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    /// The root element of an XML file. Throws an error that names the file and the line.
    virtual Markup readMarkup(const std::string& path) const = 0;
};

} // namespace lunvasso
