#pragma once

#include <string>

namespace lunvasso {

class Package;

/// One text file of the package's folder "textfile", with CR alone between its lines and no blanks
/// or line ends around it. The file is read at once, so nobody can ask for it too early.
class TextLoader {
public:
    static constexpr const char* FOLDER = "textfile";

    TextLoader(const Package& package, const std::string& fileName);

    /// False for a file that is missing or unreadable; its text is empty.
    bool isLoaded() const { return loadFlg; }
    const std::string& getText() const { return loadText; }
    void clearText() { loadText.clear(); }

    /// Where the file of that name lies in the package.
    static std::string pathOf(const std::string& fileName) { return FOLDER + ('/' + fileName); }
    /// Turns every CR LF and LF into CR, and drops a byte order mark.
    static std::string normalizeLineEnds(std::string_view text);

private:
    std::string loadText;
    bool loadFlg = false;
};

} // namespace lunvasso
