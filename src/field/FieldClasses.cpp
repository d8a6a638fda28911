/*
 * Ties eleven names to C++ classes in the library, one bind for each class, with the class's own
 * name as the string. GoldPanda1 and Koara have no include of their own here: they come in through
 * CharaField.h.
 */
#include "field/FieldClasses.h"

#include "field/air/PandaTsumami.h"
#include "field/forest/CharaField.h"
#include "field/forest/ItemPut.h"
#include "field/forest/SetMarkar.h"
#include "field/ground/CharaField2.h"
#include "field/visitors/BaloonPanda.h"
#include "runtime/library/Library.h"

namespace lunvasso {

void bindFieldClasses(Library& library)
{
    library.bind<BaloonPanda>("BaloonPanda");
    library.bind<CharaField>("CharaField");
    library.bind<CharaField2>("CharaField2");
    library.bind<GoldPanda1>("GoldPanda1");
    library.bind<GoldPanda2>("GoldPanda2");
    library.bind<ItemPut>("ItemPut");
    library.bind<Koara>("Koara");
    library.bind<MainPanda>("MainPanda");
    library.bind<PandaTsumami>("PandaTsumami");
    library.bind<Sasa>("Sasa");
    library.bind<SetMarkar>("SetMarkar");
}

} // namespace lunvasso
