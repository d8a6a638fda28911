/*
 * Offers stateless helpers that format text, walk or move the clips of a container, capture
 * pictures and sort angles into directions. Number text comes from MyUtil, whose own capture
 * function in turn calls the one here.
 */
#include "shell/MyFuncs.h"

#include "runtime/Numbers.h"
#include "runtime/display/Clip.h"
#include "shell/MyUtil.h"

namespace lunvasso::MyFuncs {
namespace {

constexpr Color black = 0x000000;

std::string twoDigits(double field)
{
    return (field < 10 ? "0" : "") + MyUtil::numberText(field);
}

} // namespace

std::string TimeGetTimeString(double milliseconds, int mode)
{
    // Fractions are cut, not rounded: 3725999 ms are 3725 s and 62 min, which gives "1:02:05", or
    // "02:05" in mode 1.
    const double seconds = std::trunc(milliseconds / 1000);
    const double minutes = std::trunc(seconds / 60);
    std::string text = twoDigits(std::fmod(minutes, 60)) + ':' + twoDigits(std::fmod(seconds, 60));
    return mode == 1 ? text : MyUtil::numberText(std::trunc(minutes / 60)) + ':' + text;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement)
{
    std::string result;
    // An empty search text would match at 0 for ever, so it skips the loop and the text comes back
    // unchanged.
    while (!search.empty()) {
        const auto found = text.find(search);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + search.size());
    }
    return result.append(text);
}

ColorTransform getColorTransform_Lightness(double lightness)
{
    return ColorTransform::lightness(lightness);
}

void childStop(const Container& container)
{
    for (const auto& child : container.children()) {
        // The descent goes through clips only; a child of another kind is passed over with its
        // contents.
        if (auto* clip = dynamic_cast<Clip*>(child.get())) {
            clip->hold();
            childStop(*clip);
        }
    }
}

ImagePtr movieClipToBitmapData(const DisplayObject& clip, double x, double y, double width,
                               double height, double scale, bool transparent)
{
    return clip.drawToImage({std::trunc(width * scale), std::trunc(height * scale)},
                            Matrix::scaling(scale) * Matrix::translation({-x, -y}),
                            transparent ? std::nullopt : std::optional(black));
}

void wrapMovieClips(Container& container, const std::vector<std::shared_ptr<Clip>>& clips)
{
    for (const auto& clip : clips)
        container.addChild(clip);
}

std::vector<std::shared_ptr<Clip>> reverse_wrapMovieClips(Container& container)
{
    std::vector<std::shared_ptr<Clip>> clips;
    while (container.childCount() > 0) {
        // Throws std::bad_cast on a child that is no clip; those taken out before it stay out.
        auto& bottom = dynamic_cast<Clip&>(container.childAt(0));
        clips.push_back(std::static_pointer_cast<Clip>(container.removeChild(bottom)));
    }
    return clips;
}

int translateRadianTo8Direction(double radians)
{
    constexpr int sector = 45;
    constexpr int upBegins = 67;
    const int fromLeft = toInt(toDegrees(radians) + 180);
    if (fromLeft < 0 || fromLeft > 360)
        return -1;
    // Adding 360 keeps the remainder from going negative. Up, -90 degrees, is 90 from the left:
    // (90 - 67 + 360) % 360 = 23, sector 0. Left comes in as 0 or 360, and both give 6.
    return (fromLeft - upBegins + 360) % 360 / sector;
}

} // namespace lunvasso::MyFuncs
