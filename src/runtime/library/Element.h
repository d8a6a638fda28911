#pragma once

#include "runtime/library/Library.h"
#include "runtime/library/Track.h"
#include "runtime/machine/Package.h"

namespace lunvasso {

/// An element of a clip file while it is read: its attributes as the types they stand for, with
/// the parameters of its class filled in. Whatever is wrong is reported with file and line.
class Element {
public:
    /// One "frame:value" of a list of key frames; a lone value stands on frame 1.
    struct KeyText {
        int frame = 1;
        std::string value;
    };

    /// All three must outlive the element and those made from it.
    Element(const Markup& markup, const std::string& file, const Library::Arguments& parameters);

    const std::string& tag() const { return markup_.tag; }
    std::string origin() const;
    std::vector<Element> children() const;
    std::string content() const { return filledIn(markup_.text); }

    /// None when the attribute is missing or empty.
    std::optional<std::string> text(std::string_view name);
    std::string required(std::string_view name);
    double number(std::string_view name) { return toNumber(required(name)); }
    double number(std::string_view name, double fallback);
    int frame(std::string_view name, int fallback);
    bool flag(std::string_view name);
    std::optional<Color> color(std::string_view name);
    Point point(std::string_view name);
    std::vector<KeyText> keys(std::string_view name);
    Track track(std::string_view name, double fallback);

    /// What the attribute's word stands for; the first choice when it is missing.
    template <class T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices)
    {
        const auto word = text(name);
        for (const auto& [known, value] : choices) {
            if (!word || known == *word)
                return value;
        }
        fail("unknown " + std::string(name), *word);
    }

    /// The attributes not asked for so far, which then count as read.
    Library::Arguments takeRest();
    /// Fails on an attribute that nobody asked for, which is likely misspelt.
    void finish();

    int toFrame(std::string_view word) const;
    [[noreturn]] void fail(const std::string& problem, std::string_view name) const;

private:
    double toNumber(std::string_view word) const;
    Easing toEasing(std::string_view word) const;
    std::string filledIn(std::string text) const;

    const Markup& markup_;
    const std::string& file_;
    const Library::Arguments& parameters_;
    std::vector<bool> asked_;
};

} // namespace lunvasso
