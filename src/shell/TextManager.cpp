#include "shell/TextManager.h"

namespace lunvasso {

void TextManager::addFile(const std::string& fileName)
{
    textLoaderArr.insert_or_assign(fileName, TextLoader(package_, fileName));
}

bool TextManager::isLoaded(const std::string& fileName) const
{
    return textLoaderArr.at(fileName).isLoaded();
}

const std::string& TextManager::getLoadText(const std::string& fileName) const
{
    return textLoaderArr.at(fileName).getText();
}

void TextManager::clearAllText()
{
    for (auto& [name, loader] : textLoaderArr)
        loader.clearText();
}

} // namespace lunvasso
