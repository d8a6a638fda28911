/*
 * Turns the markup of a clip into a ClipDefinition, and throws with file and line on what it
 * cannot read. readClip sorts the children: labels, actions and motions go into the clip's maps,
 * and the others become placements through readPlacement and readContent, which calls readClip
 * again for a nested clip. Each attribute asked for is ticked off in its Element, and finish()
 * rejects the rest. A new attribute must therefore be asked for before finish() and, on a `use`
 * element, before takeRest() hands the remainder to the class.
 */
#include "runtime/library/ClipReader.h"

#include "runtime/Text.h"
#include "runtime/display/Html.h"

#include <limits>

namespace lunvasso {

namespace {

constexpr double usualOutlineWidth = 2.6;
// The last frame of a span with an open end; no frame number exceeds it, so spanAt needs no
// special case.
constexpr int endless = std::numeric_limits<int>::max();

Deafness readDeafness(Element& element)
{
    return element.choice<Deafness>("deaf", {{"none", {}},
                                             {"self", {true, false}},
                                             {"children", {false, true}},
                                             {"all", {true, true}}});
}

TransformTracks readTransform(Element& element)
{
    return {element.track("x", 0),      element.track("y", 0),      element.track("scale", 1),
            element.track("scaleX", 1), element.track("scaleY", 1), element.track("rotate", 0),
            element.track("skew", 0),   element.point("pivot")};
}

ColorTracks readColor(Element& element)
{
    // A tint without `tintAmount` applies at amount 1; with neither, the amount is 0 and the
    // colour 0 has no effect.
    const auto tint = element.color("tint");
    return {element.track("alpha", 1), element.track("light", 0),
            element.track("tintAmount", tint ? 1 : 0), tint.value_or(0)};
}

std::vector<Placement::Span> readSpans(Element& element)
{
    const std::string list = element.text("during").value_or("1-");
    std::vector<Placement::Span> spans;
    for (const std::string_view span : splitWords(list, ',')) {
        // Without a dash, npos + 1 wraps to 0 and both ends read the whole word: "5" is 5 to 5,
        // "3-" is 3 to endless, "2-4" is 2 to 4.
        const auto dash = span.find('-');
        const int first = element.toFrame(span.substr(0, dash));
        const auto last = span.substr(dash + 1);
        spans.push_back({first, last.empty() ? endless : element.toFrame(last)});
    }
    return spans;
}

Rect readBox(Element& element)
{
    const auto anchor = element.choice<Point>("anchor", {{"center", {0.5, 0.5}},
                                                         {"left", {0, 0.5}},
                                                         {"right", {1, 0.5}},
                                                         {"top", {0.5, 0}},
                                                         {"bottom", {0.5, 1}},
                                                         {"topleft", {0, 0}}});
    const Size size{element.number("width"), element.number("height")};
    // The anchor lands on the origin: a centred box of 100 by 40 starts at (-50, -20).
    return {-anchor.x * size.width, -anchor.y * size.height, size.width, size.height};
}

std::shared_ptr<const Shape> readShape(Element& element)
{
    const double grow = element.number("grow", 0);
    const double radius = element.number("radius", 0);
    // A radius of 0 stays 0 however much the shape grows; any other follows the growth but not
    // below 0, so 8 with a grow of -10 gives 0.
    const ShapeStyle style{element.tag() == "oval", radius > 0 ? std::max(radius + grow, 0.0) : 0,
                           element.color("fill"), element.color("outline"),
                           element.number("outlineWidth", usualOutlineWidth)};
    const Rect box = readBox(element);
    // Grows on all four sides around the same centre: 100 by 50 at (-50, -25) with a grow of 2
    // becomes 104 by 54 at (-52, -27).
    return std::make_shared<const Shape>(
        Rect{box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow}, style);
}

std::shared_ptr<const TextBlock> readText(Element& element)
{
    TextFormat format;
    format.size = element.number("size", format.size);
    format.color = element.color("color").value_or(format.color);
    format.bold = element.flag("bold");
    format.align = element.choice<Align>(
        "align", {{"center", Align::Centre}, {"left", Align::Start}, {"right", Align::End}});
    format.verticalAlign = element.choice<Align>(
        "valign", {{"middle", Align::Centre}, {"top", Align::Start}, {"bottom", Align::End}});
    format.outline = element.color("outline");
    format.outlineWidth = element.number("outlineWidth", format.outline ? usualOutlineWidth : 0);
    format.leading = element.number("leading", 0);
    format.wrap = element.flag("wrap");

    std::string text(stripped(element.content()));
    // A bar in the file stands for a line break, which is a CR in a text block. Parameters are
    // filled in by now, so a bar in an argument breaks the line too.
    std::replace(text.begin(), text.end(), '|', '\r');
    return std::make_shared<const TextBlock>(readBox(element), format, plainRuns(text, format));
}

ArtContent readArt(Element& element)
{
    const std::string source = element.required("src");
    const auto hash = source.find('#');
    ArtContent art{source.substr(0, hash)};
    for (auto& [frame, id] : element.keys("part"))
        art.parts.push_back({frame, std::move(id)});
    // `part` keys win over the id after the hash. There is at least one part in the end, which
    // ArtContent::partAt relies on: "a#b" gives the source "a" with part "b" on frame 1.
    if (art.parts.empty())
        art.parts.push_back({1, hash == std::string::npos ? "" : source.substr(hash + 1)});
    return art;
}

ClipContent readTiming(Element& element)
{
    using Timing = ClipContent::Timing;
    // A written frame is at least 1, so 0 can only mean that `hold` is missing. When it is there,
    // `sync` and `start` are not asked for and count as leftovers.
    if (const int held = element.frame("hold", 0))
        return {{}, Timing::Held, held};
    return {{}, element.flag("sync") ? Timing::Synced : Timing::Free, element.frame("start", 0)};
}

void readUse(Element& element, Placement& placement, Library& library)
{
    const std::string className = element.required("class");
    if (!library.has(className))
        throw std::runtime_error(element.origin() + ": " + library.absenceOf(className));
    // A bitmap takes no timing and no arguments; such attributes stay unread, and finish() rejects
    // them.
    if (library.isBitmap(className)) {
        placement.content = library.image(className);
        return;
    }
    // Must come before takeRest(), or the timing would go to the class as arguments.
    ClipContent content = readTiming(element);
    try {
        content.clipClass = library.clipClass(className, element.takeRest());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(element.origin() + ": " + error.what());
    }
    placement.content = std::move(content);
}

void readContent(Element& element, Placement& placement, Library& library)
{
    const std::string& tag = element.tag();
    if (tag == "use") {
        readUse(element, placement, library);
    } else if (tag == "clip") {
        ClipContent content = readTiming(element);
        // The placement and the nested clip are read from the same element, so `deaf` goes into
        // both.
        content.clipClass = {element.text("class").value_or("Clip"), readClip(element, library)};
        placement.content = std::move(content);
    } else if (tag == "art") {
        placement.content = readArt(element);
    } else if (tag == "box" || tag == "oval") {
        placement.content = readShape(element);
    } else if (tag == "text") {
        placement.content = readText(element);
    } else {
        element.fail("unknown element", tag);
    }
}

/// The index, among the children of a clip, of the one with that name.
std::size_t indexOfSibling(const std::string& name, const Element& asking,
                           const std::vector<Placement>& placements)
{
    for (std::size_t index = 0; index < placements.size(); ++index) {
        if (placements[index].name == name)
            return index;
    }
    asking.fail("no sibling to be the mask:", name);
}

Placement readPlacement(Element& element, Library& library)
{
    Placement placement;
    placement.origin = element.origin();
    placement.name = element.text("name").value_or("");
    placement.spans = readSpans(element);
    placement.loop = element.frame("loop", 0);
    placement.transform = readTransform(element);
    placement.color = readColor(element);
    placement.hidden = element.flag("hidden");
    placement.deafness = readDeafness(element);
    placement.costume = element.text("costume").value_or("");
    // Last, because a `use` takes every attribute not yet asked for as an argument of its class.
    readContent(element, placement, library);
    return placement;
}

/// "5", "FRAME_LOOP" or "2..36".
void readDestination(std::string_view word, const Element& element, FrameAction& action)
{
    // Only a leading digit makes the word a frame or a range, so a label cannot start with one.
    // "2..36" sets frame to 2 and lastFrame to 36.
    if (word.front() < '0' || word.front() > '9') {
        action.name = word;
        return;
    }
    const auto dots = word.find("..");
    action.frame = element.toFrame(word.substr(0, dots));
    if (dots != std::string_view::npos)
        action.lastFrame = element.toFrame(word.substr(dots + 2));
}

FrameAction readAction(std::string_view sentence, const Element& element)
{
    using Verb = FrameAction::Verb;
    auto words = splitWords(sentence, ' ');
    const std::string_view verb = words.front();
    if (verb == "sound" && words.size() == 2)
        return {Verb::Sound, "", std::string(words[1])};
    if (verb == "call" && words.size() == 2) {
        // "a/b/open" calls "open" on the target "a/b". Without a slash the target is empty, and
        // npos + 1 wraps to 0, so the whole word is the name.
        const auto slash = words[1].rfind('/');
        return {Verb::Call,
                std::string(words[1].substr(0, slash == std::string_view::npos ? 0 : slash)),
                std::string(words[1].substr(slash + 1))};
    }

    FrameAction action;
    if (verb == "hold" || verb == "play") {
        action.verb = verb == "hold" ? Verb::Hold : Verb::Play;
        // The destination is cut off the end, leaving the verb and at most a target: "hold door at
        // 5" becomes "hold door" with frame 5, and "hold at 5" just "hold".
        if (words.size() > 2 && words[words.size() - 2] == (verb == "hold" ? "at" : "from")) {
            readDestination(words.back(), element, action);
            words.resize(words.size() - 2);
        }
    } else if (verb == "show" || verb == "hide") {
        action.verb = verb == "show" ? Verb::Show : Verb::Hide;
    } else {
        element.fail("unknown action", sentence);
    }
    if (words.size() > 2)
        element.fail("too many words in", sentence);
    if (words.size() == 2)
        action.target = words[1];
    return action;
}

int readFrameOf(const ClipDefinition& clip, Element& element)
{
    const std::string word = element.required("frame");
    const int frame = element.toFrame(word);
    if (frame > clip.frameCount)
        element.fail("the clip ends before frame", word);
    return frame;
}

void readActions(Element& element, ClipDefinition& clip)
{
    const int frame = readFrameOf(clip, element);
    const std::string sentences = element.required("do");
    // Equal keys in a multimap keep their insertion order, so the actions of a frame stay in the
    // order written.
    for (const std::string_view sentence : splitWords(sentences, ';'))
        clip.actions.emplace(frame, readAction(sentence, element));
}

} // namespace

std::shared_ptr<const ClipDefinition> readClip(Element& element, Library& library)
{
    auto clip = std::make_shared<ClipDefinition>();
    clip->origin = element.origin();
    // The bare name of a family may be another class, whose code is not that of the members.
    const std::string className = element.text("class").value_or("");
    clip->kind = element.text("kind").value_or(element.text("wardrobe") ? "" : className);
    // Set before the children are read, since labels and actions are checked against it.
    clip->frameCount = element.frame("frames", 1);
    clip->deafness = readDeafness(element);

    std::vector<Element> children = element.children();
    // Masks are resolved after the loop, so that a mask may be a later sibling. The pointers stay
    // valid because `children` does not change any more.
    std::vector<std::pair<std::size_t, Element*>> masked;
    for (Element& child : children) {
        if (child.tag() == "param")
            continue;
        if (child.tag() == "label") {
            clip->labels[child.required("name")] = readFrameOf(*clip, child);
        } else if (child.tag() == "at") {
            readActions(child, *clip);
        } else if (child.tag() == "motion") {
            clip->motions[child.required("name")] = {child.frame("frames", 1), readTransform(child),
                                                     child.point("anchor")};
        } else {
            // Asking here also ticks `mask` off before a `use` could pass it to its class. The
            // index is that of the placement about to be added.
            if (child.text("mask"))
                masked.emplace_back(clip->placements.size(), &child);
            clip->placements.push_back(readPlacement(child, library));
        }
        child.finish();
    }
    for (const auto& [index, child] : masked)
        clip->placements[index].mask =
            indexOfSibling(child->required("mask"), *child, clip->placements);
    return clip;
}

} // namespace lunvasso
