#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

class Main;

/// One species in the battle: how many of it were collected, its four looks, and the koala whose
/// perch it is to take. A species of which there are none takes part as a black shape.
class Troop {
public:
    Troop(const Main& main, int charaType, Clip& koala);

    int count() const { return count_; }
    /// Question marks for a species that is not in the encyclopedia.
    const std::string& title() const { return title_; }
    Clip& koala() const { return *koala_; }

    // The holders, which wait hidden on the koala's perch, for the scene to add.

    const std::shared_ptr<Clip>& standingHolder() const { return standingHolder_; }
    const std::shared_ptr<Clip>& fallingHolder() const { return fallingHolder_; }

    void leapIn(Container& holder) const;
    void flyIn(Container& holder) const;
    /// The koala is gone and the panda dances in its place.
    void takePerch() const;
    /// The koala is back, and the panda, if it had got there, falls.
    void losePerch() const;
    /// Takes the koala and both holders out of the scene.
    void withdraw() const;

private:
    std::shared_ptr<Clip> makeArt(std::string_view role, int charaType) const;
    std::shared_ptr<Clip> makeHolder(std::string_view className) const;

    int count_;
    std::string title_;
    Clip* koala_;
    std::shared_ptr<Clip> leaping_;
    std::shared_ptr<Clip> flying_;
    std::shared_ptr<Clip> standing_;
    std::shared_ptr<Clip> falling_;
    std::shared_ptr<Clip> standingHolder_;
    std::shared_ptr<Clip> fallingHolder_;
};

} // namespace lunvasso
