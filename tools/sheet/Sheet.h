#pragma once

#include "runtime/display/Picture.h"

namespace lunvasso {

/// One labelled picture of a sheet.
struct Cell {
    std::string label;
    DrawList content;
    Rect box; ///< The part of the content's plane to show.
    bool startsRow = false;
};

/// Sets the cells out in rows, at `scale` pixels to the unit, with their origins level.
ImagePtr layOutSheet(const std::vector<Cell>& cells, double scale);

} // namespace lunvasso
