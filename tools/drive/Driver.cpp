/*
 * Plays the game from a stream of text commands and answers each with one line of JSON. drive()
 * reads a line, Words splits it, and perform() carries it out on the host and adds any results to
 * the answer. Errors take two paths: a CommandError becomes an error answer and the game plays on,
 * while any other exception is kept as the failure that answers all later commands. The result is
 * the exit code for the program.
 */
#include "Driver.h"

#include "host/NumberInRange.h"
#include "host/headless/HeadlessHost.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/machine/FileSystem.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace lunvasso {
namespace {

using Json = nlohmann::ordered_json;

constexpr double maxCoordinate = 1e6;
/// Some three thousand years, which keeps the clocks exact to the millisecond.
constexpr double maxSeconds = 1e11;
/// As the game's own when it fails.
constexpr int failureCode = 1;

/// A fault of a command, which leaves the game as it was, unlike a fault of the game.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken one after the other.
class Words {
public:
    // The rest has no blanks at either end at any time, so an empty rest means that no word is
    // left. It is a view into the caller's line, which must outlive this object.
    explicit Words(std::string_view line) : rest_(stripped(line)) {}

    std::string_view next()
    {
        // For "down 10 20" this gives "down" and leaves "10 20". The last word has no blank after
        // it and is taken whole, and after that the result is empty.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = stripped(rest_.substr(word.size()));
        return word;
    }

    /// The remainder of the line as one file name, which may hold spaces.
    std::string fileName() const
    {
        if (rest_.empty())
            throw CommandError("expected a file name");
        return std::string(rest_);
    }

    // Reads a number and insists that nothing follows, so a surplus word is an error before the
    // command has acted. The type comes from the two limits, which must agree.
    template <class Number>
    Number lastNumber(const char* what, Number min, Number max)
    {
        const Number result = number(what, min, max);
        expectEnd();
        return result;
    }

    Point lastPoint()
    {
        const double x = number("X and Y", -maxCoordinate, maxCoordinate);
        return {x, lastNumber("X and Y", -maxCoordinate, maxCoordinate)};
    }

    void expectEnd() const
    {
        if (!rest_.empty())
            throw CommandError("unexpected '" + std::string(rest_) + '\'');
    }

private:
    template <class Number>
    Number number(const char* what, Number min, Number max)
    {
        std::string_view word = next();
        // Lets "+5" be written for 5, as is natural for a shift of the clock.
        if (word.starts_with('+'))
            word.remove_prefix(1);
        if (const auto result = numberInRange(word, min, max))
            return *result;
        throw CommandError(std::string("expected ") + what);
    }

