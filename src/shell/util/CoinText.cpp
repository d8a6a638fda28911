#include "shell/util/CoinText.h"

#include "runtime/Numbers.h"
#include "runtime/display/TextField.h"
#include "shell/MyUtil.h"

namespace lunvasso {

std::string numberFormatPanda(std::string_view digits, std::string_view firstColor,
                              std::string_view secondColor)
{
    constexpr std::size_t groupSize = 3;
    std::string html;
    while (!digits.empty()) {
        const std::size_t groupsAfter = (digits.size() - 1) / groupSize;
        const std::size_t length = digits.size() - groupsAfter * groupSize;
        html.append("<FONT COLOR=\"#").append(groupsAfter % 2 == 0 ? firstColor : secondColor);
        html.append("\">").append(digits.substr(0, length)).append("</FONT>");
        digits.remove_prefix(length);
    }
    return html;
}

void showCoins(TextField& field, double amount)
{
    field.setHtmlText(numberFormatPanda(MyUtil::numberText(roundHalfUp(amount))));
}

} // namespace lunvasso
