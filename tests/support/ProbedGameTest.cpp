/*
 * Swaps the title, movie and ending scenes for probes and collects what is asked of them. Every
 * probe writes into one list shared by the whole file, which takeNotes() empties. The probes are
 * bound by class name in the library, so binding is repeated after each restart, and settle() is
 * the usual first step of a test.
 */
#include "support/ProbedGameTest.h"

#include "shell/SceneController.h"

#include <utility>

namespace lunvasso {
namespace {

// Outside the probes, so that the notes of a scene outlast it, its "delete" included.
std::vector<std::string> notes;

} // namespace

void ProbedGameTest::Probe::note(const std::string& operation) const
{
    // Noted before the throw, so a failing operation still shows in the notes.
    notes.push_back(class_ + ' ' + operation);
    if (throws)
        throw std::runtime_error("the probe was told to fail");
}

ProbedGameTest::ProbedGameTest()
{
    // A probe needs its class declared, whether or not the assets hold that scene's layout.
    std::string missing;
    for (const auto scene : {SceneClass::title, SceneClass::movie, SceneClass::ending}) {
        if (!library().has(scene))
            missing += "<clip class=\"" + std::string(scene) + "\"/>";
    }
    if (!missing.empty()) {
        package->put("clips/probes.xml", "<clips>" + missing + "</clips>");
        reinstall();
    }
    bindProbes();
}

void ProbedGameTest::restart()
{
    GameTest::restart();
    bindProbes();
}

void ProbedGameTest::bindProbes()
{
    notes.clear();
    for (const auto scene : {SceneClass::title, SceneClass::movie, SceneClass::ending})
        library().bind<Probe>(std::string(scene));
}

ProbedGameTest::Probe& ProbedGameTest::settle()
{
    const SceneController& scenes = *game().sceneController;
    if (!framesUntil([&] { return scenes.getStartScene() && !loadingClip(); }))
        throw std::runtime_error("no scene has started");
    notes.clear();
    // Throws if the scene that started is not a probe.
    return dynamic_cast<Probe&>(*scenes.getStartScene());
}

ProbedGameTest::Lines ProbedGameTest::takeNotes()
{
    return std::exchange(notes, {});
}

ProbedGameTest::Lines ProbedGameTest::takeEvents()
{
    constexpr std::string_view prefix = "analytics: ";
    Lines events;
    // Console lines without the prefix are left out of the result: "analytics: inter_show fail"
    // gives "inter_show fail".
    for (const std::string& line : host().takeConsoleLines()) {
        if (line.starts_with(prefix))
            events.push_back(line.substr(prefix.size()));
    }
    return events;
}

Clip* ProbedGameTest::loadingClip()
{
    for (const auto& child : game().children()) {
        if (child->className() == "Loading")
            return dynamic_cast<Clip*>(child.get());
    }
    return nullptr;
}

} // namespace lunvasso
