/*
 * Makes all the art of one species up front and swaps it into holders as the battle asks. The leap
 * and the flight go into clips that the battle passes in and all species share, while the standing
 * and the falling art stay in the troop's own holders on the perch. An attack calls leapIn, flyIn
 * and takePerch in that order.
 */
#include "ending/Troop.h"

#include "dialogs/Wording.h"
#include "ending/Staging.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

constexpr int landingFrame = 5;
constexpr int tumblingFrame = 5;

} // namespace

// The art needs count_ for its colour and the holders need koala_ for their position, so both must
// stay declared before them in the header.
Troop::Troop(const Main& main, int charaType, Clip& koala)
    : count_(main.stm->getCharaTotalNum(charaType)),
      title_(main.stm->isCharaZukanRegistered(charaType) ? speciesTitle(*main.pro, charaType)
                                                         : "?????"),
      koala_(&koala), leaping_(makeArt("EDToujouPanda", charaType)),
      flying_(makeArt("PandaStick", charaType)), standing_(makeArt("EDPanda", charaType)),
      falling_(makeArt("PandaFall", charaType)), standingHolder_(makeHolder("EDPanda")),
      fallingHolder_(makeHolder("EDPandaFall"))
{
    flying_->holdAt(Staging::startFrame);
    falling_->hold();
    Staging::replaceArt(*standingHolder_, standing_);
    Staging::replaceArt(fallingHolder_->child<Clip>("_in"), falling_);
}

std::shared_ptr<Clip> Troop::makeArt(std::string_view role, int charaType) const
{
    // The role and the species number make up the class name: "EDPanda" and 3 give "EDPanda3".
    auto art = library().make(std::string(role) + std::to_string(charaType));
    art->setColorTransform(MyFuncs::getColorTransform_Lightness(count_ > 0 ? 0 : -1));
    return art;
}

std::shared_ptr<Clip> Troop::makeHolder(std::string_view className) const
{
    auto holder = library().make(className);
    holder->setPosition(koala_->position());
    holder->hide();
    return holder;
}

void Troop::leapIn(Container& holder) const
{
    // The troop keeps its own share of the art, so it outlives its removal when the next species
    // takes the holder.
    Staging::replaceArt(holder, leaping_);
    leaping_->playFrom(Staging::startFrame);
}

void Troop::flyIn(Container& holder) const
{
    Staging::replaceArt(holder, flying_);
    flying_->playFrom(Staging::startFrame);
}

void Troop::takePerch() const
{
    koala_->hide();
    standingHolder_->show();
    standing_->playFrom(landingFrame);
}

void Troop::losePerch() const
{
    // The standing holder's visibility is the only record that the panda got there, so it is read
    // before the holder is hidden. For the other troops only the koala's return is played.
    if (standingHolder_->isVisible()) {
        fallingHolder_->show();
        fallingHolder_->playFrom(Staging::startFrame);
        falling_->playFrom(tumblingFrame);
    }
    standingHolder_->hide();
    koala_->show();
    koala_->playFrom("FRAME_TOUJOU");
}

// koala_ is a plain pointer that does not keep its clip alive, so koala() is not to be used after
// this.
void Troop::withdraw() const
{
    standingHolder_->removeFromParent();
    koala_->removeFromParent();
    fallingHolder_->removeFromParent();
}

} // namespace lunvasso
