#pragma once

#include "field/FrameStepper.h"
#include "field/PandaRole.h"
#include "field/forest/Markar.h"

namespace lunvasso {

class TreePandas;

/// A role that is played at one marker. Its _set is refused, with false, while it is active; its
/// _del while it is free.
class TreeRole : public PandaRole {
public:
    Markar& markar() const { return _markar; }

protected:
    TreeRole(std::string_view role, Markar& markar) : PandaRole(role), _markar(markar) {}

    /// Starts the species' art from its first frame.
    bool playThrough(int id, int charaType);
    /// Becomes free, and frees the marker with it.
    bool leaveMarker();

    FrameStepper frames_;

private:
    Markar& _markar;
};

/// A panda settled in a tree, in its marker's pose: the one that the player knocks down.
class PandaA : public TreeRole {
public:
    explicit PandaA(Markar& markar) : TreeRole("PandaA", markar) {}

    /// Without `restart` it has settled already.
    bool _set(int id, bool restart);
    bool _del() { return leaveMarker(); }
    void play_loop();
};

/// A panda coming out of the foliage. At the end it has the tree panda of its marker take over.
class PandaToujou : public TreeRole {
public:
    PandaToujou(Markar& markar, TreePandas& trees) : TreeRole("PandaToujou", markar), trees_(trees)
    {
    }

    bool _set(int id, int charaType);
    bool _del() { return leaveMarker(); }
    void play_loop();

private:
    TreePandas& trees_;
};

/// A panda ducking away at the start of a level-up. The marker stays with the panda that it hides.
class PandaTempHide : public TreeRole {
public:
    explicit PandaTempHide(Markar& markar) : TreeRole("PandaTempHide", markar) {}

    bool _set(int id, int charaType) { return playThrough(id, charaType); }
    bool _del() { return deactivate(); }
    void play_loop();
};

} // namespace lunvasso
