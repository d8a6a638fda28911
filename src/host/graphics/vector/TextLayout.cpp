#include "host/graphics/vector/TextLayout.h"

#include "host/graphics/pixels/Blender.h"
#include "host/graphics/vector/Rasteriser.h"
#include "host/graphics/vector/Stamps.h"

#include <pango/pangocairo.h>

#include <optional>
#include <span>

namespace lunvasso {

namespace {

constexpr const char* fontFamily = "LXGW WenKai";
/// Wrapped text is broken anew at each of these steps down in size.
constexpr double shrinkStep = 0.95;
constexpr double smallestWrappedScale = 0.2;
/// Even the font's bold face is slight, so it serves for plain text, and bold text is swollen by
/// this share of its size all round. Chinese characters would clog at the weight that suits digits.
constexpr double hanSwelling = 0.016;
constexpr double otherSwelling = 0.036;
/// The glyphs of texts up to this size are kept as stamps, but no larger than this in pixels: the
/// big letters of a logo come once.
constexpr double largestStampedSize = 48;
constexpr double largestStampedEm = 160;

/// Fonts are looked up at the first use of text, and once in a process.
PangoContext* sharedContext()
{
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        pango_context_set_language(made, pango_language_from_string("zh-cn"));
        return made;
    }();
    return context;
}

int toFontSize(double size)
{
    constexpr double largest = 2000;
    return pango_units_from_double(std::clamp(size, 1.0, largest));
}

void setFont(PangoLayout* layout, const TextFormat& format)
{
    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family_static(font.get(), fontFamily);
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), toFontSize(format.size));
    pango_layout_set_font_description(layout, font.get());
}

PangoAlignment toPango(Align align)
{
    if (align == Align::Centre)
        return PANGO_ALIGN_CENTER;
    return align == Align::Start ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// A glyph's outline, with its origin at 0. Glyphs are painted from their paths, each in its place
/// to the quarter pixel: the font's own bitmaps would sit on whole pixels, unevenly spaced.
Contours traceGlyph(cairo_t* cairo, PangoFont* font, PangoGlyph index, int advance)
{
    const Handle<PangoGlyphString, pango_glyph_string_free> one(pango_glyph_string_new());
    pango_glyph_string_set_size(one.get(), 1);
    one->glyphs[0] = {index, {advance, 0, 0}, {1}};
    one->log_clusters[0] = 0;
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, font, one.get());
    return takePath(cairo);
}

/// How much of the spare room lies before the text.
double roomBefore(Align align, double room)
{
    if (align == Align::Centre)
        return room / 2;
    return align == Align::Start ? 0 : room;
}

} // namespace

TextLayout::TextLayout(const TextBlock& block)
    : block_(block), layout_(pango_layout_new(sharedContext()))
{
    std::string text;
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const TextRun& run : block.runs) {
        const std::size_t start = text.size();
        text += Handle<char, g_free>(g_utf8_make_valid(run.text.c_str(), -1)).get();
        runEnds_.push_back(static_cast<int>(text.size()));
        // The colour is given only so that no stretch of glyphs spans two colours.
        for (PangoAttribute* attribute :
             {pango_attr_size_new_absolute(toFontSize(run.size)),
              pango_attr_foreground_new(run.color >> 16, run.color & 0xFFFF, 0)}) {
            attribute->start_index = start;
            attribute->end_index = text.size();
            pango_attr_list_insert(attributes.get(), attribute);
        }
    }

    PangoLayout* layout = layout_.get();
    setFont(layout, block.format);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_alignment(layout, toPango(block.format.align));
    pango_layout_set_spacing(layout, pango_units_from_double(block.format.leading));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (block.format.wrap)
        wrapAt(block.bounds().width);
}

Size TextLayout::size() const
{
    if (pango_layout_get_character_count(layout_.get()) == 0)
        return {};
    const PangoRectangle box = extents();
    return {pango_units_to_double(box.width), pango_units_to_double(box.height)};
}

Rect TextLayout::inkBounds()
{
    if (showsNothing())
        return {};
    const Matrix toBox = fitToBox();
    PangoRectangle ink;
    pango_layout_get_extents(layout_.get(), &ink, nullptr);
    const TextFormat& format = block_.format;
    const double margin = format.size * otherSwelling + format.outlineWidth;
    return toBox.map(Rect{pango_units_to_double(ink.x) - margin,
                          pango_units_to_double(ink.y) - margin,
                          pango_units_to_double(ink.width) + 2 * margin,
                          pango_units_to_double(ink.height) + 2 * margin});
}

void TextLayout::paint(const Canvas& canvas, const Matrix& matrix)
{
    if (showsNothing())
        return;
    const Matrix toCanvas = matrix * fitToBox();
    const std::vector<Glyph> glyphs = placeGlyphs();
    const double scale = std::max(std::abs(toCanvas.a), std::abs(toCanvas.d));
    Rasteriser rasteriser;
    const CairoContext tracing = openTracingContext();
    // Each glyph is traced once at most, and not at all where its stamps are kept.
    std::vector<std::optional<Contours>> outlines(glyphs.size());
    const auto paintAll = [&](Layer layer) {
        for (std::size_t index = 0; index < glyphs.size(); ++index) {
            const Glyph& glyph = glyphs[index];
            const auto outline = [&]() -> const Contours& {
                if (!outlines[index])
                    outlines[index] =
                        traceGlyph(tracing.get(), glyph.font, glyph.index, glyph.advance);
                return *outlines[index];
            };
            const Matrix toGlyph = toCanvas * Matrix::translation(glyph.origin);
            if (StampPlace::fits(toGlyph) && glyph.size <= largestStampedSize &&
                glyph.size * scale <= largestStampedEm)
                stampLayer(canvas, glyph, toGlyph, layer, rasteriser, outline);
            else
                paintLayer(canvas, outline(), glyph, toGlyph, layer, rasteriser);
        }
    };
    // Rims go below all faces, where glyphs come close.
    if (block_.format.outline && block_.format.outlineWidth > 0)
        paintAll(Layer::Outline);
    paintAll(Layer::Face);
}

