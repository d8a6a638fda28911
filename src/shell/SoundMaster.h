#pragma once

#include "shell/MySoundManager.h"

namespace lunvasso {

class Main;

/// The game's sound service: it knows every effect and tune by id, starts with the
/// player's stored switches, and answers the sound cues of timelines. An unknown id plays nothing.
class SoundMaster {
public:
    using Id = MySoundManager::Id;

    static constexpr Id SE_Click = "SE_Click";
    static constexpr Id SE_Select = "SE_Select";
    static constexpr Id SE_Camera = "SE_Camera";
    static constexpr Id SE_Cash = "SE_Cash";
    static constexpr Id SE_MenuOpen = "SE_MenuOpen";
    static constexpr Id SE_MenuClose = "SE_MenuClose";
    static constexpr Id SE_Fkds = "SE_Fkds";
    static constexpr Id SE_GaugeEff = "SE_GaugeEff";
    static constexpr Id SE_GaugeMax = "SE_GaugeMax";
    static constexpr Id SE_LvUpLogo = "SE_LvUpLogo";
    static constexpr Id SE_LvUpLogo2 = "SE_LvUpLogo2";
    static constexpr Id SE_FeverEnd = "SE_FeverEnd";
    static constexpr Id SE_FeverCnt = "SE_FeverCnt";
    static constexpr Id SE_Coin = "SE_Coin";
    static constexpr Id SE_BoxTap = "SE_BoxTap";
    static constexpr Id SE_SasaBtn = "SE_SasaBtn";
    static constexpr Id SE_SasaBtnLock = "SE_SasaBtnLock";
    static constexpr Id SE_NoBtn = "SE_NoBtn";
    static constexpr Id SE_YesBtn = "SE_YesBtn";
    static constexpr Id SE_TabItem = "SE_TabItem";
    static constexpr Id SE_TabSetting = "SE_TabSetting";
    static constexpr Id SE_TabGreen = "SE_TabGreen";
    static constexpr Id SE_Beep = "SE_Beep";
    static constexpr Id SE_FeverBtn = "SE_FeverBtn";
    static constexpr Id SE_FeverSet = "SE_FeverSet";
    static constexpr Id SE_GoldEffect = "SE_GoldEffect";
    static constexpr Id SE_GoldGet = "SE_GoldGet";
    static constexpr Id SE_GreenLvUp = "SE_GreenLvUp";
    static constexpr Id SE_ShinshuGet = "SE_ShinshuGet";
    static constexpr Id SE_Den1 = "SE_Den1";
    static constexpr Id SE_Den2 = "SE_Den2";
    static constexpr Id SE_Den3 = "SE_Den3";
    static constexpr Id SE_Den4 = "SE_Den4";
    static constexpr Id SE_Den5 = "SE_Den5";
    static constexpr Id SE_Star = "SE_Star";
    static constexpr Id SE_PointLong = "SE_PointLong";
    static constexpr Id SE_PointShort = "SE_PointShort";
    static constexpr Id SE_Bonus = "SE_Bonus";
    static constexpr Id SE_Baloon = "SE_Baloon";
    static constexpr Id SE_Voice = "SE_Voice";
    static constexpr Id SE_Eat = "SE_Eat";
    static constexpr Id SE_Ground0 = "SE_Ground0";
    static constexpr Id SE_Ground1 = "SE_Ground1";
    static constexpr Id SE_Ground2 = "SE_Ground2";
    static constexpr Id SE_Bush = "SE_Bush";
    static constexpr Id SE_Bush_S = "SE_Bush_S";
    static constexpr Id SE_Tsumami = "SE_Tsumami";
    static constexpr Id SE_Burst = "SE_Burst";
    static constexpr Id SE_Kyuin = "SE_Kyuin";
    static constexpr Id SE_GoldFall = "SE_GoldFall";
    static constexpr Id SE_RoboFall = "SE_RoboFall";
    static constexpr Id SE_Hit = "SE_Hit";
    static constexpr Id SE_Shoot = "SE_Shoot";
    static constexpr Id SE_Shoot2 = "SE_Shoot2";
    static constexpr Id SE_Bubble = "SE_Bubble"; ///< Has no sound.
    static constexpr Id SELOOP_Voice = "SELOOP_Voice";
    static constexpr Id BGM_Main1 = "BGM_Main1";
    static constexpr Id BGM_Main2 = "BGM_Main2";
    static constexpr Id BGM_Main3 = "BGM_Main3";
    static constexpr int SE_GROUND_NUM = 3;

    explicit SoundMaster(Main& main);

    // MySoundManager says what each of these does.
    void playSE(Id id) { sm.playSE(id); }
    void stopSE(Id id) { sm.stopSE(id); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll() { sm.chudanSEAll(); }
    void rePlaySEAll() { sm.rePlaySEAll(); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }
    void resetSE(Id id) { sm.resetSE(id); }
    void clearSE(Id id) { sm.clearSE(id); }
    void clearSEAll() { sm.clearSEAll(); }

    void playBGM(Id id) { sm.playBGM(id); }
    void playFadeBGM(Id id, int fadeMs = 1000) { sm.playFadeBGM(id, fadeMs); }
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(int fadeMs = 1000) { sm.stopFadeBGM(fadeMs); }
    void chudanBGM() { sm.chudanBGM(); }
    void rePlayBGM() { sm.rePlayBGM(); }
    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }
    void resetBGM(Id id) { sm.resetBGM(id); }
    void clearBGM(Id id) { sm.clearBGM(id); }
    void clearBGMAll() { sm.clearBGMAll(); }
    const std::string& nowBGM() const { return sm.nowBGM(); }

private:
    MySoundManager sm;
    Subscription cues_;
};

} // namespace lunvasso
