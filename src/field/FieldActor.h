#pragma once

#include "field/FieldMember.h"
#include "runtime/display/Container.h"

#include <concepts>

namespace lunvasso {

/// A display object that is made once and used again and again: hidden while it is free, shown
/// while it is active. It never takes a press; the layers test touches against bounds.
template <class Display>
class FieldActor : public Display, public FieldMember {
public:
    static constexpr int STAT_DEACTIVE = 0;
    static constexpr int STAT_ACTIVE = 1;

    int stat() const { return stat_; }
    bool _isActive() const { return stat_ != STAT_DEACTIVE; }

protected:
    template <class... Args>
    explicit FieldActor(const Args&... args) : Display(args...)
    {
        this->hide();
        if constexpr (std::derived_from<Display, Container>)
            this->ignorePointer();
    }

    /// An actor with more than one active state names the one it enters.
    void activate(int stat = STAT_ACTIVE)
    {
        stat_ = stat;
        this->show();
    }
    /// False when it was free already.
    bool deactivate()
    {
        const bool wasActive = _isActive();
        stat_ = STAT_DEACTIVE;
        this->hide();
        return wasActive;
    }

private:
    int stat_ = STAT_DEACTIVE;
};

/// Actors that belong to the container which they were added to.
template <class Actor>
using ActorPool = std::vector<Actor*>;

/// Puts that many new actors on top of the layer, each initialised with the arguments.
template <class Actor, class... Args>
ActorPool<Actor> addPool(Container& layer, int size, Args&... args)
{
    ActorPool<Actor> pool;
    for (int index = 0; index < size; ++index) {
        pool.push_back(&layer.addNew<Actor>());
        pool.back()->_init(args...);
    }
    return pool;
}

template <class Actor>
void stepAll(const ActorPool<Actor>& pool)
{
    for (Actor* actor : pool)
        actor->play_loop();
}

/// Tells the actors that their layer is being left. They stay in it.
template <class Actor>
void tearDownAll(const ActorPool<Actor>& pool)
{
    for (Actor* actor : pool)
        actor->_remove();
}

/// Takes the actors out of their layer, which is the end of them.
template <class Actor>
void removeAll(ActorPool<Actor>& pool)
{
    tearDownAll(pool);
    for (Actor* actor : pool)
        actor->removeFromParent();
    pool.clear();
}

} // namespace lunvasso
