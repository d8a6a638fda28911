#pragma once

#include "dialogs/DialogHost.h"
#include "field/FieldHost.h"
#include "runtime/display/Clip.h"
#include "scene/hud/Hud.h"
#include "scene/play/Carrying.h"
#include "scene/play/Earnings.h"
#include "scene/play/FallingPandas.h"
#include "scene/play/FieldTouches.h"
#include "scene/play/RewardVideos.h"
#include "scene/play/SasaButton.h"
#include "scene/popups/SceneDialogs.h"
#include "scene/rules/FeverTime.h"
#include "scene/rules/GoldPandaTime.h"
#include "scene/rules/LevelUp.h"
#include "scene/rules/TimeRules.h"
#include "scene/rules/Tutorial.h"
#include "shell/IFScene.h"

namespace lunvasso {

class CharaField;
class CharaField2;
class Haikei;

/// The scene in which the game is played; the title is only one of its dialogs. It holds the two
/// field layers, puts its collaborators in their drawing order, steps them once a frame, and passes
/// on to them what the field and the dialogs ask for. Every build starts from the saved game.
class TitleScene final : public Clip, public IFScene, public FieldHost, public DialogHost {
public:
    static constexpr int CAPTURE_WIDTH = 640;
    static constexpr int CAPTURE_HEIGHT = 1020; ///< Down to the banner.
    /// How far the header and the balloon keep below the top of the screen.
    static constexpr int topInset = 30;

    TitleScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;
    void _fukki() override;

    /// The forest layer of the present green level.
    CharaField& charaField() const { return *charaField_; }
    /// Replaces the forest layer by that of the saved green level.
    void setCharaFieldGreenLv();
    /// Starts the banner, once in a run.
    void initBannerOnceFunc();
    void leaveForMovie();

    // The field.

    int DRAG_TOP() const { return carrying.DRAG_TOP; }
    int DRAG_BOTTOM() const override { return carrying.DRAG_BOTTOM; }
    int DRAG_LEFT() const { return carrying.DRAG_LEFT; }
    int DRAG_RIGHT() const { return carrying.DRAG_RIGHT; }
    const Clip& treeEffBaseMC() const override { return *treeEffBaseMC_; }
    const Clip& treeEff2BaseMC() const override { return *treeEff2BaseMC_; }
    bool startCharaFall(int id, int x, int y) override { return falling.startCharaFall(id, x, y); }
    void call_endCharaFall(int id, int x, int y) override { falling.call_endCharaFall(id, x, y); }
    bool startCharaDrag(int id, int x, int y) override { return carrying.startCharaDrag(id, x, y); }
    bool endCharaDrag() { return carrying.endCharaDrag(); }
    void addCharaInBox(int charaType) override { earnings.addCharaInBox(charaType); }
    void call_delMoneyEffect(const MoneyEffect& effect) override;
    void addMoneyBoard(double amount) override;
    void addSasa(int count) override;
    void reloadItemPut() override;
    void setPauseCharaFieldFlg(bool paused) override { pauseCharaFieldFlg = paused; }

    // Fever, gold time, level-up and tutorial.

    FeverStat feverStat() const override { return fever.feverStat(); }
    void endFever2(double bonus) override { fever.endFever2(bonus); }
    GoldPandaTimeStat goldPandaTimeStat() const override { return gold.goldPandaTimeStat(); }
    bool isGoldPandaActive() const override;
    void startTaikiGoldPandaTime() override { gold.startTaikiGoldPandaTime(); }
    void setFallGoldPanda(int x, int y) override;
    void startGoldPandaTime() override { gold.startGoldPandaTime(); }
    void dispGreenLvUp() override { levelUp.dispGreenLvUp(); }
    void tutoToNext(const DisplayObject& source) override;

    // Dialogs.

    void closePopUp(PopUp& dialog) override { dialogs.closePopUp(dialog); }
    void call_popupOpened(PopUp& /*dialog*/) override {}
    void call_popupClosed(PopUp& dialog) override { dialogs.call_popupClosed(dialog); }
    bool openMenuPop() override { return dialogs.openMenuPop(); }
    bool openShinshuPop(PandaB& panda) override { return dialogs.openShinshuPop(panda); }
    void openCharaDetailPop(int charaType) override { dialogs.openCharaDetailPop(charaType); }
    void openIkuseiKakuninPop(int charaType, Purchase purchase) override;
    void openIkuseiKakuninPop2(int charaType, bool isRewardVideo, Purchase purchase) override;
    void openShinshuReleasePop(int charaType) override { dialogs.openShinshuReleasePop(charaType); }
    void openCharaLvUpPop(int charaType) override { dialogs.openCharaLvUpPop(charaType); }
    void openItemKakuninPop(int itemNo) override { dialogs.openItemKakuninPop(itemNo); }
    void openCameraPop(ImagePtr photo) override { dialogs.openCameraPop(std::move(photo)); }
    void openReviewPop() override { dialogs.openReviewPop(); }
    void openThanksPop() override { dialogs.openThanksPop(); }
    void openAdMovieFailPop() override { dialogs.openAdMovieFailPop(); }
    void openAdMovieHelpPop() override { dialogs.openAdMovieHelpPop(); }
    void reloadActiveMenu() override { dialogs.reloadActiveMenu(); }

    // The head-up display, photos and sharing.

    void showBoardText(BoardText text) override;
    bool isFeverButtonShown() const override;
    /// The stage above the banner, without the head-up display.
    ImagePtr getCameraPhoto() override;
    void _tw(const std::string& text, ImagePtr image) override;
    void _line(const std::string& text) override;

    // Rewarded videos.

    bool playVideoReward(LateCallback<bool> onViewed) override;
    void onFerverAdReward(bool viewed) override { videos.onFerverAdReward(viewed); }
    void onSasaAdReawrd(bool viewed) override { videos.onSasaAdReawrd(viewed); }
    void setRewardFaildTipFailed() override { videos.setRewardFaildTipFailed(); }

    CharaField2& charaField2;
    DisplayObject& tapArea_mc = child("tapArea_mc");

    Hud hud{*this};
    SceneDialogs dialogs{*this};
    FallingPandas falling{*this};
    Carrying carrying{*this};
    Earnings earnings{*this};
    SasaButton sasaButton{*this};
    RewardVideos videos{*this};
    FeverTime fever{*this};
    GoldPandaTime gold{*this};
    LevelUp levelUp{*this};
    Tutorial tutorial{*this};

private:
    void loadGame();
    std::shared_ptr<Clip> takeTemplate(std::string_view name);
    void startAdsOnce();
    void greet();
    void run();
    void stepField();

    Main& main;
    Haikei& haikei;
    std::shared_ptr<CharaField> charaField_;
    std::shared_ptr<Clip> treeEffBaseMC_;
    std::shared_ptr<Clip> treeEff2BaseMC_;
    FieldTouches touches_{*this};
    TimeRules timeRules_{*this};
    Subscription frames_;
    bool pauseCharaFieldFlg = false;
};

} // namespace lunvasso
