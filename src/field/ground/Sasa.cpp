/*
 * Prepares a bamboo spot once, with its number and its picture, so that showing it later only
 * means activating it.
 */
#include "field/ground/Sasa.h"

#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

void Sasa::_init(Main& main, FieldHost& scene, int number)
{
    FieldActor::_init(main, scene);
    id_ = number;
    PictureHolder(*this).show(main.bitmapDataMaster->sasaEffect());
}

} // namespace lunvasso
