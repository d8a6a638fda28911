/*
 * Gives a role the art of the panda it shows, and draws that panda into the box. takeOn makes
 * fresh art and activates the actor; putAway merely stops and hides it, so the id and species can
 * still be read afterwards.
 */
#include "field/PandaRole.h"

#include "field/FieldGeometry.h"
#include "field/FieldHost.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "state/CharaDataManager.h"

namespace lunvasso {

namespace {

constexpr double suckInShare = 0.4; ///< Of the gap, each frame.
constexpr double arrivalDistance = 2;

} // namespace

Clip& PandaRole::takeOn(int id, int charaType)
{
    // The role PandaFall with species 18 asks for the art PandaFall18.
    auto art = library().make(std::string(role_) + std::to_string(charaType));
    art->setName("_in");
    if (_in)
        removeChild(*_in);
    _in = &addChild(std::move(art));
    _id = id;
    _charaType = charaType;
    activate();
    return *_in;
}

Clip& PandaRole::takeOn(int id)
{
    return takeOn(id, records().getCharaTypeID(id));
}

void PandaRole::putAway()
{
    deactivate();
    if (!_in)
        return;
    _in->holdAt(1);
    _in->hold(); // The first frame of some art sets it playing again.
}

bool PandaRole::stepIntoBox(Point gap)
{
    moveBy(gap * suckInShare);
    // Tests the gap from before this move. With a still target a gap of 10 shrinks to 6, 3.6, 2.16
    // and 1.296, so the fifth call reports the arrival.
    if (squaredLength(gap) >= arrivalDistance * arrivalDistance)
        return false;
    scene().addCharaInBox(_charaType);
    records().deleteCharaData(_id);
    return true;
}

} // namespace lunvasso
