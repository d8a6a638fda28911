/*
 * Gives each test a fresh in-memory package, a renderer that reads from it and a pixel buffer as
 * its screen. Tests put SVG markup into the package, load it as drawings, render draw lists into
 * the buffer and read back single pixels or the bounds of a colour. The buffer persists between
 * renders, so a test can fill it beforehand to see which pixels a frame writes.
 */
#pragma once

#include "host/graphics/Renderer.h"
#include "support/TestPackage.h"

#include <gmock/gmock.h>

namespace lunvasso {

/// A renderer with a screen of the stage's size, and no runtime.
class RendererFixture : public testing::Test {
protected:
    static constexpr int width = 640;
    static constexpr int height = 1120;
    static constexpr std::size_t cacheBytes = 8 << 20;

    static constexpr Color ground = 0x000000;
    static constexpr Color red = 0xFF0000;
    static constexpr Color green = 0x00FF00;
    static constexpr Color blue = 0x0000FF;
    static constexpr Color white = 0xFFFFFF;

    /// Adds an SVG file with these elements and returns its path.
    std::string svg(const std::string& elements, const std::string& rootAttributes = "")
    {
        // The rising number gives each call its own path, so equal markup still makes a separate
        // file.
        std::string path = "art/file" + std::to_string(++fileCount_) + ".svg";
        package.put(path, "<svg " + rootAttributes + ">" + elements + "</svg>");
        return path;
    }
    std::shared_ptr<const Drawing> drawing(const std::string& elements)
    {
        return renderer.loadDrawing(svg(elements), "", "");
    }

    void render(const DrawList& list, Finish finish = Finish::Quick)
    {
        renderer.render(list, {pixels.data(), width, height, width}, finish);
    }
    /// With nothing on the screen.
    void passFrames(int count)
    {
        for (; count > 0; --count)
            render({});
    }
    // The mask drops the top byte, so comparisons ignore alpha.
    Color at(int x, int y) const { return pixels.at(y * width + x) & white; }

    /// The box around the pixels of exactly that colour.
    Rect extentOf(Color color) const
    {
        // Stays an empty Rect when no pixel matches.
        Rect extent;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == color)
                    extent = extent.united({double(x), double(y), 1, 1});
            }
        }
        return extent;
    }

    // Must stay declared before the renderer, which is constructed from it and destroyed first.
    TestPackage package;
    Renderer renderer{package, cacheBytes};
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height);

private:
    int fileCount_ = 0;
};

/// The greatest difference in any one channel.
inline int distance(Color first, Color second)
{
    // Bits above the low 24 are ignored; callers shift alpha down to compare it.
    int greatest = 0;
    for (const int bits : {0, 8, 16})
        greatest =
            std::max(greatest, std::abs(int(first >> bits & 255) - int(second >> bits & 255)));
    return greatest;
}

MATCHER_P2(IsBoxNear, box, tolerance, "")
{
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.width << " x "
                     << arg.height;
    // Compares the four edges, so an error in position and one in size cannot cancel out.
    return std::max({std::abs(arg.left() - box.left()), std::abs(arg.top() - box.top()),
                     std::abs(arg.right() - box.right()), std::abs(arg.bottom() - box.bottom())}) <=
           tolerance;
}

} // namespace lunvasso
