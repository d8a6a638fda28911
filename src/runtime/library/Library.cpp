/*
 * Reads the package's clip files into markup at construction and indexes their clips and bitmaps
 * by class name. Construction gathers all wardrobes before it declares a class, because a class
 * may name a wardrobe from a later file. A definition is built on first request and kept in the
 * Declaration that a family shares, one for each set of arguments. Making a clip, drawing a
 * bitmap's picture and previewing an expected class all go through clipClass(), and drawings are
 * cached apart from the classes.
 */
#include "runtime/library/Library.h"

#include "runtime/Text.h"
#include "runtime/library/ClipReader.h"
#include "runtime/library/Preview.h"
#include "runtime/machine/Graphics.h"

#include <algorithm>
#include <stdexcept>

namespace lunvasso {

/// A top-level <clip> or <bitmap>, and what has been built from it.
struct Library::Declaration {
    std::string file;
    Markup markup;
    // Keyed by the arguments as given, before defaults are filled in, so passing a default
    // explicitly builds a second, equal definition.
    std::map<Arguments, std::shared_ptr<const ClipDefinition>> definitions;
    // Set while read() runs. It belongs to the declaration, so a class that nests itself is
    // refused even with other arguments or as another member of its family.
    bool isBeingRead = false;

    Element element(const Arguments& parameters) const { return {markup, file, parameters}; }
    Arguments parametersFor(const Arguments& arguments) const;
    std::shared_ptr<const ClipDefinition> read(const Arguments& arguments, Library& library);
};

namespace {

const Library::Arguments noArguments;

std::string artPath(const std::string& source)
{
    // An empty source stays empty instead of becoming "art/.svg", so a class without a costume
    // passes an empty path on.
    return source.empty() ? "" : "art/" + source + ".svg";
}

/// Those of the clip files listed in clips/files.txt that the package lacks.
std::vector<std::string> missingClipFiles(const Package& package,
                                          const std::vector<std::string>& present)
{
    std::vector<std::string> missing;
    const std::string list = package.read("clips/files.txt").value_or("");
    for (const std::string_view line : splitWords(list, '\n')) {
        const std::string path = "clips/" + std::string(line);
        // The binary search needs `present` in sorted order. Lines that start with # are skipped.
        if (!line.starts_with('#') && !std::ranges::binary_search(present, path))
            missing.push_back(path);
    }
    return missing;
}

// The order matters: a costume's position becomes the number at the end of the class name in
// declare().
std::vector<std::string> readCostumes(const Element& wardrobe)
{
    std::vector<std::string> costumes;
    for (Element& costume : wardrobe.children())
        costumes.push_back(costume.required("src"));
    return costumes;
}

} // namespace

// Defaults go in first and arguments then replace them, so a parameter without either is "". An
// argument that no <param> declares is an error, which catches misspelt names.
Library::Arguments Library::Declaration::parametersFor(const Arguments& arguments) const
{
    Arguments parameters;
    for (Element& child : element(noArguments).children()) {
        if (child.tag() == "param")
            parameters[child.required("name")] = child.text("default").value_or("");
    }
    for (const auto& [name, value] : arguments) {
        if (!parameters.contains(name))
            element(noArguments).fail("the class has no parameter", name);
        parameters[name] = value;
    }
    return parameters;
}

std::shared_ptr<const ClipDefinition> Library::Declaration::read(const Arguments& arguments,
                                                                 Library& library)
{
    const Arguments parameters = parametersFor(arguments);
    Element root = element(parameters);
    if (isBeingRead)
        root.fail("a class cannot use itself:", root.required("class"));

    isBeingRead = true;
    // Serves as a scope guard: the deleter clears the flag on return and also when readClip()
    // throws, so a failed read can be tried again.
    const std::unique_ptr<bool, void (*)(bool*)> done(&isBeingRead,
                                                      [](bool* flag) { *flag = false; });
    auto definition = readClip(root, library);
    // declare() uses the wardrobe and image() the size. The results are dropped here, and the
    // calls have to come before finish().
    for (const char* readElsewhere : {"wardrobe", "width", "height"})
        root.text(readElsewhere);
    root.finish();
    return definition;
}

Library::Library(const Package& package, Graphics& graphics) : graphics_(graphics)
{
    // Classes wait here until the wardrobes of all files are known.
    std::vector<std::pair<std::string, Markup>> classes;
    Wardrobes wardrobes;
    const std::vector<std::string> files = package.list("clips");
    missingFiles_ = missingClipFiles(package, files);
    for (const std::string& file : files) {
        if (!file.ends_with(".xml"))
            continue;
        for (Markup& markup : package.readMarkup(file).children) {
            if (Element element(markup, file, noArguments); element.tag() == "wardrobe")
                wardrobes[element.required("name")] = readCostumes(element);
            else
                classes.emplace_back(file, std::move(markup));
        }
    }
    for (auto& [file, markup] : classes)
        declare(file, std::move(markup), wardrobes);
}

Library::~Library() = default;

void Library::declare(const std::string& file, Markup markup, const Wardrobes& wardrobes)
{
    const auto declaration = std::make_shared<Declaration>(Declaration{file, std::move(markup)});
    Element element = declaration->element(noArguments);
    if (element.tag() != "clip" && element.tag() != "bitmap")
        element.fail("unknown element", element.tag());

    const auto add = [&](const std::string& name, const std::string& costume) {
        // emplace leaves an existing entry alone, so on a duplicate `entry` is the earlier class
        // and the message can name its file.
        const auto [entry, isNew] = declared_.emplace(name, Member{declaration, costume});
        if (!isNew)
            element.fail(entry->second.declaration->file + " already has the class", name);
    };
    const std::string className = element.required("class");
    const auto wardrobeName = element.text("wardrobe");
    if (!wardrobeName)
        return add(className, "");
    const auto wardrobe = wardrobes.find(*wardrobeName);
    if (wardrobe == wardrobes.end())
        element.fail("unknown wardrobe", *wardrobeName);
    // With three costumes, class "hat" becomes "hat0", "hat1" and "hat2", all sharing one
    // declaration; plain "hat" is not declared.
    for (std::size_t number = 0; number < wardrobe->second.size(); ++number)
        add(className + std::to_string(number), wardrobe->second[number]);
}

// The reference stays good for the library's life, since declared_ is filled by the constructor
// and never changes its entries afterwards.
Library::Member& Library::member(std::string_view className)
{
    const auto found = declared_.find(className);
    if (found == declared_.end())
        throw std::runtime_error(absenceOf(className));
    return found->second;
}

std::string Library::absenceOf(std::string_view className) const
{
    std::string reason = "no clip file has the class \"" + std::string(className) + '"';
    // Two missing files a and b give: no clip file has the class "x", and a, b are missing.
    for (std::size_t index = 0; index < missingFiles_.size(); ++index)
        reason += (index == 0 ? ", and " : ", ") + missingFiles_[index];
    if (!missingFiles_.empty())
        reason += missingFiles_.size() == 1 ? " is missing" : " are missing";
    return reason;
}

// Unlike member(), answers false for an unknown class instead of throwing.
bool Library::isBitmap(std::string_view className) const
{
    const auto found = declared_.find(className);
    return found != declared_.end() && found->second.declaration->markup.tag == "bitmap";
}

std::vector<std::string> Library::classNames() const
{
    std::vector<std::string> names;
    names.reserve(declared_.size());
    for (const auto& entry : declared_)
        names.push_back(entry.first);
    return names;
}

ClipClass Library::clipClass(std::string_view className, const Arguments& arguments)
{
    const Member& found = member(className);
    // The reference survives nested reads that add definitions, as map entries do not move. If
    // read() throws, the entry stays null and the next call reads again.
    auto& definition = found.declaration->definitions[arguments];
    if (!definition)
        definition = found.declaration->read(arguments, *this);
    return {std::string(className), definition, found.costume};
}

std::shared_ptr<Clip> Library::make(const ClipClass& clipClass)
{
    // Looked up by the definition's kind, not the class name, each time a clip is made, so bind()
    // affects clips made after it.
    const auto factory = factories_.find(clipClass.definition->kind);
    return factory == factories_.end() ? std::make_shared<Clip>(clipClass)
                                       : factory->second(clipClass);
}

// Never returns: member() throws for an unknown class and fail() for a known one. The template
// make() relies on this, having no return after the call.
void Library::reportUnbound(std::string_view className)
{
    member(className).declaration->element(noArguments).fail("the wrong code is behind", className);
}

ImagePtr Library::image(std::string_view className)
{
    Member& found = member(className);
    // Kept in the member rather than the declaration, because members of a family wear different
    // costumes.
    if (!found.image) {
        Element element = found.declaration->element(noArguments);
        const Size size{element.number("width"), element.number("height")};
        // Clips are drawn about their origin, so a 100 by 60 picture shifts it to (50, 30).
        const auto toCentre = Matrix::translation({size.width / 2, size.height / 2});
        found.image = make(className)->drawToImage(size, toCentre);
    }
    return found.image;
}

DrawList Library::takeExpected(const Matrix& stageToScreen)
{
    if (expected_.empty())
        return {};
    // The name leaves the set before its class is looked up, so one that throws is not met again
    // on the next call. Names come out in sorted order, one per call.
    const auto taken = expected_.extract(expected_.begin());
    return previewOf(clipClass(taken.value()), stageToScreen, *this);
}

const std::shared_ptr<const Drawing>&
Library::drawing(const std::string& source, const std::string& part, const std::string& costume)
{
    // A tuple of references, which the transparent hash and equality accept, so a hit copies no
    // strings.
    const auto key = std::tie(source, part, costume);
    if (const auto known = drawings_.find(key); known != drawings_.end())
        return known->second;
    auto loaded = graphics_.loadDrawing(artPath(source), part, artPath(costume));
    // The strings are copied into the key here. Entries are never erased and do not move on
    // rehashing, so returned references stay good; a failed load stores nothing.
    return drawings_.emplace(key, std::move(loaded)).first->second;
}

} // namespace lunvasso
