#pragma once

#include "runtime/display/Picture.h"

#include <deque>
#include <string_view>

namespace lunvasso {

class DigitRow;
class Main;
class Pro;

/// Serves the images that many objects show at once: icons, and numbers drawn in the digit glyphs.
class BitmapDataMaster {
public:
    static constexpr std::string_view TWEET_ICON_NAME = "IMG_Tweet";
    static constexpr std::size_t CACHE_MONEYEFF_NUM = 10;
    static constexpr std::size_t CACHE_FEVERPOINTEFF_NUM = 10;

    explicit BitmapDataMaster(Main& main);

    /// Takes the icons from the art library, once the master data is read.
    void _init();

    // Null out of range.

    ImagePtr getItemIcon(int item) const;
    ImagePtr getCharaIcon(int species) const;
    /// The silhouette of a species not yet found.
    ImagePtr getCharaIconNone(int species) const;

    ImagePtr getTweetIcon() const { return tweetIcon_; }
    ImagePtr sasaEffect() const { return sasaEffect_; }
    ImagePtr getMoneyEffBitmapData(double value) { return money_.imageOf(value); }
    ImagePtr getFeverPointEffBitmapData(double value) { return feverPoints_.imageOf(value); }

private:
    /// Draws numbers from one layout, and keeps the newest and the `kept` used before it.
    class NumberImages {
    public:
        NumberImages(std::string_view layout, std::size_t kept) : layout_(layout), kept_(kept) {}

        ImagePtr imageOf(double value);

    private:
        ImagePtr draw(double value);

        std::string_view layout_;
        std::size_t kept_;
        std::shared_ptr<DigitRow> row_;
        std::deque<std::pair<double, ImagePtr>> cache_; ///< The least recently used first.
    };

    const Pro& pro;
    ImagePtr tweetIcon_;
    ImagePtr sasaEffect_;
    std::vector<ImagePtr> itemIcons_;
    std::vector<ImagePtr> charaIcons_;
    std::vector<ImagePtr> silhouettes_;
    NumberImages money_{"MoneyEffectTemplate", CACHE_MONEYEFF_NUM};
    NumberImages feverPoints_{"FeverPointEffectTemplate", CACHE_FEVERPOINTEFF_NUM};
};

} // namespace lunvasso
