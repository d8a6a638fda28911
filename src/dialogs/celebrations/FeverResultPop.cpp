/*
 * Plays the result of a fever as a chain of timed phases. _open works out the bonus and the
 * formula before anything is shown, empties the fields and enters the first phase. From then on
 * play_loop ticks one counter a frame, showCount writes the running number, and endPhase starts
 * the next phase. The bonus goes to the scene on closing, not when it has been counted up.
 */
#include "dialogs/celebrations/FeverResultPop.h"

#include "dialogs/DialogHost.h"
#include "dialogs/Wording.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "shell/util/CoinText.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

constexpr int frameWithAd = 1;
constexpr int frameWithoutAd = 2;
constexpr double closeYWithoutAd = 670;

constexpr std::string_view numText = "header/num_text";
constexpr std::string_view pointText = "header/point_text";
constexpr std::string_view shikiText = "footer/shiki_text";
constexpr std::string_view bonusText = "footer/bonus_text";

std::string wholeText(double number)
{
    return fixedText(roundHalfUp(number), 0);
}

void replaceFirst(std::string& text, std::string_view placeholder, std::string_view value)
{
    // Only the first match is replaced, and a text without the placeholder stays as it is.
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

} // namespace

// _open empties the formula's field, so the layout's text with its placeholders is kept here,
// before the first opening.
FeverResultPop::FeverResultPop(Main& root, DialogHost& host)
    : NativeAdPop("FeverResultPop", root, host, FADE_TYPE_CLOSE),
      formulaTemplate_(field(shikiText).text())
{
}

void FeverResultPop::_init()
{
    closeOnTap(close_btn);
}

void FeverResultPop::_open()
{
    NativeAdPop::_open();
    workOutBonus();
    for (const auto path : {numText, pointText, shikiText, bonusText})
        field(path).setText("");
    enter(DISP_STAT_NUM, DISP_STAT_NUM_CNT, totalCharaNum);
    playFrom(2);
    playSE(SoundMaster::SE_PointShort);
}

void FeverResultPop::arrange(bool withAd)
{
    _in.holdAt(withAd ? frameWithAd : frameWithoutAd);
    close_btn.setY(withAd ? closeLayoutY - main.stdY / 2.0 : closeYWithoutAd);
}

void FeverResultPop::workOutBonus()
{
    // The stored green level starts at 0, hence the + 1. At a stored level of 4 the factor is 0.05
    // + 0.002 * 5 = 0.06, so 20 pandas and 1000 points make a bonus of 1200, and the formula shows
    // the factor as 0.060.
    const double keisuu = KEISUU_BASE + KEISUU_SUB_BASE * (main.stm->greenLv() + 1);
    bonus_ = totalCharaNum * totalPointNum * keisuu;
    formula_ = formulaTemplate_;
    replaceFirst(formula_, TEXT_CHARANUM, std::to_string(totalCharaNum));
    replaceFirst(formula_, TEXT_POINT, wholeText(totalPointNum));
    replaceFirst(formula_, TEXT_KEISU, fixedText(keisuu, 3));
}

void FeverResultPop::_close()
{
    NativeAdPop::_close();
    scene.endFever2(bonus_);
}

void FeverResultPop::play_loop()
{
    NativeAdPop::play_loop();
    if (stat() != STAT_OPENED || dispStat_ == DISP_STAT_END)
        return;
    if (dispCnt_.tick()) {
        showCount(total_);
        endPhase();
    } else {
        // The step is cut to a whole number: a total of 100 over 11 steps climbs by 9 at a time,
        // and the last tick writes the exact total instead. A total smaller than the number of
        // steps reads 0 until then.
        showCount(std::trunc(total_ / dispCnt_.limit()) * dispCnt_.count());
    }
}

void FeverResultPop::enter(DispStat phase, int steps, double total)
{
    dispStat_ = phase;
    dispCnt_.restart(steps);
    total_ = total;
}

/// Three of the phases count a number up; the others only wait.
void FeverResultPop::showCount(double number)
{
    if (dispStat_ == DISP_STAT_NUM)
        field(numText).setText(wholeText(number));
    else if (dispStat_ == DISP_STAT_POINT)
        field(pointText).setText(wholeText(number));
    else if (dispStat_ == DISP_STAT_SHIKI)
        field(shikiText).setText(formula_ + wholeText(number));
}

void FeverResultPop::endPhase()
{
    switch (dispStat_) {
    case DISP_STAT_NUM:
        playSE(SoundMaster::SE_PointShort);
        enter(DISP_STAT_POINT, DISP_STAT_POINT_CNT, totalPointNum);
        break;
    case DISP_STAT_POINT:
        _in.child<Clip>("header/baloons_mc1").playFrom(2);
        _in.child<Clip>("header/baloons_mc2").playFrom(2);
        playSE(SoundMaster::SE_Baloon);
        enter(DISP_STAT_BALOONS, DISP_STAT_BALOONS_CNT);
        break;
    case DISP_STAT_BALOONS:
        // The formula appears at once; from the next frame showCount rewrites the field with the
        // growing bonus behind it.
        field(shikiText).setText(formula_);
        playSE(SoundMaster::SE_PointLong);
        enter(DISP_STAT_SHIKI, DISP_STAT_SHIKI_CNT, bonus_);
        break;
    case DISP_STAT_SHIKI:
        enter(DISP_STAT_BONUS, DISP_STAT_BONUS_CNT);
        break;
    case DISP_STAT_BONUS:
        showCoins(field(bonusText), bonus_);
        _in.child<Clip>("footer/coins_mc1").playFrom(2);
        _in.child<Clip>("footer/coins_mc2").playFrom(2);
        playSE(SoundMaster::SE_Bonus);
        enter(DISP_STAT_CLOSE, DISP_STAT_CLOSE_CNT);
        break;
    case DISP_STAT_CLOSE:
        // NativeAdPop::_open hid the button, and it returns here, after the last wait.
        close_btn.show();
        dispStat_ = DISP_STAT_END;
        break;
    case DISP_STAT_END:
        break;
    }
}

TextField& FeverResultPop::field(std::string_view path) const
{
    return _in.child<TextField>(path);
}

} // namespace lunvasso
