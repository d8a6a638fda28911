/*
 * Ties library names to C++ classes. The scene's typed lookups, such as child<Haikei>("haikei"),
 * count on the placed object being of the class bound here.
 */
#include "scene/SceneClasses.h"

#include "runtime/library/Library.h"
#include "scene/Haikei.h"
#include "scene/TitleScene.h"
#include "scene/hud/FeverPointBoard.h"
#include "scene/hud/FeverTimeCounter.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TextBoard.h"
#include "scene/hud/ToujouGauge.h"

namespace lunvasso {

void bindSceneClasses(Library& library)
{
    library.bind<CameraBtn>("CameraBtn");
    library.bind<EndBtn>("EndBtn");
    library.bind<FeverPointBoard>("FeverPointBoard");
    library.bind<FeverTimeCounter>("FeverTimeCounter");
    library.bind<Footer>("Footer");
    library.bind<Haikei>("Haikei");
    library.bind<Header>("Header");
    library.bind<HelpBtn>("HelpBtn");
    library.bind<TextBoard>("TextBoard");
    // The name comes from the same constant that TitleScene's constructor hands to Clip, so the
    // two cannot drift apart.
    library.bind<TitleScene>(std::string(SceneClass::title));
    library.bind<ToujouGauge>("ToujouGauge");
    library.bind<YindaoTipsObj>("YindaoTipsObj");
}

} // namespace lunvasso
