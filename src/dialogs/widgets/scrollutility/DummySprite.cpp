/*
 * Places a hidden shape in the owner as its hit area and undoes this on removal, clearing the hit
 * area only if it is still this sprite.
 */
#include "dialogs/widgets/scrollutility/DummySprite.h"

#include "runtime/display/Container.h"

namespace lunvasso {

void DummySprite::_start(Container& owner, const Rect& area, int childIndex)
{
    setPicture(std::make_shared<const Shape>(area, ShapeStyle{}));
    hide();
    owner.addChildAt(shared_from_this(), childIndex);
    owner.setHitArea(this);
}

void DummySprite::_remove()
{
    // Must come before removeFromParent, while the parent can still be reached.
    if (parent() && parent()->hitArea() == this)
        parent()->setHitArea(nullptr);
    setPicture({});
    removeFromParent();
}

} // namespace lunvasso