    std::string_view rest_;
};

double toHundredths(double length)
{
    // Such as 3.14159, which becomes 314.159, then 314, then 3.14.
    return roundHalfUp(length * 100) / 100;
}

Json describe(const DisplayObject& object, const std::string& path)
{
    const auto* clip = dynamic_cast<const Clip*>(&object);
    const Rect box = object.stageBounds();
    // Objects that are not clips report frame 1, so the key is there for all of them; "text"
    // appears for text fields only.
    Json json{{"path", path},
              {"class", object.className()},
              {"frame", clip ? clip->frame() : 1},
              {"bounds",
               {toHundredths(box.x), toHundredths(box.y), toHundredths(box.width),
                toHundredths(box.height)}}};
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        json["text"] = field->text();
    return json;
}

void listVisible(const Container& parent, const std::string& prefix, Json& objects)
{
    for (const auto& child : parent.children()) {
        // Skips the whole branch, so a visible child of a hidden parent is not listed.
        if (!child->isVisible() || child->isMask())
            continue;
        // An unnamed Button in a container named "menu" becomes "menu/Button". Unnamed siblings of
        // one class share a path, so a path need not be unique.
        const std::string path =
            prefix + (child->name().empty() ? std::string(child->className()) : child->name());
        objects.push_back(describe(*child, path));
        if (const auto* container = dynamic_cast<const Container*>(child.get()))
            listVisible(*container, path + '/', objects);
    }
}

void saveScreenshot(HeadlessHost& host, const std::string& file)
{
    try {
        host.screenshot(file);
    } catch (const FileError& error) {
        // A file that cannot be written is the command's fault and must not end the game; other
        // exceptions pass through as the game's own.
        throw CommandError(error.what());
    }
}

/// A command that is malformed does nothing: all its words are read before it acts.
void perform(HeadlessHost& host, std::string_view command, Words& words, Json& answer)
{
    if (command == "frames") {
        host.runFrames(words.lastNumber("a number of frames", 0, std::numeric_limits<int>::max()));
    } else if (command == "down") {
        host.press(words.lastPoint());
    } else if (command == "move") {
        host.move(words.lastPoint());
    } else if (command == "up") {
        host.release(words.lastPoint());
    } else if (command == "tap") {
        host.tap(words.lastPoint());
    } else if (command == "away") {
        // The host counts in milliseconds. The limit is written 0.0 because a plain 0 would be an
        // int and clash with the type of maxSeconds.
        host.away(1000 * words.lastNumber("a number of seconds, 0 or more", 0.0, maxSeconds));
    } else if (command == "clock") {
        host.shiftClock(1000 * words.lastNumber("a number of seconds", -maxSeconds, maxSeconds));
    } else if (command == "shot") {
        saveScreenshot(host, words.fileName());
    } else if (command == "back") {
        words.expectEnd();
        host.back();
    } else if (command == "quit") {
        words.expectEnd();
        host.quit();
    } else if (command == "sounds") {
        words.expectEnd();
        answer["sounds"] = host.takeSounds();
    } else if (command == "tree") {
        words.expectEnd();
        // The array is assigned before the walk, so an empty stage answers with an empty list and
        // not with null.
        listVisible(host.runtime().stage(), "", answer["objects"] = Json::array());
    } else {
        throw CommandError("no such command");
    }
}

Json errorAnswer(std::string_view command, const std::exception& error)
{
    return {{"error", std::string(command) + ": " + error.what()}};
}

/// Throws what the game throws.
Json answerTo(HeadlessHost& host, std::string_view command, Words& words)
{
    try {
        Json answer{{"ok", true}};
        perform(host, command, words, answer);
        // A game can fail without throwing. This exception is no CommandError, so it passes the
        // handler below and drive() takes it as final; a normal exit with code 0 still answers
        // "ok".
        if (const int code = host.runtime().exitCode().value_or(0); code != 0)
            throw std::runtime_error("the game failed with exit code " + std::to_string(code));
        return answer;
    } catch (const CommandError& error) {
        return errorAnswer(command, error);
    }
}

} // namespace

int drive(HeadlessHost& host, std::istream& commands, std::ostream& answers)
{
    // The game's program ends at its first error, so a game that has failed gets no more commands.
    std::optional<Json> failure;
    std::string line;
    // The exit is tested first, so no further line is read from the stream once the game has
    // ended.
    while (!host.hasExited() && std::getline(commands, line)) {
        Words words(line);
        const std::string_view command = words.next();
        // Blank lines and comments get no answer, so whoever pairs answers with commands must not
        // count them.
        if (command.empty() || command.starts_with('#'))
            continue;
        Json answer;
        try {
            // After a failure the commands are still read and answered, one line each, but none
            // reaches the host.
            answer = failure ? *failure : answerTo(host, command, words);
        } catch (const std::exception& error) {
            answer = *(failure = errorAnswer(command, error));
        }
        // No indent keeps the answer on one line, and text that is not valid UTF-8 has its bad
        // bytes replaced, where the default would throw. The flush lets a caller wait for this
        // answer before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                << std::flush;
    }
    // Commands that run out without "quit" still end the game in the regular way; a failed game is
    // not asked to.
    if (!failure)
        host.quit();
    // The game's own code comes first; without one, a failure gives 1 and anything else 0.
    return host.runtime().exitCode().value_or(failure ? failureCode : 0);
}

} // namespace lunvasso
