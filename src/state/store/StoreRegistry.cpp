/*
 * Owns the durable stores by name and gathers their failures into one alert under the root. Stores
 * report here, and the alert calls back into startAfresh once the player has confirmed. The alert
 * is made at the first report that has a root to show it under.
 */
#include "state/store/StoreRegistry.h"

#include "state/store/MyFileObject.h"
#include "state/store/StoreAlert.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lunvasso {

namespace {

StoreRegistry* instance = nullptr;

} // namespace

StoreRegistry::StoreRegistry(Container* root) : root_(root)
{
    // A second root stays empty, and must not take the stores from the first.
    if (!instance)
        instance = this;
}

StoreRegistry::~StoreRegistry()
{
    // The alert's callbacks capture this registry, so it must not stay in the tree and be clicked
    // after the registry is gone.
    if (alert_)
        alert_->removeFromParent();
    if (instance == this)
        instance = nullptr;
}

StoreRegistry& StoreRegistry::current()
{
    if (!instance)
        throw std::logic_error("There are no stores outside a running application");
    return *instance;
}

void StoreRegistry::prepareForExit()
{
    for (const auto& [name, store] : stores_)
        store->prepareForExit();
}

MyFileObject& StoreRegistry::open(const std::string& name, const StoreUse& use)
{
    // The first open of a name fixes its use; a later one gets the same store, and its `use` is
    // ignored.
    if (!stores_.contains(name))
        stores_.emplace(name, MyFileObject::make(*this, name, use));
    return *stores_.at(name);
}

void StoreRegistry::close(const std::string& name)
{
    if (auto entry = stores_.extract(name)) {
        // Without this, startAfresh would still reach the store after it was shut.
        std::erase(unreadable_, entry.mapped().get());
        entry.mapped()->shut();
        closed_.push_back(std::move(entry.mapped()));
    }
}

void StoreRegistry::reportUnreadable(MyFileObject& store)
{
    // A repeated report lists the store once. The alert is then told the subjects of the whole
    // list, not just the newest.
    if (std::ranges::find(unreadable_, &store) == unreadable_.end())
        unreadable_.push_back(&store);
    if (StoreAlert* shown = alert()) {
        StoreAlert::Subjects subjects;
        for (const MyFileObject* each : unreadable_)
            subjects.insert(each->use().subject);
        shown->tellUnreadable(subjects);
    }
}

void StoreRegistry::reportUnwritable(MyFileObject& store)
{
    // The first report uses up the one telling, even when there is no root to show it under.
    if (std::exchange(toldUnwritable_, true))
        return;
    if (StoreAlert* shown = alert())
        shown->tellUnwritable({store.use().subject});
}

/// Only the stores that could not be read: the others hold what the player has.
void StoreRegistry::startAfresh()
{
    for (MyFileObject* store : unreadable_)
        store->startAfresh();
}

StoreAlert* StoreRegistry::alert()
{
    if (!root_)
        return nullptr;
    if (!alert_) {
        alert_ = std::make_shared<StoreAlert>([this] { startAfresh(); },
                                              [this] { alert_->removeFromParent(); });
    }
    // A dismissed alert has left the tree but still exists, so a later report puts the same one
    // back.
    if (!alert_->parent())
        root_->addChild(alert_);
    return alert_.get();
}

} // namespace lunvasso
