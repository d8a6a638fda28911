/*
 * Paints a drawing's figures in their order, taking neighbours that share a layer together. For
 * each level of nesting, paint calls itself one layer deeper: the layer's figures go to a raster
 * of their own, which is then clipped or faded as a whole onto the canvas. The two entry points
 * differ only in the solid flag, which makes paints opaque so that the result can serve as a mask.
 */
#include "host/graphics/vector/FigurePainter.h"

#include "host/graphics/pixels/Blender.h"
#include "host/graphics/svg/Figures.h"
#include "host/graphics/vector/Rasteriser.h"

#include <span>

namespace lunvasso {

namespace {

class FigurePainter {
public:
    explicit FigurePainter(const Matrix& matrix) : matrix_(matrix) {}

    /// The figures lie in the same `depth` layers, which the caller sees to. With `solid`, every
    /// paint counts as opaque.
    void paint(const Canvas& canvas, std::span<const Figure> figures, std::size_t depth, bool solid)
    {
        // Each round takes the longest run of figures with the same layer at this depth. Layers A,
        // A, none, B make three runs, painted in that order, so the stacking is kept.
        while (!figures.empty()) {
            const Layer* layer = layerOf(figures.front(), depth);
            const auto end = std::ranges::find_if(
                figures, [&](const Figure& figure) { return layerOf(figure, depth) != layer; });
            const std::span run(figures.begin(), end);
            if (layer) {
                paintLayer(canvas, *layer, run, depth + 1, solid);
            } else {
                for (const Figure& figure : run)
                    paintFigure(canvas, figure, solid);
            }
            figures = figures.subspan(run.size());
        }
    }

private:
    // Null if the figure is nested less deeply than this; it is then painted straight onto the
    // canvas. Layers are told apart by address.
    static const Layer* layerOf(const Figure& figure, std::size_t depth)
    {
        return depth < figure.layers.size() ? figure.layers[depth].get() : nullptr;
    }

    Canvas under(const Canvas& canvas, const Rect& inkBounds) const
    {
        return canvas.cropped(PixelRect::around(matrix_.map(inkBounds)));
    }

    void paintLayer(const Canvas& whole, const Layer& layer, std::span<const Figure> figures,
                    std::size_t depth, bool solid)
    {
        Rect inkBounds;
        for (const Figure& figure : figures)
            inkBounds = inkBounds.united(figure.inkBounds);
        const Canvas canvas = under(whole, inkBounds);
        if (canvas.area.isEmpty())
            return;

        // Fading the finished group, not its figures, keeps overlaps even: two opaque figures at
        // 0.5 cover 0.5 where they cross, not 0.75.
        Raster content(canvas.area);
        paint(content.canvas(), figures, depth, solid);
        if (layer.clip) {
            Raster mask(canvas.area);
            // A clip counts by its coverage alone, hence solid, and its own figures' layers are
            // counted from 0 again.
            paint(mask.canvas(), layer.clip->list(), 0, true);
            layMasked(canvas, std::move(content), mask);
        } else {
            Blender({.alpha = solid ? 1 : layer.opacity}).lay(canvas, content);
        }
    }

    void paintFigure(const Canvas& canvas, const Figure& figure, bool solid)
    {
        // The ink bounds are already in the drawing's units, so figure.matrix is for the contours
        // alone.
        if (under(canvas, figure.inkBounds).area.isEmpty())
            return;
        const Matrix matrix = matrix_ * figure.matrix;
        const auto stroke = [&] {
            // Solid swaps a paint only where there is one; a figure without a line still gets
            // none.
            if (figure.line)
                rasteriser_.stroke(canvas, *figure.contours, matrix, solid ? opaque_ : *figure.line,
                                   figure.stroke);
        };
        if (figure.lineBelowFill)
            stroke();
        if (figure.fill)
            rasteriser_.fill(canvas, *figure.contours, matrix, solid ? opaque_ : *figure.fill,
                             figure.evenOdd);
        if (!figure.lineBelowFill)
            stroke();
    }

    Matrix matrix_;
    Paint opaque_;
    Rasteriser rasteriser_;
};

} // namespace

void paintFigures(const Canvas& canvas, const Figures& figures, const Matrix& matrix)
{
    FigurePainter(matrix).paint(canvas, figures.list(), 0, false);
}

void coverFigures(const Canvas& canvas, const Figures& figures, const Matrix& matrix)
{
    FigurePainter(matrix).paint(canvas, figures.list(), 0, true);
}

} // namespace lunvasso
