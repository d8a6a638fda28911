#include "Floor.h"

#include "Crowd.h"
#include "FrameBenchmark.h"
#include "host/graphics/vector/Cairo.h"
#include "host/graphics/vector/Painter.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace lunvasso {

namespace {

constexpr int floorFrames = 300;

/// An object's pixels, with their place on the screen.
struct Snapshot {
    Snapshot(const DisplayObject& object, const Matrix& toScreen, const PixelRect& area)
        : pixels(paintPicture(*object.drawToImage({double(area.right), double(area.bottom)},
                                                  toScreen * object.stageMatrix()),
                              {}, area)),
          context(openContext(pixels.canvas()))
    {
    }

    void drawOn(cairo_t* screen, cairo_operator_t how) const
    {
        cairo_set_operator(screen, how);
        cairo_set_source_surface(screen, cairo_get_target(context.get()), pixels.area().left,
                                 pixels.area().top);
        cairo_paint(screen);
    }

    Raster pixels;
    CairoContext context;
};

} // namespace

double measureFloor(Size screen)
{
    Crowd crowd(screen);
    const Matrix toScreen = Stage::fitTo(screen);
    Raster target(PixelRect::around({0, 0, screen.width, screen.height}));
    const Snapshot backdrop(crowd.backdrop(), toScreen, target.area());
    std::vector<Snapshot> pandas;
    for (const Clip* panda : crowd.pandas())
        pandas.emplace_back(*panda, toScreen,
                            PixelRect::around(toScreen.map(panda->stageBounds())));

    const CairoContext cairo = openContext(target.canvas());
    FrameTimes times;
    for (int frame = 0; frame < floorFrames; ++frame) {
        times.add(durationMs([&] {
            backdrop.drawOn(cairo.get(), CAIRO_OPERATOR_SOURCE);
            for (const Snapshot& panda : pandas)
                panda.drawOn(cairo.get(), CAIRO_OPERATOR_OVER);
        }));
    }
    return times.median();
}

} // namespace lunvasso
