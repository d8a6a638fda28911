#include "shell/SoundMaster.h"

#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "state/store/MyFileObject.h"

namespace lunvasso {
namespace {

using S = SoundMaster;
using Player = MySoundManager;

struct Entry {
    S::Id id;
    const char* asset;
    double startMs;
    int plays;
    double volume;
};

constexpr int endless = 30000;

constexpr Entry effects[] = {
    {S::SE_Click, "ClickSound", 150, 1, Player::VOLME_100},
    {S::SE_Select, "SelectSound", 0, 1, Player::VOLME_50},
    {S::SE_Camera, "CameraSound", 0, 1, Player::VOLME_50},
    {S::SE_Cash, "CashSound", 0, 1, Player::VOLME_50},
    {S::SE_MenuOpen, "MenuOpenSound", 0, 1, Player::VOLME_50},
    {S::SE_MenuClose, "MenuCloseSound", 0, 1, Player::VOLME_50},
    {S::SE_Fkds, "FkdsSound", 0, 1, Player::VOLME_100},
    {S::SE_GaugeEff, "GaugeEffSound", 0, 1, Player::VOLME_20},
    {S::SE_GaugeMax, "GaugeMaxSound", 0, 1, Player::VOLME_50},
    {S::SE_LvUpLogo, "LvUpLogoSound", 0, 1, Player::VOLME_70},
    {S::SE_LvUpLogo2, "LvUpLogo2Sound", 0, 1, Player::VOLME_150},
    {S::SE_FeverEnd, "FeverEndSound", 0, 1, Player::VOLME_70},
    {S::SE_FeverCnt, "FeverCntSound", 100, 1, Player::VOLME_100},
    {S::SE_Coin, "CoinSound", 0, 1, Player::VOLME_10},
    {S::SE_BoxTap, "BoxTapSound", 150, 1, Player::VOLME_250},
    {S::SE_SasaBtn, "SasaBtnSound", 100, 1, Player::VOLME_200},
    {S::SE_SasaBtnLock, "SasaBtnLockSound", 100, 1, Player::VOLME_100},
    {S::SE_NoBtn, "NoBtnSound", 60, 1, Player::VOLME_200},
    {S::SE_YesBtn, "YesBtnSound", 70, 1, Player::VOLME_100},
    {S::SE_TabItem, "TabItemSound", 100, 1, Player::VOLME_100},
    {S::SE_TabSetting, "TabSettingSound", 100, 1, Player::VOLME_100},
    {S::SE_TabGreen, "TabGreenSound", 100, 1, Player::VOLME_100},
    {S::SE_Beep, "BeepSound", 100, 1, Player::VOLME_100},
    {S::SE_FeverBtn, "FeverBtnSound", 0, 1, Player::VOLME_100},
    {S::SE_FeverSet, "FeverSetSound", 0, 1, Player::VOLME_100},
    {S::SE_GoldEffect, "GoldEffectSound", 100, 1, Player::VOLME_100},
    {S::SE_GoldGet, "GoldGetSound", 0, 1, Player::VOLME_100},
    {S::SE_GreenLvUp, "GreenLvUpSound", 0, 1, Player::VOLME_100},
    {S::SE_ShinshuGet, "ShinshuGetSound", 0, 1, Player::VOLME_250},
    {S::SE_Den1, "Den1Sound", 0, 1, Player::VOLME_100},
    {S::SE_Den2, "Den2Sound", 0, 1, Player::VOLME_100},
    {S::SE_Den3, "Den3Sound", 0, 1, Player::VOLME_100},
    {S::SE_Den4, "Den4Sound", 0, 1, Player::VOLME_100},
    {S::SE_Den5, "Den5Sound", 0, 1, Player::VOLME_100},
    {S::SE_Star, "StarSound", 0, 1, Player::VOLME_100},
    {S::SE_PointLong, "PointLongSound", 0, 1, Player::VOLME_100},
    {S::SE_PointShort, "PointShortSound", 0, 1, Player::VOLME_100},
    {S::SE_Bonus, "BonusSound", 0, 1, Player::VOLME_100},
    {S::SE_Baloon, "BaloonSound", 0, 1, Player::VOLME_100},
    {S::SE_Voice, "VoiceSound", 0, 1, Player::VOLME_100},
    {S::SE_Eat, "EatSound", 0, 1, Player::VOLME_100},
    {S::SE_Ground0, "GroundSound", 0, 1, Player::VOLME_100},
    {S::SE_Ground1, "GroundSound1", 0, 1, Player::VOLME_100},
    {S::SE_Ground2, "GroundSound2", 0, 1, Player::VOLME_100},
    {S::SE_Bush, "BushSound", 0, 1, Player::VOLME_50},
    {S::SE_Bush_S, "BushSound", 0, 1, Player::VOLME_20},
    {S::SE_Tsumami, "TsumamiSound", 100, 1, Player::VOLME_70},
    {S::SE_Burst, "BurstSound", 0, 1, Player::VOLME_100},
    {S::SE_Kyuin, "KyuinSound", 0, 1, Player::VOLME_100},
    {S::SE_GoldFall, "GoldFallSound", 0, 1, Player::VOLME_100},
    {S::SE_RoboFall, "RoboFallSound", 0, 1, Player::VOLME_50},
    {S::SE_Hit, "HitSound", 0, 1, Player::VOLME_100},
    {S::SE_Shoot, "ShootSound", 0, 1, Player::VOLME_100},
    {S::SE_Shoot2, "Shoot2Sound", 0, 1, Player::VOLME_100},
    {S::SELOOP_Voice, "VoiceSound", 90, endless, Player::VOLME_100},
};

constexpr Entry tunes[] = {
    {S::BGM_Main1, "Main1Sound", 30, endless, Player::VOLME_100},
    {S::BGM_Main2, "Main2Sound", 30, endless, Player::VOLME_100},
    {S::BGM_Main3, "Main3Sound", 30, endless, Player::VOLME_70},
};

} // namespace

SoundMaster::SoundMaster(Main& main)
    : cues_(runtime().soundCue.subscribe([this](Id id) { playSE(id); }))
{
    for (const Entry& effect : effects)
        sm.addSE(effect.id, effect.asset, effect.startMs, effect.plays, effect.volume, true);
    for (const Entry& tune : tunes)
        sm.addBGM(tune.id, tune.asset, tune.startMs, tune.plays, tune.volume);

    if (valueOf(main.so->data, "bgmNg").toInt() == 1)
        volOffBGM();
    if (valueOf(main.so->data, "seNg").toInt() == 1)
        volOffSE();
}

} // namespace lunvasso
