/*
 * Leads through a fixed table of pages, with tutoPageCnt as the row that is awaited. A cue reaches
 * tutoToNext, which runs the row's action, sets what may be touched, shows the text and steps on.
 * The cues come from outside, from the text board's callback and, for pauses, from play_loop. Once
 * the end is stored, nextPage yields null, and so later cues do nothing.
 */
#include "scene/rules/Tutorial.h"

#include "field/air/PandaTsumami.h"
#include "field/forest/CharaField.h"
#include "field/forest/TreeRoles.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TextBoard.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int startingToujouLv = 3;
constexpr double firstFeverDelayMs = 60'000;
constexpr double progressScale = 100; ///< How far the mark `progress_mc` of yubi2 travels.

void putAway(Clip& mark)
{
    mark.holdAt(1);
    mark.hide();
}

} // namespace

// The cue is what the page waits for, while taps tells what may be touched after that cue has
// come. A bare {TextDismissed} therefore runs no action and leaves the board open to taps.
struct Tutorial::Page {
    enum class Taps { Board, Field, None };

    Cue cue = Cue::TextDismissed;
    void (Tutorial::*action)() = nullptr;
    Taps taps = Taps::Board;
};

const Tutorial::Page* Tutorial::nextPage() const
{
    using enum Cue;
    static constexpr auto pages = std::to_array<Page>({
        {KoalaPressed, &Tutorial::meetKoala},
        {TextDismissed},
        {TextDismissed},
        {TextDismissed, &Tutorial::callPanda},
        {PauseOver},
        {TextDismissed, &Tutorial::pointAtTreePanda, Page::Taps::Field},
        {PandaFalls, &Tutorial::watchFall},
        {ShinshuPopClosed},
        {TextDismissed, &Tutorial::dropBox},
        {TextDismissed, &Tutorial::showCarry, Page::Taps::Field},
        {PandaInBox, &Tutorial::showCoins, Page::Taps::None},
        {PauseOver},
        {TextDismissed},
        {TextDismissed},
        {TextDismissed, &Tutorial::tutoEnd},
    });
    // tutoPageMax is 0 until _init has run, so no cue is taken before that. It must not exceed the
    // rows of the table, or at() throws.
    const bool hasNext = !hasEnded() && tutoPageCnt < tutoPageMax;
    return hasNext ? &pages.at(tutoPageCnt) : nullptr;
}

Tutorial::Tutorial(TitleScene& owner)
    : SceneMember(owner), yajirushi_mc(&owner.child<Clip>("yajirushi_mc")),
      yubi1(&owner.child<Clip>("yubi1")), yubi2(&owner.child<Clip>("yubi2")),
      tuto_box(&owner.child<Clip>("tuto_box"))
{
}

bool Tutorial::hasEnded() const
{
    return stm.tutoStat() == Pro::TUTO_STAT_END;
}

void Tutorial::_init()
{
    if (hasEnded()) {
        dropMarks();
        scene.initBannerOnceFunc();
        return;
    }
    CharaField2& ground = scene.charaField2;
    ground.mainPanda_mc.hide();
    ground.centerArea_mc.hide();
    // The box stands in for the hidden main panda, at the same spot, until showCarry swaps them.
    tuto_box->setPosition(ground.mainPanda_mc.position());
    tutoPageMax = pro.getTutoPagaMax();
}

void Tutorial::begin()
{
    scene.charaField().setKoara();
    yajirushi_mc->setPosition(scene.charaField().koara_mc.position());
    yajirushi_mc->playFrom("FRAME_START");
}

void Tutorial::play_loop()
{
    // The counter ticks only while a pause is awaited, so the three seconds begin with that page.
    if (awaits(Cue::PauseOver) && tutoPageTimeCnt.tick())
        tutoToNext(Cue::PauseOver);
    else if (awaits(Cue::PandaInBox))
        traceCarry();
}

bool Tutorial::awaits(Cue cue) const
{
    const Page* page = nextPage();
    return page && page->cue == cue;
}

