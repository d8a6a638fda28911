#pragma once

#include <string_view>

namespace lunvasso {

class CharaDataManager;
class FieldHost;
class Main;

/// What everything on the field is told once it has been made: the application root and the scene.
class FieldMember {
public:
    void _init(Main& main, FieldHost& scene)
    {
        main_ = &main;
        scene_ = &scene;
    }
    /// Only the two layers have anything to tear down.
    void _remove() {}

protected:
    Main& app() const { return *main_; }
    FieldHost& scene() const { return *scene_; }
    CharaDataManager& records() const;
    void playSE(std::string_view id) const;

private:
    Main* main_ = nullptr;
    FieldHost* scene_ = nullptr;
};

} // namespace lunvasso
