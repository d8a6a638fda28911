/*
 * Plays a panda's three roles at a marker: settled, appearing and ducking away. A role refuses to
 * start while it is active; the latter two free themselves when their frames run out. The first
 * two also set the marker's use flag on starting and clear it on leaving.
 */
#include "field/forest/TreeRoles.h"

#include "field/forest/TreePandas.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"

namespace lunvasso {

bool TreeRole::playThrough(int id, int charaType)
{
    if (_isActive())
        return false;
    frames_.start(takeOn(id, charaType));
    return true;
}

bool TreeRole::leaveMarker()
{
    if (!deactivate())
        return false;
    _markar.setUseFlg(false);
    return true;
}

bool PandaA::_set(int id, bool restart)
{
    if (_isActive())
        return false;
    markar().setUseFlg(true);
    Clip& poses = takeOn(id);
    poses.holdAt(markar().pauseNo());
    frames_.start(poses.child<Clip>("_in"));
    if (!restart)
        frames_.skipToEnd();
    // A fever knocks all pandas down in one frame, which cannot paint all their startled faces.
    library().expect("PandaFall" + std::to_string(charaType()));
    return true;
}

void PandaA::play_loop()
{
    if (_isActive())
        frames_.step();
}

bool PandaToujou::_set(int id, int charaType)
{
    if (!playThrough(id, charaType))
        return false;
    markar().setUseFlg(true);
    return true;
}

void PandaToujou::play_loop()
{
    if (!_isActive() || !frames_.step())
        return;
    // Leaving must come first: it clears the use flag, which the settled role then sets again. In
    // the opposite order the marker would count as free with a panda sitting there.
    _del();
    trees_.setChara(id(), markar(), true);
}

void PandaTempHide::play_loop()
{
    if (_isActive() && frames_.step())
        _del();
}

} // namespace lunvasso
