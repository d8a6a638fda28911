/*
 * Builds short display strings in fixed notation, so a factor of 2 reads ×2.0 and never loses its
 * decimal or turns to an exponent.
 */
#include "dialogs/Wording.h"

#include "state/Pro.h"

#include <sstream>

namespace lunvasso {

std::string speciesTitle(const Pro& pro, int charaType)
{
    return pro.getCharaTypeName2(charaType) + "熊猫";
}

std::string fixedText(double number, int decimals)
{
    std::ostringstream text;
    text.precision(decimals);
    text << std::fixed << number;
    return text.str();
}

std::string multiplierText(double factor)
{
    return "×" + fixedText(factor, 1);
}

} // namespace lunvasso
