/*
 * Cuts a part out of an SVG file, with a costume file if one is given, and makes a drawing of it.
 * Parsed files are kept by path and drawings by the part's text.
 */
#include "host/graphics/svg/DrawingLoader.h"

#include "host/graphics/svg/SvgDrawing.h"
#include "host/graphics/svg/SvgFile.h"
#include "host/graphics/svg/SvgPart.h"
#include "runtime/machine/Package.h"

#include <stdexcept>

namespace lunvasso {

DrawingLoader::DrawingLoader(const Package& package) : package_(package) {}

// Stands here because destroying the files needs the whole of SvgFile, which the header only
// declares.
DrawingLoader::~DrawingLoader() = default;

std::shared_ptr<const Drawing> DrawingLoader::load(const std::string& path, const std::string& id,
                                                   const std::string& costumePath)
{
    const SvgPart part(file(path), id, costumePath.empty() ? nullptr : &file(costumePath));
    // A new entry is null, and stays so if building the drawing throws, so the next call tries
    // again.
    auto& drawing = drawings_[part.text()];
    if (!drawing)
        drawing = std::make_shared<SvgDrawing>(Figures(part));
    return drawing;
}

const SvgFile& DrawingLoader::file(const std::string& path)
{
    std::unique_ptr<SvgFile>& parsed = files_[path];
    if (!parsed) {
        const auto text = package_.read(path);
        if (!text)
            throw std::runtime_error(path + ": no such drawing file");
        parsed = std::make_unique<SvgFile>(path, *text);
    }
    return *parsed;
}

} // namespace lunvasso