void Tutorial::tutoToNext(Cue cue)
{
    if (!awaits(cue))
        return;
    // The reference points into a static table and so stays valid after tutoEnd, when nextPage
    // would return null.
    const Page& page = *nextPage();
    if (page.action)
        (this->*page.action)();
    tutoFieldTapOkFlg = page.taps == Page::Taps::Field;
    tutoTextBoardTapOkFlg = page.taps == Page::Taps::Board;
    // The text belongs to the page just entered, so it is shown before the count moves on.
    showText();
    ++tutoPageCnt;
}

void Tutorial::showText()
{
    TextBoard& board = scene.hud.text_board;
    const std::string text = pro.getTutoPageString(tutoPageCnt);
    if (text.empty())
        return board._end();
    board.setText(text);
    board._start([this] { tutoToNext(Cue::TextDismissed); }, true);
}

void Tutorial::meetKoala()
{
    putAway(*yajirushi_mc);
}

void Tutorial::callPanda()
{
    scene.charaField().addChara(1);
    playSE(SoundMaster::SE_Bush);
}

void Tutorial::pointAtTreePanda()
{
    // Without an active panda the finger plays where it was.
    if (const PandaA* panda = scene.charaField().getActiveChara())
        yubi1->setPosition(panda->boundsIn(scene).centre());
    yubi1->playFrom(2);
}

void Tutorial::watchFall()
{
    scene.hud.text_board._end();
    putAway(*yubi1);
}

void Tutorial::dropBox()
{
    tuto_box->playFrom(2);
    playSE(SoundMaster::SE_FeverSet);
}

void Tutorial::showCarry()
{
    tuto_box->hide();
    scene.charaField2.mainPanda_mc.show();
    scene.charaField2.centerArea_mc.show();
    yubi2->playFrom(2);
    traceCarry();
}

/// The finger starts on the panda, wherever that has wandered, and moves to the box as far as its
/// timeline says.
void Tutorial::traceCarry()
{
    const DisplayObject* panda = scene.carrying.isCarrying()
                                     ? static_cast<DisplayObject*>(&scene.carrying.charaDrag_mc)
                                     : scene.charaField2.getHitCharaBtoObj(scene.tapArea_mc);
    if (!panda)
        return;
    yubi2->setPosition(panda->position());
    const Point toBox = scene.charaField2.mainPanda_mc.position() - panda->position();
    const double progress = yubi2->child("progress_mc").x() / progressScale;
    // The hand is placed relative to yubi2, which sits on the panda: with the box (200, 100) away
    // and progress_mc at x = 25, the hand stands at (50, 25).
    yubi2->child("hand_mc").setPosition(toBox * progress);
}

void Tutorial::showCoins()
{
    scene.hud.text_board._end();
    putAway(*yubi2);
    scene.hud.header._open();
}

void Tutorial::tutoEnd()
{
    stm.setTutoStat(Pro::TUTO_STAT_END);
    scene.charaField().delKoara();
    Hud& hud = scene.hud;
    hud.header._open();
    hud.footer._open();
    hud.camera_btn._open();
    hud.help_btn._open();
    hud.setYindaoTipsShow(true);
    dropMarks();
    // Set so that the interval runs out one minute from now: an interval of 600,000 ms gives a
    // last fever 540,000 ms ago.
    stm.setLastFeverTime(stm.nowTime() - pro.FEVER_TIME_INTERVAL + firstFeverDelayMs);
    stm.setToujouPoint(Pro::TOUJOU_POINT_PER_LV_NUM * startingToujouLv);
    scene.initBannerOnceFunc();
}

void Tutorial::dropMarks()
{
    // The list holds the members' addresses, so that the members themselves become null and not
    // copies of them.
    for (Clip** mark : {&yubi1, &yubi2, &yajirushi_mc, &tuto_box}) {
        (*mark)->removeFromParent();
        *mark = nullptr;
    }
}

} // namespace lunvasso
