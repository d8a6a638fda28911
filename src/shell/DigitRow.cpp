/*
 * Shows a number as a row of glyph clips, made on demand and then kept, so a shorter number hides
 * the surplus clips instead of removing them.
 */
#include "shell/DigitRow.h"

#include "runtime/Numbers.h"
#include "shell/MyUtil.h"

namespace lunvasso {

DigitRow::DigitRow(std::string_view layout)
    : Clip(layout), dummy_(removeChild(child("digit_dummy")))
{
}

void DigitRow::setNumber(double number)
{
    const std::string text = MyUtil::numberText(roundHalfUp(number));
    length_ = text.size();
    while (digits_.size() < length_)
        digits_.push_back(&addDigit());

    for (std::size_t place = 0; place < digits_.size(); ++place) {
        Clip& digit = *digits_[place];
        digit.setVisible(place < length_);
        if (place >= length_)
            continue;
        // Clips are stored units first, text runs from the left. For "407", place 0 has fromLeft
        // 2: its x is the dummy's plus 42, and it holds at 7 + 1 = 8.
        const std::size_t fromLeft = length_ - 1 - place;
        digit.setX(dummy_->x() + DIGIT_X_INTERVAL * static_cast<double>(fromLeft));
        digit.holdAt(text[fromLeft] - '0' + 1);
    }
}

int DigitRow::getDispWidth() const
{
    // The units digit is the rightmost one whatever the length, so the first clip gives the edge.
    return length_ == 0 ? 0 : toInt(digits_.front()->boundsInParent().right());
}

Clip& DigitRow::addDigit()
{
    Clip& digit = addNew<Clip>("FontMC2");
    digit.setTransform(dummy_->transform());
    digit.setColorTransform(dummy_->colorTransform());
    return digit;
}

} // namespace lunvasso
