/*
 * Wires the switches to flags in Main and the share buttons to the scene. Each switch flips a flag
 * that is true when its feature is off, and _reload() redraws the buttons from the flags
 * themselves, so there is no second copy to disagree.
 */
#include "dialogs/menu/MenuPanel_Setting.h"

#include "dialogs/DialogHost.h"
#include "dialogs/menu/MenuPop.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

MenuPanel_Setting::MenuPanel_Setting(Main& root, DialogHost& host, MenuPop& window)
    : IFMenuPanel("MenuPanel_Setting", root, host, window)
{
    child("jisha_mc/jisha_btn").hide();
}

void MenuPanel_Setting::_init()
{
    SoundMaster& sound = *main.soundMaster;
    // The flag has already been flipped when the callback runs, so true here means that the music
    // has just been switched off.
    addSwitch("bgm_btn", main.bgmNGFlg,
              [this, &sound] { main.bgmNGFlg ? sound.volOffBGM() : sound.volOnBGM(); });
    addSwitch("se_btn", main.seNGFlg,
              [this, &sound] { main.seNGFlg ? sound.volOffSE() : sound.volOnSE(); });
    addSwitch("localPush_mc/localPushFever_btn", main.localPushNgFlg_fever);
    addSwitch("localPush_mc/localPushSasa_btn", main.localPushNgFlg_sasa);
    // The text is made at the tap, not here, so the number in it is current.
    onTap("tw_btn", [this] { scene._tw(shareText(), main.bitmapDataMaster->getTweetIcon()); });
    onTap("line_btn", [this] { scene._line(shareText()); });

    // On a system that is neither Android nor iOS, the notification switches show without ios_msg.
    const bool android = main.osType == Main::OS_TYPE_ANDROID;
    child("jisha_mc").setVisible(android);
    child("localPush_mc").setVisible(!android);
    child("localPush_mc/ios_msg").setVisible(main.osType == Main::OS_TYPE_IOS);
}

void MenuPanel_Setting::onTap(std::string_view button, std::function<void()> action)
{
    main.myClickManager->addEventListener(child(button), [this, action = std::move(action)] {
        main.soundMaster->playSE(SoundMaster::SE_Click);
        action();
    });
}

// offFlag is kept by reference, in the listener and in switches_, so it must outlive both; a local
// variable would not do.
void MenuPanel_Setting::addSwitch(std::string_view button, bool& offFlag,
                                  std::function<void()> onFlipped)
{
    switches_.push_back({child<Clip>(button), offFlag});
    onTap(button, [this, &offFlag, onFlipped = std::move(onFlipped)] {
        offFlag = !offFlag;
        if (onFlipped)
            onFlipped();
        main.soSaveFlg = true;
        _reload();
    });
}

void MenuPanel_Setting::_reload()
{
    for (const auto& [button, offFlag] : switches_)
        button.holdAt(offFlag ? "FRAME_OFF" : "FRAME_ON");
}

std::string MenuPanel_Setting::shareText() const
{
    // Past the goal no pandas are left to go, rather than a negative number of them.
    return "あと" + std::to_string(menu.pandasToGo()) + "匹…";
}

} // namespace lunvasso
