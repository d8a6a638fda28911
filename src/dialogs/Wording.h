#pragma once

#include <string>

namespace lunvasso {

class Pro;

// Phrases that several dialogs build in the same way.

/// The species' name as the player reads it, with 熊猫 after it.
std::string speciesTitle(const Pro& pro, int charaType);
/// With exactly so many decimals.
std::string fixedText(double number, int decimals);
/// A speed factor such as ×2.4.
std::string multiplierText(double factor);

} // namespace lunvasso
