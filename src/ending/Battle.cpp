/*
 * Runs the fight as a state machine: sendNext starts an attack, and play_loop ticks one frame
 * counter whose end moves the attack from leap to name, flight and fall. The panda count drops
 * when a species is sent, the koala count when it hits. attackCnt moves on only at the hit, so the
 * steps before it all read the same troop. After the fall, decide ends the battle or goes back to
 * GAME_STAT_NONE, the one state in which sendNext acts. The clips for leap, flight and fall are
 * shared by all troops, so one attack must end before the next begins.
 */
#include "ending/Battle.h"

#include "ending/BattleGauge.h"
#include "ending/NokoriBoard.h"
#include "ending/Staging.h"
#include "field/FieldGeometry.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

#include <stdexcept>

namespace lunvasso {
namespace {

/// Saturates: the counts of a save can add up to more than an int holds.
int reduced(int number, int by)
{
    // The subtraction is done in double, where it cannot overflow before the result is narrowed.
    return toInt(static_cast<double>(number) - by);
}

void playCaption(Clip& caption, const std::string& text)
{
    caption.child<TextField>("_in/_text").setText(text);
    caption.playFrom(Staging::startFrame);
}

} // namespace

// Members are initialised in the order the header declares them, so each maximum must stay
// declared before the count that starts from it. The body needs ATTACK_CNT_MAX for the check in
// muster.
Battle::Battle(Main& root, Clip& scene)
    : main(root), toujou_mc(scene.child<Clip>("toujou_mc")), name_mc(scene.child<Clip>("name_mc")),
      reduce_eff(scene.child<Clip>("reduce_eff")), attack_mc(scene.child<Clip>("attack_mc")),
      koaraFall_mc(scene.child<Clip>("koaraFall_mc")),
      nokori_board(scene.child<NokoriBoard>("nokori_board")),
      panda_gauge(scene.child<PandaGauge>("panda_gauge")),
      koara_gauge(scene.child<KoaraGauge>("koara_gauge")), koaraNumMax(Pro::TOTAL_PANDA_NUM),
      koaraNum(koaraNumMax), pandaNumMax(main.stm->totalCharaNum()), pandaNum(pandaNumMax),
      ATTACK_CNT_MAX(main.pro->getCharaTypeNum())
{
    muster(scene);
    showPandasLeft();
    koara_gauge.disp(koaraNum, koaraNumMax);
}

// The species number is the size of the list so far, so the first EDKoaraMC among the children
// faces species 0, the second species 1, and so on. Reordering the koalas in the layout changes
// who attacks whom.
void Battle::muster(Clip& scene)
{
    for (const auto& child : scene.children()) {
        if (child->className() == "EDKoaraMC")
            troops_.emplace_back(main, static_cast<int>(troops_.size()),
                                 dynamic_cast<Clip&>(*child));
    }
    if (std::ssize(troops_) != ATTACK_CNT_MAX)
        throw std::runtime_error("EndingScene needs one EDKoaraMC for each species");
    // Two passes put every falling holder above every standing one. They run after the loop over
    // the children, because adding to that list while walking it could break the walk.
    for (const Troop& troop : troops_)
        scene.addChild(troop.standingHolder());
    for (const Troop& troop : troops_)
        scene.addChild(troop.fallingHolder());
}

bool Battle::hasPandas() const
{
    // A save's total may be more than its species add up to, so the species can run out first.
    return pandaNum > 0 && attackCnt < ATTACK_CNT_MAX;
}

void Battle::sendNext()
{
    if (gameStat_ != GAME_STAT_NONE || !hasPandas())
        return;
    // In range, since hasPandas has just checked attackCnt against the number of species.
    const Troop& troop = troops_.at(attackCnt);
    toujou_mc.holdAt(1);
    troop.leapIn(toujou_mc.child<Clip>("_in"));
    toujou_mc.playFrom(Staging::startFrame);
    enter(GAME_STAT_TOUJOU, GAME_CNT_TOUJOU);
    main.soundMaster->playSE(SoundMaster::SE_Shoot2);

    // Paid at the send, so the board shows what is left while this species is still in the air. A
    // species with a count of 0 attacks all the same, and its caption reads -0.
    pandaNum = reduced(pandaNum, troop.count());
    showPandasLeft();
    playCaption(reduce_eff, '-' + std::to_string(troop.count()));
}

Battle::Outcome Battle::play_loop()
{
    if (gameStat_ == GAME_STAT_NONE)
        return Outcome::Open;
    if (!gameCnt.tick()) {
        // Only the flight has work on the frames in between. The frame on which the counter ends
        // makes no further move but goes straight to the hit.
        if (gameStat_ == GAME_STAT_ATTACK)
            attack_mc.moveBy({moveX, moveY});
        return Outcome::Open;
    }
    switch (gameStat_) {
    case GAME_STAT_TOUJOU:
        announce();
        break;
    case GAME_STAT_NAME:
        takeOff();
        break;
    case GAME_STAT_ATTACK:
        hit();
        break;
    case GAME_STAT_FALL:
        return decide();
    case GAME_STAT_NONE:
        break;
    }
    return Outcome::Open;
}

void Battle::enter(GameStat stat, int limit)
{
    gameStat_ = stat;
    gameCnt.restart(limit);
}

void Battle::showPandasLeft() const
{
    panda_gauge.disp(pandaNum, pandaNumMax);
    nokori_board.disp(pandaNum);
}

void Battle::announce()
{
    enter(GAME_STAT_NAME, GAME_CNT_NAME);
    playCaption(name_mc, troops_.at(attackCnt).title());
}

void Battle::takeOff()
{
    const Troop& troop = troops_.at(attackCnt);
    // The leaping art sits inside `_in`, so both positions are added to start the flight where the
    // leap was seen.
    attack_mc.setPosition(toujou_mc.position() + toujou_mc.child("_in").position());
    attack_mc.show();
    troop.flyIn(attack_mc);
    toujou_mc.hide();
    Clip& targetMC = troop.koala();
    targetMC.show();

    // The step is the way's direction at ATTACK_SPEED, and the frame limit is the length over that
    // speed. For a way of 300 across and -400 down the length is 500, the step is 12 and -16, and
    // the limit is 25 frames.
    const Point way = wholePoint(targetMC.position() - attack_mc.position());
    const Point step = unitAlong(way) * ATTACK_SPEED;
    moveX = step.x;
    moveY = step.y;
    const int GAME_CNT_ATTACK = toInt(std::sqrt(squaredLength(way)) / ATTACK_SPEED);
    enter(GAME_STAT_ATTACK, GAME_CNT_ATTACK);
    // The art leads with its left paw.
    attack_mc.setScaleX(way.x > 0 ? -1 : 1);
}

void Battle::hit()
{
    const Troop& troop = troops_.at(attackCnt);
    enter(GAME_STAT_FALL, GAME_CNT_FALL);
    attack_mc.hide();
    // The koala's place is handed to the shared falling clip, and takePerch then hides the koala
    // itself.
    koaraFall_mc.setPosition(troop.koala().position());
    koaraFall_mc.playFrom(Staging::startFrame);
    main.soundMaster->playSE(SoundMaster::SE_Hit);
    troop.takePerch();

    // With 1000 koalas left and a troop of 1500 this becomes -500. The gauge shows that as 0, and
    // decide takes anything from 0 down as beaten.
    koaraNum = reduced(koaraNum, troop.count());
    koara_gauge.disp(koaraNum, koaraNumMax);
    ++attackCnt;
}

/// Numbers alone do not win: the pandas must also last until the final species has had its turn.
Battle::Outcome Battle::decide()
{
    // The win is tested first: after the final species hasPandas is false too, so the other order
    // would report every win as a loss.
    if (attackCnt >= ATTACK_CNT_MAX && koaraNum <= 0)
        return Outcome::Won;
    if (!hasPandas())
        return Outcome::Lost;
    gameStat_ = GAME_STAT_NONE;
    return Outcome::Open;
}

// Goes through all the troops, sent or not, as losePerch itself tells which of them had reached a
// perch.
void Battle::rout() const
{
    for (const Troop& troop : troops_)
        troop.losePerch();
}

void Battle::_remove()
{
    panda_gauge._remove();
    koara_gauge._remove();
}

// The troops withdraw before the list is cleared, while they still know their clips. Nothing may
// be sent afterwards: hasPandas does not look at troops_, so sendNext could ask for a troop that
// is gone.
void Battle::_delete()
{
    for (const Troop& troop : troops_)
        troop.withdraw();
    troops_.clear();
}

} // namespace lunvasso
