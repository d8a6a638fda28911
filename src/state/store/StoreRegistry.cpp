#include "state/store/StoreRegistry.h"

#include "state/store/MyFileObject.h"
#include "state/store/StoreAlert.h"

#include <stdexcept>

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

MyFileObject& StoreRegistry::open(const std::string& name)
{
    if (!stores_.contains(name))
        stores_.emplace(name, MyFileObject::make(*this, name));
    return *stores_.at(name);
}

void StoreRegistry::close(const std::string& name)
{
    if (auto entry = stores_.extract(name)) {
        entry.mapped()->shut();
        closed_.push_back(std::move(entry.mapped()));
    }
}

void StoreRegistry::showAlert()
{
    if (ALERT_FLG || !root_)
        return;
    ALERT_FLG = true;
    alert_ = std::make_shared<StoreAlert>([this] { recreateAll(); });
    root_->addChild(alert_);
}

void StoreRegistry::recreateAll()
{
    for (const auto& [name, store] : stores_)
        store->create();
}

} // namespace lunvasso
