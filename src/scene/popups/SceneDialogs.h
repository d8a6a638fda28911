#pragma once

#include "dialogs/DialogHost.h"
#include "scene/SceneMember.h"

namespace lunvasso {

class PandaB;

/// The game scene's 21 dialogs: how each is told what to show and opened, and what follows when it
/// closes. They are made once, with the scene.
class SceneDialogs : SceneMember {
public:
    explicit SceneDialogs(TitleScene& owner);
    ~SceneDialogs();

    /// Makes the dialogs and puts them on top of the scene, with the header just above the menu.
    void _init();
    void play_loop();
    void _remove();

    /// Whether a dialog is up behind which the field stands still.
    bool stopsField() const;
    bool isMenuActive() const;
    bool isTitleActive() const;
    PopUp& cameraDialog() const;
    PopUp& levelUpDialog() const;

    /// False during the tutorial, and while a fever starts or ends.
    bool openMenuPop();
    /// False when it cannot open now; the ground then asks again.
    bool openShinshuPop(PandaB& panda);
    void openCharaDetailPop(int charaType);
    void openIkuseiKakuninPop(int charaType, DialogHost::Purchase purchase);
    void openIkuseiKakuninPop2(int charaType, bool isRewardVideo, DialogHost::Purchase purchase);
    /// Not for item 0.
    void openItemKakuninPop(int itemNo);
    void openGreenLvUpPop();
    void openShinshuReleasePop(int charaType);
    void openCharaLvUpPop(int charaType);
    void openFeverResult(int charaNum, double points);
    /// Offers what it offered last, from the same place.
    void openAdMoviePop();
    /// Offers the reward of the video button from which it grows.
    void openAdMoviePop(const DisplayObject& button);
    void setFailureTip(std::string_view tip);
    void openAdMovieFailPop();
    void openAdMovieHelpPop();
    void openHelpPop();
    void openAnkePop();
    void openReviewPop();
    void openThanksPop();
    void openItemNumUpPop();
    void openEndKakuninPop();
    void openCameraPop(ImagePtr photo);
    void openTitlePop();
    /// Opens the end notice for a player at the top green level who has not answered it yet.
    void announceEndIfDue();

    void closePopUp(PopUp& dialog);
    void call_popupClosed(PopUp& dialog);

    void reloadActiveMenu();
    /// Shows on the box panda which panels of the menu have news.
    void checkMenuNotice();

private:
    struct Popups;

    void openPopUp(PopUp& dialog);
    void setNewCharaTime();

    void afterTitle();
    void afterGreenLvUp();
    void askForOpinionIfDue();
    bool checkAnke() const;
    bool checkReview() const;
    void checkYokokuNewChara();

    std::unique_ptr<Popups> popups_;
};

} // namespace lunvasso
