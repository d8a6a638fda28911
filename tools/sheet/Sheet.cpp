/*
 * Lays cells out as one picture in two stages. Each cell becomes a tile, measured in whole pixels
 * with its label, and tiles gather in a row until the next one would not fit or asks for a new
 * row. The finished row is then appended to a common draw list, and the sheet's size grows with
 * it, so the final image is made only after the last row.
 */
#include "Sheet.h"

#include "runtime/Runtime.h"
#include "runtime/machine/Graphics.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lunvasso {

namespace {

// In pixels.
constexpr double rowWidth = 2000;
constexpr double gap = 10;
constexpr double labelHeight = 20;
constexpr TextFormat labelFormat{.size = 15, .color = 0x202020};

constexpr Color sheetColor = 0xE4E6E4;
constexpr Color cellColor = 0xB9C2BC;

std::shared_ptr<TextBlock> labelOf(const Cell& cell, const Rect& box)
{
    return std::make_shared<TextBlock>(
        box, labelFormat, std::vector<TextRun>{{cell.label, labelFormat.color, labelFormat.size}});
}

/// A cell with its measures in whole pixels.
struct Tile {
    Tile(const Cell& shown, double scale) : cell(shown)
    {
        // Edges are rounded outwards so that no part of the box is lost. Scaled edges at -10.5 and
        // 20.2 give an origin of 11 and a width of 21 + 11 = 32.
        const Rect box = Matrix::scaling(scale).map(cell.box);
        origin = {-std::floor(box.x), -std::floor(box.y)};
        size = {std::ceil(box.right()) + origin.x, std::ceil(box.bottom()) + origin.y};
        width =
            std::max(size.width, std::ceil(machine().graphics.measure(*labelOf(cell, {})).width));

        DrawList content = cell.content;
        // The origin is in scaled pixels, so the shift has to be applied after the scaling.
        for (DrawCommand& command : content)
            command.matrix = Matrix::translation(origin) * Matrix::scaling(scale) * command.matrix;
        image = std::make_shared<Image>(size, std::move(content), cellColor);
    }

    // Refers to the caller's cell, which must outlive the tile.
    const Cell& cell;
    Point origin; ///< The content's, within the image.
    Size size;
    double width = 0; ///< With the label.
    ImagePtr image;
};

/// Adds a row at the bottom of the sheet, which grows.
void addRow(std::span<const Tile> row, DrawList& list, Size& sheet)
{
    // Not zero, because a box that lies wholly below its origin has a negative origin.y, and one
    // wholly above it a negative depth.
    double above = -HUGE_VAL;
    double below = -HUGE_VAL;
    for (const Tile& tile : row) {
        above = std::max(above, tile.origin.y);
        below = std::max(below, tile.size.height - tile.origin.y);
    }
    // Tiles hang from a common baseline. With the sheet 10 high so far and origins at 30 and 50,
    // the baseline is 60 and the tiles start at 30 and 10.
    const double baseline = sheet.height + above;
    double x = gap;
    for (const Tile& tile : row) {
        // Where the label is wider than the picture, the picture is centred over it, rounded down
        // to stay on whole pixels.
        const double left = x + std::floor((tile.width - tile.size.width) / 2);
        list.push_back({tile.image, Matrix::translation({left, baseline - tile.origin.y})});
        list.push_back({labelOf(tile.cell, {x, baseline + below, tile.width, labelHeight})});
        x += tile.width + gap;
    }
    sheet = {std::max(sheet.width, x), baseline + below + labelHeight + gap};
}

} // namespace

ImagePtr layOutSheet(const std::vector<Cell>& cells, double scale)
{
    DrawList list;
    Size sheet{gap, gap};
    std::vector<Tile> row;
    double used = 0;
    for (const Cell& cell : cells) {
        Tile tile(cell, scale);
        // A tile wider than the limit still gets a row, alone, since an empty row is never closed.
        // Two tiles of 990 fit, as 1000 + 990 is under 2000; a third starts a new row.
        if (!row.empty() && (cell.startsRow || used + tile.width > rowWidth)) {
            addRow(row, list, sheet);
            row.clear();
            used = 0;
        }
        used += tile.width + gap;
        row.push_back(std::move(tile));
    }
    if (!row.empty())
        addRow(row, list, sheet);
    return std::make_shared<Image>(sheet, std::move(list), sheetColor);
}

} // namespace lunvasso
