/*
 * Paints pictures onto canvases according to their kind. Except for text, paint first crops the
 * canvas to what the picture may touch; it then hands drawings to the figure painter, text to its
 * layout and shapes to cairo. Images and masked pictures hold lists, which lead back to paint with
 * the matrices multiplied on the way. A parallel path through cover makes the opaque areas of
 * masks and ignores colours. Content that needs a mask or a colour change is painted on a raster
 * of its own before it is laid on the canvas.
 */
#include "host/graphics/vector/Painter.h"

#include "host/graphics/pixels/Blender.h"
#include "host/graphics/svg/SvgDrawing.h"
#include "host/graphics/vector/Cairo.h"
#include "host/graphics/vector/FigurePainter.h"
#include "host/graphics/vector/Stamps.h"
#include "host/graphics/vector/TextLayout.h"

#include <numbers>

namespace lunvasso {

namespace {

/// A drawing in an image is stamped up to this many pixels, and this many each way.
constexpr double largestStamp = 128 * 128;
constexpr double longestStampSide = 256;

// A negative amount shrinks the box, by twice that in width and height, and may leave it empty.
Rect grown(const Rect& rect, double by)
{
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

void traceBox(cairo_t* cairo, const Rect& box)
{
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
}

/// The shape's edge, moved inward by `inset`.
void traceShape(cairo_t* cairo, const Shape& shape, double inset)
{
    constexpr double quarter = std::numbers::pi / 2;
    const Rect box = grown(shape.bounds(), -inset);
    // An inset of half the box or more leaves nothing to trace. For an outline that wide, the
    // inner edge is missing and the whole shape is filled with the outline's colour.
    if (box.isEmpty())
        return;
    // Taking the inset off the radius keeps an outline equally wide around the corners. The radius
    // is also held to half of each side: 15 on a box of 40 by 20 becomes 10.
    const double radius = std::min({shape.style.radius - inset, box.width / 2, box.height / 2});
    // Without a new sub-path, cairo would draw a line from the previous edge to the start of the
    // first arc.
    cairo_new_sub_path(cairo);
    if (shape.style.oval) {
        // A unit circle is stretched into the oval. Ending the scope restores the matrix but
        // leaves the path, which cairo keeps apart from the saved state.
        const CairoScope scope(
            cairo, {box.width / 2, 0, 0, box.height / 2, box.centre().x, box.centre().y});
        cairo_arc(cairo, 0, 0, 1, 0, 4 * quarter);
    } else if (radius > 0) {
        // The box of the four corner arcs' centres. The angles run from the x axis towards the y
        // axis, so the first arc is at the bottom right; cairo joins the arcs with lines, which
        // become the sides.
        const Rect centres = grown(box, -radius);
        cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, quarter);
        cairo_arc(cairo, centres.left(), centres.bottom(), radius, quarter, 2 * quarter);
        cairo_arc(cairo, centres.left(), centres.top(), radius, 2 * quarter, 3 * quarter);
        cairo_arc(cairo, centres.right(), centres.top(), radius, 3 * quarter, 4 * quarter);
    } else {
        traceBox(cairo, box);
    }
    cairo_close_path(cairo);
}

void paintShape(cairo_t* cairo, const Shape& shape)
{
    const ShapeStyle& style = shape.style;
    if (style.fill) {
        // The fill ends under the outline, where it cannot show at the outer edge.
        traceShape(cairo, shape, style.outline ? style.outlineWidth / 2 : 0);
        setColor(cairo, *style.fill);
        cairo_fill(cairo);
    }
    if (style.outline) {
        // Two edges in one path, of which the even-odd rule fills only the band between them.
        traceShape(cairo, shape, 0);
        traceShape(cairo, shape, style.outlineWidth);
        setColor(cairo, *style.outline);
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cairo);
    }
}

// The cast is unchecked, so callers must have found the kind to be Drawing.
const Figures& figuresOf(const Picture& drawing)
{
    return static_cast<const SvgDrawing&>(drawing).figures;
}

// No colour is set, because a new cairo context paints in opaque black. A shape is traced at its
// outer edge, which takes in the outline too; a text or an image covers its whole box.
void coverArea(const Canvas& canvas, const Picture& picture, const Matrix& matrix)
{
    const CairoContext cairo = openContext(canvas);
    const CairoScope scope(cairo.get(), matrix);
    if (picture.kind() == Picture::Kind::Shape)
        traceShape(cairo.get(), static_cast<const Shape&>(picture), 0);
    else
        traceBox(cairo.get(), picture.bounds());
    cairo_fill(cairo.get());
}

void cover(const Canvas& canvas, const DrawList& list, const Matrix& outer)
{
    for (const DrawCommand& command : list) {
        const Matrix matrix = outer * command.matrix;
        const Picture& picture = *command.picture;
        // A matrix that squeezes the picture to a line or a point has no inverse. There is nothing
        // to cover then, and cairo would put the context into an error state.
        if (!matrix.inverse())
            continue;
        if (picture.kind() == Picture::Kind::Masked)
            cover(canvas, static_cast<const Masked&>(picture).content, matrix);
        else if (picture.kind() == Picture::Kind::Drawing)
            coverFigures(canvas, figuresOf(picture), matrix);
        else
            coverArea(canvas, picture, matrix);
    }
}

void paint(const Canvas& canvas, const Picture& picture, const Matrix& matrix);

/// The part of the canvas that a picture may touch.
Canvas under(const Canvas& canvas, const Picture& picture, const Matrix& matrix)
{
    return canvas.cropped(PixelRect::around(matrix.map(inkBoundsOf(picture))));
}

// Both limits count: 256 by 64 is just small enough, 256 by 65 has too many pixels, and 300 by 10
// is too long.
bool isStampable(const Picture& picture, const Matrix& matrix)
{
    if (picture.kind() != Picture::Kind::Drawing || !StampPlace::fits(matrix))
        return false;
    const Rect box = matrix.map(inkBoundsOf(picture));
    return box.width * box.height <= largestStamp && box.width <= longestStampSide &&
           box.height <= longestStampSide;
}

void stamp(const Canvas& canvas, const DrawCommand& command, const Matrix& matrix)
{
    // The matrix is split in two: the stamp is made with place.shifted, and place.whole says where
    // it is laid. Equal drawings at other places can so share a stamp if their scales and shift
    // agree. The command's colour is left out of the key and applied while laying, so differently
    // tinted copies share one as well.
    const StampPlace place = StampPlace::of(matrix);
    const Picture& picture = *command.picture;
    // Images are made anew for each number that pops up, of the same few digits.
    const Raster& pixels = Stamps::shared().get(
        {Stamps::Picture, picture.serial(), bitsOf(matrix.a), bitsOf(matrix.d), place.shift}, [&] {
            return paintPicture(picture, place.shifted,
                                PixelRect::around(place.shifted.map(inkBoundsOf(picture))));
        });
    layStamp(canvas, pixels, place.whole, Blender(command.color));
}

// Only paintImage turns this on, for its direct content. A drawing inside a masked picture is
// painted in full even if that lies in an image.
enum class Stamping { Off, On };

void paintList(const Canvas& canvas, const DrawList& list, const Matrix& outer,
               Stamping stamping = Stamping::Off)
{
    for (const DrawCommand& command : list) {
        const Matrix matrix = outer * command.matrix;
        if (stamping == Stamping::On && isStampable(*command.picture, matrix)) {
            stamp(canvas, command, matrix);
            continue;
        }
        // An unchanged colour lets the picture go straight to the canvas. Otherwise it is finished
        // on its own raster first, so that the change applies once to the whole and not to
        // overlapping parts one by one.
        if (command.color == ColorTransform{}) {
            paint(canvas, *command.picture, matrix);
            continue;
        }
        const Canvas part = under(canvas, *command.picture, matrix);
        Blender(command.color).lay(part, paintPicture(*command.picture, matrix, part.area));
    }
}

void paintImage(const Canvas& canvas, const Image& image, const Matrix& matrix)
{
    const auto paintContent = [&](const Canvas& on) {
        if (image.background)
            Blender().fill(on, *image.background);
        paintList(on, image.content, matrix, Stamping::On);
    };
    // Without turn or skew the image's edges run along the pixels, so cropping to whole pixels
    // cuts off the content and no raster or mask is needed.
    if (matrix.b == 0 && matrix.c == 0) {
        paintContent(canvas.cropped(PixelRect::nearest(matrix.map(image.bounds()))));
        return;
    }
    Raster content(canvas.area);
    paintContent(content.canvas());
    // A turned or skewed image is cut by a mask in the form of its own box. The content is painted
    // over the whole canvas area first, as its background would otherwise need slanted edges.
    const auto edge = std::make_shared<Shape>(image.bounds(), ShapeStyle{});
    layMasked(canvas, std::move(content), paintMask({{edge}}, matrix, canvas.area));
}

void paintMasked(const Canvas& canvas, const Masked& masked, const Matrix& matrix)
{
    // Content and mask get the same matrix and area, so their pixels line up. The canvas was
    // already cropped to the mask's bounds by paint, which spares the work on content outside it.
    Raster content(canvas.area);
    paintList(content.canvas(), masked.content, matrix);
    layMasked(canvas, std::move(content), paintMask(masked.mask, matrix, canvas.area));
}

void paint(const Canvas& whole, const Picture& picture, const Matrix& matrix)
{
    // A text cuts nothing off, and finding its ink would mean setting it twice.
    const Canvas canvas =
        picture.kind() == Picture::Kind::Text ? whole : under(whole, picture, matrix);
    // These tests come before any raster or context is made. A matrix without an inverse would
    // also break the cairo calls below.
    if (canvas.area.isEmpty() || picture.bounds().isEmpty() || !matrix.inverse())
        return;
    if (picture.kind() == Picture::Kind::Drawing)
        return paintFigures(canvas, figuresOf(picture), matrix);
    if (picture.kind() == Picture::Kind::Image)
        return paintImage(canvas, static_cast<const Image&>(picture), matrix);
    if (picture.kind() == Picture::Kind::Masked)
        return paintMasked(canvas, static_cast<const Masked&>(picture), matrix);
    if (picture.kind() == Picture::Kind::Text)
        return TextLayout(static_cast<const TextBlock&>(picture)).paint(canvas, matrix);

    // Only shapes are left here, which the cast below relies on.
    const CairoContext cairo = openContext(canvas);
    const CairoScope scope(cairo.get(), matrix);
    paintShape(cairo.get(), static_cast<const Shape&>(picture));
}

} // namespace

