#pragma once

#include <string>
#include <string_view>

namespace lunvasso {

class TextField;

/// Digits as HTML text in groups of three from the right, which differ in colour alone.
std::string numberFormatPanda(std::string_view digits, std::string_view firstColor = "666666",
                              std::string_view secondColor = "98B84D");

/// Writes an amount of coins, rounded, in that format. The colours need a pale ground.
void showCoins(TextField& field, double amount);

} // namespace lunvasso
