/*
 * Binds a C++ class to each art class name of the story and the battle. Code that looks up a child
 * by such a type, as EndingScene does with its NokoriBoard, relies on this having run.
 */
#include "ending/EndingClasses.h"

#include "ending/BattleGauge.h"
#include "ending/EndingScene.h"
#include "ending/MovieScene.h"
#include "ending/NokoriBoard.h"
#include "ending/StoryClip.h"
#include "ending/WaitingClip.h"
#include "runtime/library/Library.h"

namespace lunvasso {

void bindEndingClasses(Library& library)
{
    library.bind<EndingScene>("EndingScene");
    library.bind<KoaraGauge>("KoaraGauge");
    library.bind<MovieScene>("MovieScene");
    library.bind<NokoriBoard>("NokoriBoard");
    library.bind<PandaGauge>("PandaGauge");
    library.bind<StoryClip>("StoryClip");
    library.bind<WaitingClip>("WaitingClip");
}

} // namespace lunvasso
