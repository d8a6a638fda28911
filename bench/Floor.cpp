/*
 * Measures what it costs to show a crowd when nothing has to be animated or rasterised any more. A
 * Crowd is built once, its backdrop and pandas are painted into images of their own, and each
 * timed frame only composes those images onto a screen buffer. Timings gather in one FrameTimes
 * over all calls of time(), so short spells add up to a single median.
 */
#include "Floor.h"

#include "Crowd.h"
#include "host/graphics/ScreenPixels.h"
#include "host/graphics/vector/Cairo.h"
#include "host/graphics/vector/Painter.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace lunvasso {

namespace {

constexpr int floorFrames = 300;
/// After other work, the floor takes this many frames to come back to its own speed.
constexpr int warmingFrames = 8;

/// An object's pixels, with their place on the screen.
struct Snapshot {
    // The object is painted at its place on the screen, and only the part within `area` is kept.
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
        // The offset puts the image's first pixel back at the area's corner, so no scaling or
        // resampling is needed.
        cairo_set_source_surface(screen, cairo_get_target(context.get()), pixels.area().left,
                                 pixels.area().top);
        cairo_paint(screen);
    }

    // Must stay declared before the context, which is opened on this raster's canvas.
    Raster pixels;
    CairoContext context;
};

} // namespace

/// Drawn into the same kind of screen as the game's.
struct Floor::Pixels {
    Pixels(Size screen, Crowd& crowd)
        : toScreen(Stage::fitTo(screen)),
          area(PixelRect::around({0, 0, screen.width, screen.height})),
          target(pixels.view(area.width(), area.height())),
          backdrop(crowd.backdrop(), toScreen, area),
          cairo(openContext({target.pixels, target.stride, area}))
    {
        for (const Clip* panda : crowd.pandas())
            pandas.emplace_back(*panda, toScreen,
                                PixelRect::around(toScreen.map(panda->stageBounds())));
    }

    void drawFrame() const
    {
        // SOURCE replaces every pixel of the last frame, so the screen needs no clearing. The
        // pandas need OVER to let the backdrop show through their transparent parts.
        backdrop.drawOn(cairo.get(), CAIRO_OPERATOR_SOURCE);
        for (const Snapshot& panda : pandas)
            panda.drawOn(cairo.get(), CAIRO_OPERATOR_OVER);
    }

    // The order of these members matters, as they are initialised in it: the backdrop needs the
    // matrix and the area, the target needs the pixels, and cairo needs the target.
    Matrix toScreen;
    PixelRect area;
    ScreenPixels pixels;
    PixelView target;
    Snapshot backdrop;
    std::vector<Snapshot> pandas;
    CairoContext cairo;
};

Floor::Floor(Size screen)
{
    // Lives only in this constructor. Its host is gone when the constructor returns, which leaves
    // room for the host of the game; the snapshots keep their own pixels.
    Crowd crowd(screen);
    pixels_ = std::make_unique<Pixels>(screen, crowd);
}

Floor::~Floor() = default;

void Floor::time(int frames)
{
    // These frames are drawn but not recorded, so they cannot raise the median.
    for (int frame = 0; frame < warmingFrames; ++frame)
        pixels_->drawFrame();
    for (int frame = 0; frame < frames; ++frame)
        times_.add(durationMs([&] { pixels_->drawFrame(); }));
}

double measureFloor(Size screen)
{
    Floor floor(screen);
    floor.time(floorFrames);
    return floor.ms();
}

} // namespace lunvasso
