#pragma once

#include "runtime/machine/Package.h"

#include <filesystem>

namespace lunvasso {

/// The application package as a folder on disk.
class AssetFolder : public Package {
public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    /// The assets installed with this program, else those of the source tree it was built from.
    static std::filesystem::path locate();

    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    Markup readMarkup(const std::string& path) const override;

private:
    std::filesystem::path root_;
};

/// The root element of an XML text. An error names the path and the line.
Markup parseMarkup(const std::string& path, std::string_view text);

} // namespace lunvasso
