#pragma once

#include "runtime/display/Clip.h"

#include <map>
#include <set>
#include <unordered_map>

namespace lunvasso {

class Graphics;
class Package;
struct ClipDefinition;
struct Markup;

/// A clip's timeline together with what it is called and what it wears.
struct ClipClass {
    std::string name;
    std::shared_ptr<const ClipDefinition> definition;
    std::string costume;
};

/// The art library: clips and bitmaps by class name, from the package's clip files (docs/clips.md).
/// All files are read at the start; a class is checked and built when it is first asked for. Errors
/// name the file, the line and the name.
class Library {
public:
    Library(const Package& package, Graphics& graphics);
    ~Library();

    bool has(std::string_view className) const { return declared_.contains(className); }
    /// Why there is no such class, naming the shipped clip files that are missing.
    std::string absenceOf(std::string_view className) const;
    bool isBitmap(std::string_view className) const;
    /// Every class, the members of families included, sorted.
    std::vector<std::string> classNames() const;

    /// A new clip of the class: an object of the C++ class bound to its kind, else a plain Clip.
    std::shared_ptr<Clip> make(std::string_view className) { return make(clipClass(className)); }
    /// As make; throws unless the clip is a T.
    template <class T>
    std::shared_ptr<T> make(std::string_view className)
    {
        if (auto clip = std::dynamic_pointer_cast<T>(make(className)))
            return clip;
        reportUnbound(className);
    }
    /// The picture of a bitmap class, shared by all who ask.
    ImagePtr image(std::string_view className);

    /// From now on the clips of that kind, wherever they are placed, are objects of T. T is made
    /// from the `const ClipClass&` if it can be (it serves several classes), else from nothing.
    template <class T>
    void bind(std::string kind)
    {
        factories_[std::move(kind)] = []([[maybe_unused]] const ClipClass& clipClass) {
            if constexpr (std::is_constructible_v<T, const ClipClass&>)
                return std::make_shared<T>(clipClass);
            else
                return std::make_shared<T>();
        };
    }

    /// A hint that a clip of the class will soon be shown at its natural size, so that its pictures
    /// can be painted little by little beforehand. It changes nothing that the game can notice.
    void expect(std::string_view className) { expected_.emplace(className); }
    /// For the host: the pictures of a class that is expected, which it then no longer is.
    DrawList takeExpected(const Matrix& stageToScreen);

    // For timelines.

    using Arguments = std::map<std::string, std::string, std::less<>>;

    ClipClass clipClass(std::string_view className, const Arguments& arguments = {});
    std::shared_ptr<Clip> make(const ClipClass& clipClass);
    /// `source` and `costume` are paths under art/ without their ending.
    const std::shared_ptr<const Drawing>&
    drawing(const std::string& source, const std::string& part, const std::string& costume);

private:
    struct Declaration;
    struct Member {
        std::shared_ptr<Declaration> declaration; ///< Shared by a family.
        std::string costume;
        ImagePtr image;
    };
    using Wardrobes = std::map<std::string, std::vector<std::string>, std::less<>>;

    void declare(const std::string& file, Markup markup, const Wardrobes& wardrobes);
    Member& member(std::string_view className);
    [[noreturn]] void reportUnbound(std::string_view className);

    Graphics& graphics_;
    std::vector<std::string> missingFiles_;
    std::map<std::string, Member, std::less<>> declared_;
    std::set<std::string> expected_;
    std::map<std::string, std::function<std::shared_ptr<Clip>(const ClipClass&)>> factories_;
    /// Of a drawing's file, part and costume. Timelines ask for a drawing whenever a figure changes
    /// its part, hundreds of times a frame, and a search down a tree compared long paths in
    /// nodes far apart in memory.
    struct DrawingKeyHash {
        using is_transparent = void;

        template <class Key>
        std::size_t operator()(const Key& key) const noexcept
        {
            const auto hashOf = [](std::string_view text) {
                return std::hash<std::string_view>{}(text);
            };
            const auto& [source, part, costume] = key;
            return (hashOf(source) * 31 + hashOf(part)) * 31 + hashOf(costume);
        }
    };
    std::unordered_map<std::tuple<std::string, std::string, std::string>,
                       std::shared_ptr<const Drawing>, DrawingKeyHash, std::equal_to<>>
        drawings_;
};

} // namespace lunvasso
