/*
 * Holds two layout helpers, one for placing a button and one for swapping art.
 */
#include "ending/Staging.h"

#include "runtime/display/Clip.h"
#include "shell/Main.h"

namespace lunvasso::Staging {

void keepToTopRight(DisplayObject& button, const Main& main)
{
    // With stdX at -40 and stdY at -10, a button at 600, 20 moves to 640, 10.
    button.setPosition({button.x() - main.stdX, button.y() + main.stdY});
}

void replaceArt(Container& holder, std::shared_ptr<Clip> art)
{
    // The holder must have a child already. Keeping the removed one in former lets its transform
    // be read after the swap.
    const auto former = holder.removeChild(holder.childAt(0));
    holder.addChild(std::move(art)).setTransform(former->transform());
}

} // namespace lunvasso::Staging
