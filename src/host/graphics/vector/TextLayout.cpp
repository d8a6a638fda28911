#include "host/graphics/vector/TextLayout.h"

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

void TextLayout::paint(cairo_t* cairo)
{
    const Rect& box = block_.bounds();
    if (size().width <= 0 || box.isEmpty())
        return;
    const TextFormat& format = block_.format;
    const double scale = shrinkToFit();
    const Point corner{box.x + roomBefore(format.align, box.width - size().width * scale),
                       box.y +
                           roomBefore(format.verticalAlign, box.height - size().height * scale)};
    const CairoScope scope(cairo, Matrix::translation(corner) * Matrix::scaling(scale));
    cairo_translate(cairo, -pango_units_to_double(extents().x),
                    -pango_units_to_double(extents().y));

    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    if (format.outline && format.outlineWidth > 0)
        paintGlyphs(cairo, true);
    paintGlyphs(cairo, false);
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
void TextLayout::paintGlyphs(cairo_t* cairo, bool outline) const
{
    const TextFormat& format = block_.format;
    const Handle<PangoLayoutIter, pango_layout_iter_free> place(
        pango_layout_get_iter(layout_.get()));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place.get());
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(place.get(), nullptr, &logical);
        cairo_move_to(cairo, pango_units_to_double(logical.x),
                      pango_units_to_double(pango_layout_iter_get_baseline(place.get())));
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
        const TextRun& source = runAt(run->item->offset);
        const bool han = run->item->analysis.script == PANGO_SCRIPT_HAN;
        const double swelling = format.bold ? source.size * (han ? hanSwelling : otherSwelling) : 0;
        const double rim = swelling + (outline ? format.outlineWidth : 0);
        setColor(cairo, outline ? *format.outline : source.color);
        if (!outline)
            cairo_fill_preserve(cairo);
        cairo_set_line_width(cairo, 2 * rim);
        cairo_stroke(cairo);
    } while (pango_layout_iter_next_run(place.get()));
}

const TextRun& TextLayout::runAt(int byte) const
{
    return block_.runs.at(std::ranges::upper_bound(runEnds_, byte) - runEnds_.begin());
}

} // namespace lunvasso
