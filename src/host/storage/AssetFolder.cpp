/*
 * Serves asset bytes, sorted file names and parsed XML from one root folder. Markup takes a path
 * through the whole file: the bytes that read() returns go to parseMarkup(), where pugixml parses
 * them and a recursive copy turns the tree into Markup values. One LineCounter travels along with
 * that copy to turn byte offsets into line numbers. A file that cannot be read is nullopt from
 * read() but an exception from readMarkup().
 */
#include "host/storage/AssetFolder.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

namespace lunvasso {

namespace fs = std::filesystem;

namespace {

/// Gives the line of each offset into a text; the offsets must rise from call to call.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    int lineAt(std::ptrdiff_t offset)
    {
        for (; std::cmp_less(counted_, offset) && counted_ < text_.size(); ++counted_)
            line_ += text_[counted_] == '\n' ? 1 : 0;
        return line_;
    }

private:
    std::string_view text_;
    std::size_t counted_ = 0;
    int line_ = 1;
};

/// Our clip files nest a few elements deep. Reading a file tens of thousands deep would overflow
/// the stack, so such a file is refused like any malformed one.
constexpr int depthMax = 64;

Markup toMarkup(const pugi::xml_node& node, LineCounter& lines, const std::string& path,
                int depth = 0)
{
    // The line is taken before the children are visited. A parent starts ahead of its children, so
    // the offsets rise as lineAt() needs.
    Markup markup{node.name(), {}, node.text().get(), {}, lines.lineAt(node.offset_debug())};
    if (depth > depthMax)
        throw std::runtime_error(path + ':' + std::to_string(markup.line) +
                                 ": elements nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes())
        markup.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            markup.children.push_back(toMarkup(child, lines, path, depth + 1));
    }
    return markup;
}

} // namespace

Markup parseMarkup(const std::string& path, std::string_view text)
{
    LineCounter lines(text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(path + ':' + std::to_string(lines.lineAt(result.offset)) + ": " +
                                 result.description());
    return toMarkup(document.document_element(), lines, path);
}

fs::path AssetFolder::locate()
{
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    const fs::path installed = program.parent_path() / LUNVASSO_INSTALLED_ASSETS;
    // With an error code, is_directory() answers false instead of throwing, so a missing installed
    // folder leads to the source tree.
    return fs::is_directory(installed, ignored) ? installed.lexically_normal()
                                                : fs::path(LUNVASSO_SOURCE_ASSETS);
}

std::optional<std::string> AssetFolder::read(const std::string& path) const
{
    std::error_code notAFile;
    const auto size = fs::file_size(root_ / path, notAFile);
    if (notAFile)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken gives a short read, which counts as a failure.
    // An empty file succeeds with an empty string.
    if (!std::ifstream(root_ / path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::vector<std::string> AssetFolder::list(const std::string& folder) const
{
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened yields the end iterator, so the list comes back empty.
    for (const auto& entry : fs::recursive_directory_iterator(root_ / folder, ignored)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(root_).generic_string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

Markup AssetFolder::readMarkup(const std::string& path) const
{
    const auto text = read(path);
    if (!text)
        throw std::runtime_error(path + ": the file cannot be read");
    return parseMarkup(path, *text);
}

} // namespace lunvasso
