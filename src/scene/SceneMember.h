#pragma once

#include <string_view>

namespace lunvasso {

class Main;
class Pro;
class StatusManager;
class TitleScene;

/// One of the collaborators among which the game scene divides its work. Each keeps its own state,
/// lives as long as the scene, and reaches the others through it.
class SceneMember {
public:
    explicit SceneMember(TitleScene& owner);
    SceneMember(const SceneMember&) = delete;
    SceneMember& operator=(const SceneMember&) = delete;

protected:
    ~SceneMember() = default;

    void playSE(std::string_view id) const;

    TitleScene& scene;
    Main& main;
    Pro& pro;
    StatusManager& stm;
};

} // namespace lunvasso
