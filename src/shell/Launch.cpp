/*
 * Binds the layout classes before creating Main, because Main's constructor already takes images
 * from the library and shows the splash.
 */
#include "shell/Launch.h"

#include "ads/AdClasses.h"
#include "ending/EndingClasses.h"
#include "field/FieldClasses.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "scene/SceneClasses.h"
#include "shell/Main.h"

namespace lunvasso {

void launchGame()
{
    if (Main::exists())
        return;
    bindAdClasses(library());
    bindEndingClasses(library());
    bindFieldClasses(library());
    bindSceneClasses(library());
    runtime().stage().addNew<Main>().setName("root");
}

} // namespace lunvasso
