/*
 * Turns the pointer events of the tap area into touches for the ground, the forest and the
 * balloon. A press also counts as the first move, and later moves are passed on only until the
 * release, which ends any carry.
 */
#include "scene/play/FieldTouches.h"

#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "scene/TitleScene.h"

namespace lunvasso {

void FieldTouches::_start()
{
    DisplayObject& area = scene.tapArea_mc;
    listeners_.push_back(area.on(PointerEvent::press, [this](const PointerEvent& event) {
        _tapDown(event.stage);
        _tapMove(event.stage);
    }));
    listeners_.push_back(
        area.on(PointerEvent::move, [this](const PointerEvent& event) { _tapMove(event.stage); }));
    // On the stage, so that a panda is also let go over a dialog, a bar or the banner.
    listeners_.push_back(runtime().stage().on(PointerEvent::release,
                                              [this](const PointerEvent&) { _sceneMouseUp(); }));
}

void FieldTouches::_tapDown(Point touch)
{
    if (scene.levelUp.isRunning())
        return;
    _tapDownFlg = true;
    // The ground has the first claim, and the forest gets the press only if the ground did not
    // take it. The balloon hears it either way, even while the tutorial forbids field taps.
    if (scene.tutorial.allowsFieldTaps() && !scene.charaField2._tapDown(touch))
        scene.charaField()._tapDown(touch);
    scene.fever.pressBalloon(touch);
}

void FieldTouches::_tapMove(Point touch)
{
    if (scene.levelUp.isRunning() || !_tapDownFlg || !scene.tutorial.allowsFieldTaps())
        return;
    if (!scene.carrying.isCarrying())
        scene.charaField2._tapMove(touch);
    scene.charaField()._tapMove(touch);
}

void FieldTouches::_tapUp()
{
    // Done even during a level-up, so a touch that began before it still ends.
    _tapDownFlg = false;
    scene.endCharaDrag();
}

} // namespace lunvasso
