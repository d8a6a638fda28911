/*
 * Provides text, number and address helpers and the calls that leave the game for the browser.
 * Sharing runs through several of them: _line has shareText compose the message, escapes it, puts
 * it into an address from makerAddress and hands that to webOpen. Random numbers, settings and the
 * browser are reached through machine(), and the capture is passed on to MyFuncs.
 */
#include "shell/MyUtil.h"

#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/machine/Device.h"
#include "runtime/machine/RandomSource.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"

#include <charconv>

namespace lunvasso::MyUtil {
namespace {

constexpr std::string_view digits = "0123456789";

bool isLetterOrDigit(char byte)
{
    // Explicit ranges keep this independent of the locale. Bytes of multi-byte UTF-8 characters
    // fall outside them and are escaped one by one.
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9');
}

bool staysUnescaped(char byte)
{
    return isLetterOrDigit(byte) ||
           std::string_view("@-_.*+/").find(byte) != std::string_view::npos;
}

/// Every byte for which `stays` is false becomes "%" and two upper-case hexadecimal digits.
std::string percentEncoded(std::string_view text, bool (*stays)(char))
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string escaped;
    for (const char byte : text) {
        // A plain char may be signed, and a negative value would index outside the table. Byte
        // 0xE3 is 227, that is 14 and 3, and becomes "%E3".
        const auto code = static_cast<unsigned char>(byte);
        if (stays(byte))
            escaped += byte;
        else
            escaped += {'%', hex[code / 16], hex[code % 16]};
    }
    return escaped;
}

} // namespace

int xGetRandom(int min, int max)
{
    return machine().random.between(min, max);
}

std::string trim(std::string_view text)
{
    constexpr std::string_view blanks = " \n\r";
    const auto first = text.find_first_not_of(blanks);
    // Covers the empty text and one of blanks only; after this a last non-blank character is sure
    // to exist.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string numberText(double number)
{
    std::array<char, 400> text{}; // Room for any real, written without an exponent.
    // Adding 0.0 turns -0.0 into 0.0, which would otherwise be written as "-0"; other numbers keep
    // their value.
    const double withoutMinusZero = number + 0.0;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), withoutMinusZero,
                                   std::chars_format::fixed);
    return {text.data(), end.ptr};
}

std::string numberFormat(double number)
{
    const std::string plain = numberText(number);
    std::string grouped;
    for (std::size_t at = 0; at < plain.size(); ++at) {
        grouped += plain[at];
        // The end of the run of digits that begins here. A comma follows a digit when the digits
        // left in the run are a multiple of three: in "1234567" that is after the 1, with six
        // left, and after the 4, with three. A minus sign starts no run, so "-123" gets no comma.
        const std::size_t runEnd = std::min(plain.find_first_not_of(digits, at), plain.size());
        if (runEnd > at + 1 && (runEnd - at - 1) % 3 == 0)
            grouped += ',';
    }
    return grouped;
}

std::string escapeMultiByte(std::string_view text)
{
    return percentEncoded(text, staysUnescaped);
}

std::string percentEncode(std::string_view text)
{
    return percentEncoded(text, isLetterOrDigit);
}

std::string makerAddress(std::string_view domain, std::string_view path)
{
    return "http://" + std::string(domain) + std::string(path);
}

void webOpen(const std::string& address)
{
    machine().device.openInBrowser(address);
}

void _review()
{
    webOpen(machine().settings.text("reviewPage"));
}

void _line(std::string_view message)
{
    const Main& main = Main::getInstance();
    const std::string text = shareText(main.appName, message, main.domain, main.appPrefix);
    // The text is escaped as a whole, so a line end becomes "%0A" and an "&" in the message "%26",
    // which cannot end the parameter early.
    webOpen(makerAddress(main.domain, "/api_v1/line_ver2.php?in_msg=" + escapeMultiByte(text)));
}

std::string shareText(std::string_view appName, std::string_view message, std::string_view domain,
                      std::string_view appKey)
{
    return std::string(appName) + '\n' + std::string(message) + "\nアプリ→" +
           makerAddress(domain, "/vx-" + std::string(appKey));
}

Point getGlobalPoint(const DisplayObject& object)
{
    return object.localToStage({0, 0});
}

ImagePtr movieClipToBitmapData(const DisplayObject& clip, double x, double y, double width,
                               double height, double scale)
{
    // Leaves out the last argument, whose default makes the capture opaque.
    return MyFuncs::movieClipToBitmapData(clip, x, y, width, height, scale);
}

} // namespace lunvasso::MyUtil
