#include "shell/TextLoader.h"

#include "runtime/machine/Package.h"

namespace lunvasso {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

TextLoader::TextLoader(const Package& package, const std::string& fileName)
{
    const auto content = package.read(pathOf(fileName));
    if (!content)
        return;
    loadText = normalizeLineEnds(*content);
    loadText.erase(loadText.find_last_not_of(" \r") + 1);
    loadText.erase(0, loadText.find_first_not_of(" \r"));
    loadFlg = true;
}

std::string TextLoader::normalizeLineEnds(std::string_view text)
{
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    std::string normal;
    char previous = 0;
    for (const char character : text) {
        if (character != '\n')
            normal += character;
        else if (previous != '\r')
            normal += '\r';
        previous = character;
    }
    return normal;
}

} // namespace lunvasso
