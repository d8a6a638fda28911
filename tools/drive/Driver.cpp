#include "Driver.h"

#include "host/NumberInRange.h"
#include "host/headless/HeadlessHost.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace lunvasso {
namespace {

using Json = nlohmann::ordered_json;

constexpr double maxCoordinate = 1e6;
/// Some three thousand years, which keeps the clocks exact to the millisecond.
constexpr double maxSeconds = 1e11;

/// The words of a command line, taken one after the other.
class Words {
public:
    explicit Words(std::string_view line) : rest_(stripped(line)) {}

    std::string_view next()
    {
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = stripped(rest_.substr(word.size()));
        return word;
    }

    /// The remainder of the line as one file name, which may hold spaces.
    std::string fileName() const
    {
        if (rest_.empty())
            throw std::runtime_error("expected a file name");
        return std::string(rest_);
    }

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
            throw std::runtime_error("unexpected '" + std::string(rest_) + '\'');
    }

private:
    template <class Number>
    Number number(const char* what, Number min, Number max)
    {
        std::string_view word = next();
        if (word.starts_with('+'))
            word.remove_prefix(1);
        if (const auto result = numberInRange(word, min, max))
            return *result;
        throw std::runtime_error(std::string("expected ") + what);
    }

    std::string_view rest_;
};

double toHundredths(double length)
{
    return roundHalfUp(length * 100) / 100;
}

Json describe(const DisplayObject& object, const std::string& path)
{
    const auto* clip = dynamic_cast<const Clip*>(&object);
    const Rect box = object.stageBounds();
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
        if (!child->isVisible() || child->isMask())
            continue;
        const std::string path =
            prefix + (child->name().empty() ? std::string(child->className()) : child->name());
        objects.push_back(describe(*child, path));
        if (const auto* container = dynamic_cast<const Container*>(child.get()))
            listVisible(*container, path + '/', objects);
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
        host.away(1000 * words.lastNumber("a number of seconds, 0 or more", 0.0, maxSeconds));
    } else if (command == "clock") {
        host.shiftClock(1000 * words.lastNumber("a number of seconds", -maxSeconds, maxSeconds));
    } else if (command == "shot") {
        host.screenshot(words.fileName());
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
        listVisible(host.runtime().stage(), "", answer["objects"] = Json::array());
    } else {
        throw std::runtime_error("no such command");
    }
}

Json answerTo(HeadlessHost& host, std::string_view command, Words& words)
{
    try {
        Json answer{{"ok", true}};
        perform(host, command, words, answer);
        if (const int code = host.runtime().exitCode().value_or(0); code != 0)
            throw std::runtime_error("the game failed with exit code " + std::to_string(code));
        return answer;
    } catch (const std::exception& error) {
        return {{"error", std::string(command) + ": " + error.what()}};
    }
}

} // namespace

int drive(HeadlessHost& host, std::istream& commands, std::ostream& answers)
{
    std::string line;
    while (!host.hasExited() && std::getline(commands, line)) {
        Words words(line);
        const std::string_view command = words.next();
        if (command.empty() || command.starts_with('#'))
            continue;
        answers
            << answerTo(host, command, words).dump(-1, ' ', false, Json::error_handler_t::replace)
            << '\n'
            << std::flush;
    }
    host.quit();
    return host.runtime().exitCode().value_or(0);
}

} // namespace lunvasso