void TextLayout::paintLayer(const Canvas& canvas, const Contours& contours, const Glyph& glyph,
                            const Matrix& matrix, Layer layer, Rasteriser& rasteriser) const
{
    const TextFormat& format = block_.format;
    const auto paintRim = [&](Color color, double reach) {
        if (reach > 0)
            rasteriser.stroke(canvas, contours, matrix, {opaqueBlack | color},
                              {.width = 2 * reach, .join = Stroke::Join::Round});
    };
    if (layer == Layer::Outline) {
        paintRim(*format.outline, glyph.swelling + format.outlineWidth);
        return;
    }
    rasteriser.fill(canvas, contours, matrix, {opaqueBlack | glyph.color});
    paintRim(glyph.color, glyph.swelling);
}

/// A text that is upright is laid from stamps of its glyphs, which a display of changing numbers
/// has painted already.
void TextLayout::stampLayer(const Canvas& canvas, const Glyph& glyph, const Matrix& matrix,
                            Layer layer, Rasteriser& rasteriser,
                            const std::function<const Contours&()>& outline) const
{
    const StampPlace place = StampPlace::of(matrix);
    const TextFormat& format = block_.format;
    const bool rim = layer == Layer::Outline;
    const Color color = rim ? *format.outline : glyph.color;
    const double reach = glyph.swelling + (rim ? format.outlineWidth : 0);
    const Stamps::Key key{Stamps::Glyph,
                          reinterpret_cast<std::uintptr_t>(glyph.font),
                          glyph.index | std::uint64_t(std::uint32_t(glyph.advance)) << 32,
                          bitsOf(matrix.a),
                          bitsOf(matrix.d),
                          place.shift,
                          color | std::uint64_t(layer) << 32,
                          bitsOf(reach)};
    const auto paintStamp = [&] {
        const Contours& contours = outline();
        if (contours.empty())
            return Raster({});
        const Rect ink = boxAround(contours, place.shifted);
        const double margin = reach * std::max(std::abs(matrix.a), std::abs(matrix.d)) + 1;
        Raster pixels(PixelRect::around(
            {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin}));
        paintLayer(pixels.canvas(), contours, glyph, place.shifted, layer, rasteriser);
        return pixels;
    };
    // The key holds the font's address, so the font has to outlive the stamp.
    const std::shared_ptr<const void> font(g_object_ref(glyph.font), g_object_unref);
    layStamp(canvas, Stamps::shared().get(key, paintStamp, font), place.whole, Blender());
}

bool TextLayout::showsNothing() const
{
    return size().width <= 0 || block_.bounds().isEmpty();
}

/// Shrinks the text until it fits, and gives the way from the layout to its place in the box.
Matrix TextLayout::fitToBox()
{
    const Rect& box = block_.bounds();
    const TextFormat& format = block_.format;
    const double scale = shrinkToFit();
    const Point corner{box.x + roomBefore(format.align, box.width - size().width * scale),
                       box.y +
                           roomBefore(format.verticalAlign, box.height - size().height * scale)};
    return Matrix::translation(corner) * Matrix::scaling(scale) *
           Matrix::translation(
               {-pango_units_to_double(extents().x), -pango_units_to_double(extents().y)});
}

PangoRectangle TextLayout::extents() const
{
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    return logical;
}

void TextLayout::wrapAt(double width)
{
    pango_layout_set_width(layout_.get(), pango_units_from_double(width));
}

double TextLayout::shrinkToFit()
{
    const Rect& box = block_.bounds();
    double scale = 1;
    while (block_.format.wrap && pango_layout_is_wrapped(layout_.get()) &&
           size().height * scale > box.height && scale > smallestWrappedScale) {
        scale *= shrinkStep;
        wrapAt(box.width / scale);
    }
    return std::min({scale, box.width / size().width, box.height / size().height});
}

std::vector<TextLayout::Glyph> TextLayout::placeGlyphs() const
{
    const Handle<PangoLayoutIter, pango_layout_iter_free> place(
        pango_layout_get_iter(layout_.get()));
    std::vector<Glyph> glyphs;
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place.get());
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(place.get(), nullptr, &logical);
        const TextRun& source = runAt(run->item->offset);
        const bool han = run->item->analysis.script == PANGO_SCRIPT_HAN;
        const double swelling =
            block_.format.bold ? source.size * (han ? hanSwelling : otherSwelling) : 0;
        int x = logical.x;
        const int baseline = pango_layout_iter_get_baseline(place.get());
        for (const PangoGlyphInfo& info : std::span(run->glyphs->glyphs, run->glyphs->num_glyphs)) {
            if (info.glyph != PANGO_GLYPH_EMPTY)
                glyphs.push_back({run->item->analysis.font,
                                  info.glyph,
                                  info.geometry.width,
                                  {pango_units_to_double(x + info.geometry.x_offset),
                                   pango_units_to_double(baseline + info.geometry.y_offset)},
                                  source.color,
                                  source.size,
                                  swelling});
            x += info.geometry.width;
        }
    } while (pango_layout_iter_next_run(place.get()));
    return glyphs;
}

const TextRun& TextLayout::runAt(int byte) const
{
    return block_.runs.at(std::ranges::upper_bound(runEnds_, byte) - runEnds_.begin());
}

} // namespace lunvasso
