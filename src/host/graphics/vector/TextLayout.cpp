#include "host/graphics/vector/TextLayout.h"

#include "host/graphics/vector/Rasteriser.h"

#include <pango/pangocairo.h>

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
    const TextFormat& format = block_.format;
    const Matrix toCanvas = matrix * fitToBox();
    const std::vector<Glyphs> stretches = traceGlyphs();
    Rasteriser rasteriser;
    const auto paintRim = [&](const Glyphs& glyphs, Color color, double reach) {
        if (reach > 0)
            rasteriser.stroke(canvas, glyphs.contours, toCanvas, {opaqueBlack | color},
                              {.width = 2 * reach, .join = Stroke::Join::Round});
    };
    if (format.outline && format.outlineWidth > 0) {
        for (const Glyphs& glyphs : stretches)
            paintRim(glyphs, *format.outline, glyphs.swelling + format.outlineWidth);
    }
    for (const Glyphs& glyphs : stretches) {
        rasteriser.fill(canvas, glyphs.contours, toCanvas, {opaqueBlack | glyphs.color});
        paintRim(glyphs, glyphs.color, glyphs.swelling);
    }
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

/// Glyphs are drawn as paths: bitmaps of them would sit on whole pixels, unevenly spaced.
std::vector<TextLayout::Glyphs> TextLayout::traceGlyphs() const
{
    const CairoContext cairo = openTracingContext();
    const Handle<PangoLayoutIter, pango_layout_iter_free> place(
        pango_layout_get_iter(layout_.get()));
    std::vector<Glyphs> stretches;
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place.get());
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(place.get(), nullptr, &logical);
        cairo_move_to(cairo.get(), pango_units_to_double(logical.x),
                      pango_units_to_double(pango_layout_iter_get_baseline(place.get())));
        pango_cairo_glyph_string_path(cairo.get(), run->item->analysis.font, run->glyphs);
        const TextRun& source = runAt(run->item->offset);
        const bool han = run->item->analysis.script == PANGO_SCRIPT_HAN;
        const double swelling = source.size * (han ? hanSwelling : otherSwelling);
        stretches.push_back(
            {takePath(cairo.get()), source.color, block_.format.bold ? swelling : 0});
    } while (pango_layout_iter_next_run(place.get()));
    return stretches;
}

const TextRun& TextLayout::runAt(int byte) const
{
    return block_.runs.at(std::ranges::upper_bound(runEnds_, byte) - runEnds_.begin());
}

} // namespace lunvasso
