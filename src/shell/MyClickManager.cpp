/*
 * Keeps one record per display object in a flat list and passes handlers, keys and press settings
 * on to it. Registering a handler or a key goes through findOrCreate and may add a record, while
 * the other setters and the queries go through find and leave the list as it is. The removals
 * differ only in the test they give to dropIf, which takes records off the list first and unhooks
 * them afterwards.
 */
#include "shell/MyClickManager.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunvasso {

void MyClickManager::addEventListener(DisplayObject& object, Handler onClick)
{
    findOrCreate(object).myAddEventListenerCliCK(std::move(onClick));
    // Has to follow the registration, since it does nothing without a record. A lightness set for
    // the object earlier is overwritten, even when a handler is merely replaced.
    setDownMeido(object, commonDownMeido);
}

void MyClickManager::addEventListenerDown(DisplayObject& object, Handler onDown)
{
    findOrCreate(object).myAddEventListenerDown(std::move(onDown));
    setDownMeido(object, commonDownMeido);
}

void MyClickManager::addEventListenerDownUp(DisplayObject& object, Handler onDown, Handler onClick)
{
    findOrCreate(object).myAddEventListenerDownUp(std::move(onDown), std::move(onClick));
    setDownMeido(object, commonDownMeido);
}

void MyClickManager::addEventListenerMove(DisplayObject& object, Handler onMove)
{
    findOrCreate(object).myAddEventListenerMove(std::move(onMove));
}

void MyClickManager::addEventListenerOut(DisplayObject& object, Handler onOut)
{
    findOrCreate(object).myAddEventListenerOut(std::move(onOut));
}

void MyClickManager::addEventListenerOver(DisplayObject& object, Handler onOver)
{
    findOrCreate(object).myAddEventListenerOver(std::move(onOver));
}

void MyClickManager::setKey(DisplayObject& object, int key)
{
    // A key needs no handler: this may create the record, and hitCheck answers true from then on.
    findOrCreate(object).key = key;
}

void MyClickManager::setKeySUB(DisplayObject& object, int key)
{
    findOrCreate(object).key_sub = key;
}

int MyClickManager::getKey(const PointerEvent& event) const
{
    const MyClick* record = find(event.target);
    return record ? record->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const
{
    const MyClick* record = find(event.target);
    return record ? record->key_sub : 0;
}

void MyClickManager::setDownMeido(DisplayObject& object, double lightness)
{
    if (MyClick* record = find(&object))
        record->setDownMeido(lightness);
}

void MyClickManager::setDefaultMeido(DisplayObject& object, double lightness)
{
    if (MyClick* record = find(&object))
        record->setDefaultMeido(lightness);
}

void MyClickManager::setClickFlg(DisplayObject& object, bool reacts)
{
    if (MyClick* record = find(&object))
        record->setClickFlg(reacts);
}

bool MyClickManager::getClickFlg(const DisplayObject& object) const
{
    const MyClick* record = find(&object);
    return record && record->getClickFlg();
}

bool MyClickManager::is_down(const DisplayObject& object) const
{
    const MyClick* record = find(&object);
    // The pressed state alone is not enough: with the pointer off the shape the answer is false.
    return record && record->getDownFlg() && object.shapeContains(runtime().stage().pointer());
}

void MyClickManager::removeEventListener(const DisplayObject& object)
{
    dropIf([&](const MyClick& record) { return record.obj.get() == &object; });
}

void MyClickManager::removeEventListenerAll(const Container& container)
{
    dropIf([&](const MyClick& record) { return record.obj->isBelow(container); });
}

void MyClickManager::forget(const Container& container)
{
    dropIf([&](const MyClick& record) {
        // A count of 1 means that the record is the last owner. Dropped records are still alive
        // while the list is tested, so what they hold still counts.
        return record.obj.get() == &container || record.obj->isBelow(container) ||
               record.obj.use_count() == 1;
    });
}

void MyClickManager::clear()
{
    // Goes through dropIf so that each record is unhooked, which merely emptying the list would
    // not do.
    dropIf([](const MyClick&) { return true; });
}

MyClick* MyClickManager::find(const DisplayObject* object) const
{
    const auto found = std::ranges::find_if(
        myClickArr, [&](const auto& record) { return record->obj.get() == object; });
    return found == myClickArr.end() ? nullptr : found->get();
}

MyClick& MyClickManager::findOrCreate(DisplayObject& object)
{
    if (MyClick* record = find(&object))
        return *record;
    // The list holds pointers, so the returned reference stays valid when the list grows.
    return *myClickArr.emplace_back(std::make_shared<MyClick>(object));
}

void MyClickManager::dropIf(const std::function<bool(const MyClick&)>& isDropped)
{
    // Objects die with their records, but only once the list is in order again.
    std::vector<std::shared_ptr<MyClick>> dropped;
    std::erase_if(myClickArr, [&](const auto& record) {
        if (!isDropped(*record))
            return false;
        // This copy keeps the record alive while the survivors move down over its place.
        dropped.push_back(record);
        return true;
    });
    for (const auto& record : dropped)
        record->myRemoveEventListener();
}

} // namespace lunvasso
