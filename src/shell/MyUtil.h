#pragma once

#include "runtime/display/Picture.h"

#include <string>
#include <string_view>

namespace lunvasso {

class DisplayObject;

/// Small helpers for chance, text, the browser and screen captures.
namespace MyUtil {

/// From min to max, both included; min for the empty range.
int xGetRandom(int min, int max);

/// Without leading and trailing blanks and line ends; tabs stay.
std::string trim(std::string_view text);
/// The shortest decimal text of a number: "12", "0.5".
std::string numberText(double number);
/// As numberText, with a comma between groups of three digits.
std::string numberFormat(double number);
/// Percent-encodes the UTF-8 bytes for a query value, leaving letters, digits and @ - _ . * + /.
std::string escapeMultiByte(std::string_view text);
/// Percent-encodes every UTF-8 byte but the ASCII letters and digits.
std::string percentEncode(std::string_view text);

/// A page on the API host of the maker, which speaks plain HTTP.
std::string makerAddress(std::string_view domain, std::string_view path);
/// Opens an http or https address in the system browser; nothing is reported.
void webOpen(const std::string& address);
/// Opens the game's page in the app store.
void _review();
/// Opens the page that shares a message through a messaging service.
void _line(std::string_view message);
/// The title, the message and the address of the game's page, as they are shared.
std::string shareText(std::string_view appName, std::string_view message, std::string_view domain,
                      std::string_view appKey);

/// Where the object's origin lies on the stage.
Point getGlobalPoint(const DisplayObject& object);
/// An opaque capture, over black, of an area of the object's own coordinates.
ImagePtr movieClipToBitmapData(const DisplayObject& clip, double x, double y, double width,
                               double height, double scale);

} // namespace MyUtil
} // namespace lunvasso
