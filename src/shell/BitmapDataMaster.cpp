/*
 * Loads the game's pictures into lists when _init is called and hands them out by index; pictures
 * of numbers are drawn on demand and cached.
 */
#include "shell/BitmapDataMaster.h"

#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "shell/DigitRow.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "state/Pro.h"

namespace lunvasso {
namespace {

/// A species without a picture of its own shows that of the species before it.
std::vector<ImagePtr> speciesImages(const std::string& family, int count)
{
    std::vector<ImagePtr> images;
    for (int species = 0; species < count; ++species) {
        const std::string name = family + std::to_string(species);
        // The first species is fetched even if the library lacks it, as there is nothing to repeat
        // yet. With pictures for 0 and 2 out of 4, the list becomes 0, 0, 2, 2, so an index stays
        // a species number.
        images.push_back(library().has(name) || images.empty() ? library().image(name)
                                                               : images.back());
    }
    return images;
}

ImagePtr imageAt(const std::vector<ImagePtr>& images, int index)
{
    // An index outside the list gives null, so callers must be ready for no picture.
    return index >= 0 && index < std::ssize(images) ? images[index] : nullptr;
}

} // namespace

BitmapDataMaster::BitmapDataMaster(Main& main) : pro(*main.pro) {}

void BitmapDataMaster::_init()
{
    tweetIcon_ = library().image(TWEET_ICON_NAME);
    // Emptied first, because the loop appends and a second _init would otherwise double the list.
    itemIcons_.clear();
    for (int item = 0; item < pro.getItemTypeNum(); ++item)
        itemIcons_.push_back(library().image("IMG_" + pro.getItemTypeID(item)));
    charaIcons_ = speciesImages("IMG_ZUKAN_ICON", pro.getCharaTypeNum());
    silhouettes_ = speciesImages("IMG_ZUKAN_ICON_NONE", pro.getCharaTypeNum());
    sasaEffect_ = library().image("IMG_SASA_EFF");
}

ImagePtr BitmapDataMaster::getItemIcon(int item) const
{
    return imageAt(itemIcons_, item);
}

ImagePtr BitmapDataMaster::getCharaIcon(int species) const
{
    return imageAt(charaIcons_, species);
}

ImagePtr BitmapDataMaster::getCharaIconNone(int species) const
{
    return imageAt(silhouettes_, species);
}

ImagePtr BitmapDataMaster::NumberImages::imageOf(double value)
{
    const auto hit = std::ranges::find(cache_, value, &std::pair<double, ImagePtr>::first);
    if (hit != cache_.end()) {
        // The hit moves to the back: of 7, 8, 9 a request for 7 leaves 8, 9, 7. The front is thus
        // the value unused for longest, and it is the one dropped.
        std::rotate(hit, hit + 1, cache_.end());
        return cache_.back().second;
    }
    if (cache_.size() > kept_)
        cache_.pop_front();
    return cache_.emplace_back(value, draw(value)).second;
}

ImagePtr BitmapDataMaster::NumberImages::draw(double value)
{
    if (!row_)
        row_ = std::make_shared<DigitRow>(layout_);
    // The number is set before the width is read, since the picture is cut to the digits shown.
    row_->setNumber(value);
    return MyFuncs::movieClipToBitmapData(*row_, 0, 0, row_->getDispWidth(), row_->height(), 1,
                                          true);
}

} // namespace lunvasso
