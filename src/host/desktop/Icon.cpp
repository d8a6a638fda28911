#include "host/desktop/Icon.h"

#include "runtime/machine/Package.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace lunvasso {
namespace {

constexpr auto iconFile = "art/icon.svg";

std::uint32_t withoutPremultipliedAlpha(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return 0;
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * 255 / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Icon drawIcon(const Package& package)
{
    const std::string svg = package.read(iconFile).value_or("");
    const std::unique_ptr<RsvgHandle, void (*)(void*)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
        g_object_unref);
    if (!drawing)
        throw std::runtime_error(std::string(iconFile) + ": missing or malformed");

    Icon icon{std::vector<std::uint32_t>(Icon::side * Icon::side)};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(icon.pixels.data()), CAIRO_FORMAT_ARGB32, Icon::side,
        Icon::side, Icon::side * sizeof(std::uint32_t));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, Icon::side, Icon::side};
    rsvg_handle_render_document(drawing.get(), context, &viewport, nullptr);
    cairo_destroy(context);
    cairo_surface_destroy(surface);

    for (std::uint32_t& pixel : icon.pixels)
        pixel = withoutPremultipliedAlpha(pixel);
    return icon;
}

} // namespace lunvasso