// What a picture may touch, in its own units, as opposed to its nominal bounds. A masked picture
// is limited by its mask, whatever its content. Shapes draw their outline inward and images cut
// off their content, so their bounds will do. A text is laid out anew for each call, which makes
// this costly for text.
Rect inkBoundsOf(const Picture& picture)
{
    if (picture.kind() == Picture::Kind::Drawing)
        return figuresOf(picture).inkBounds();
    if (picture.kind() == Picture::Kind::Masked)
        return boundsOf(static_cast<const Masked&>(picture).mask);
    if (picture.kind() != Picture::Kind::Text)
        return picture.bounds();
    return TextLayout(static_cast<const TextBlock&>(picture)).inkBounds();
}

// A rough weight in which only the proportions matter. A drawing of 10 figures comes to 3000 +
// 6000 = 9000, while a text of 20 bytes at size 12 comes to 3000 + 60000 = 63000. Images and
// masked pictures add up what they hold, at every depth, and count a picture again for each
// command that shows it.
double intricacyOf(const Picture& picture)
{
    constexpr double perPicture = 3000;
    constexpr double perFigure = 600;
    constexpr double perByteOfText = 250; // And unit of its size.
    double intricacy = perPicture;
    if (picture.kind() == Picture::Kind::Drawing) {
        intricacy += perFigure * figuresOf(picture).list().size();
    } else if (picture.kind() == Picture::Kind::Text) {
        for (const TextRun& run : static_cast<const TextBlock&>(picture).runs)
            intricacy += perByteOfText * run.text.size() * run.size;
    } else if (picture.kind() == Picture::Kind::Image) {
        for (const DrawCommand& command : static_cast<const Image&>(picture).content)
            intricacy += intricacyOf(*command.picture);
    } else if (picture.kind() == Picture::Kind::Masked) {
        const auto& masked = static_cast<const Masked&>(picture);
        for (const DrawList* list : {&masked.mask, &masked.content}) {
            for (const DrawCommand& command : *list)
                intricacy += intricacyOf(*command.picture);
        }
    }
    return intricacy;
}

// The area is in the coordinates that the matrix leads to, the same as the canvas's, so the raster
// can be laid there without a further shift.
Raster paintPicture(const Picture& picture, const Matrix& matrix, const PixelRect& area)
{
    Raster raster(area);
    paint(raster.canvas(), picture, matrix);
    return raster;
}

// Only the opacity of the result has a meaning, since cover leaves out the pictures' own colours
// and those of the commands.
Raster paintMask(const DrawList& mask, const Matrix& matrix, const PixelRect& area)
{
    Raster raster(area);
    cover(raster.canvas(), mask, matrix);
    return raster;
}

} // namespace lunvasso
