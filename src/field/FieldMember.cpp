/*
 * Reaches the character records and the sounds through the application root, so _init must have
 * run first: main_ starts null.
 */
#include "field/FieldMember.h"

#include "shell/Main.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

CharaDataManager& FieldMember::records() const
{
    return *main_->cdm;
}

void FieldMember::playSE(std::string_view id) const
{
    main_->soundMaster->playSE(id);
}

} // namespace lunvasso
