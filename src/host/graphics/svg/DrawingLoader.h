#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace lunvasso {

class Drawing;
class Package;
class SvgFile;

/// Makes drawings from the package's SVG files, each of which it reads once. Parts that come out
/// the same, as many do under different costumes, are one drawing and so share their sprites.
class DrawingLoader {
public:
    explicit DrawingLoader(const Package& package);
    ~DrawingLoader();

    std::shared_ptr<const Drawing> load(const std::string& path, const std::string& id,
                                        const std::string& costumePath);

private:
    const SvgFile& file(const std::string& path);

    const Package& package_;
    std::map<std::string, std::unique_ptr<SvgFile>> files_;
    /// By the text of the part.
    std::unordered_map<std::string, std::shared_ptr<const Drawing>> drawings_;
};

} // namespace lunvasso
