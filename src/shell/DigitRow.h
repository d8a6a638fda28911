#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// Lays a whole number out in FontMC2 glyphs. It is the class behind the layouts
/// MoneyEffectTemplate and FeverPointEffectTemplate, whose `digit_dummy` gives the place, size and
/// colour of the leftmost digit.
class DigitRow : public Clip {
public:
    static constexpr double DIGIT_X_INTERVAL = 21;

    explicit DigitRow(std::string_view layout);

    /// Rounds to a whole number.
    void setNumber(double number);
    /// The right edge of the last digit; 0 before the first number.
    int getDispWidth() const;

private:
    Clip& addDigit();

    std::shared_ptr<DisplayObject> dummy_;
    std::vector<Clip*> digits_; ///< The units first.
    std::size_t length_ = 0;
};

} // namespace lunvasso
