/*
 * Makes the scene's dialogs, fills them in, opens them and decides what follows when they close.
 * The open methods set a dialog's data first and then go through the DialogStack, which settles
 * who is in front. Closing has two steps: closePopUp tells the dialog to close and brings back the
 * bars around the field, while call_popupClosed hands the front place on and starts what comes
 * next, such as the tutorial or another dialog. Nearly everything here uses popups_, so _init must
 * have run before.
 */
#include "scene/popups/SceneDialogs.h"

#include "ads/AdManager.h"
#include "ads/dialogs/AdMovieFailPop.h"
#include "ads/dialogs/AdMovieHelpPop.h"
#include "ads/dialogs/AdMoviePop.h"
#include "dialogs/IkuseiKakuninPop.h"
#include "dialogs/IkuseiKakuninPop2.h"
#include "dialogs/celebrations/CharaLvUpPop.h"
#include "dialogs/celebrations/FeverResultPop.h"
#include "dialogs/celebrations/GreenLvUpPop.h"
#include "dialogs/celebrations/ShinshuPop.h"
#include "dialogs/celebrations/ShinshuReleasePop.h"
#include "dialogs/menu/MenuPop.h"
#include "dialogs/notices/CameraPop.h"
#include "dialogs/notices/CharaDetailPop.h"
#include "dialogs/notices/EndKakuninPop.h"
#include "dialogs/notices/HelpPop.h"
#include "dialogs/notices/ItemKakuninPop.h"
#include "dialogs/notices/ItemNumUpPop.h"
#include "dialogs/notices/TitlePop.h"
#include "dialogs/opinion/AnkePop.h"
#include "dialogs/opinion/ReviewPop.h"
#include "dialogs/opinion/ThanksPop.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/popups/DialogStack.h"
#include "shell/Main.h"
#include "shell/Tracking.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int failureStartRise = 100; ///< Above the middle of the stage.
constexpr int countedDiscoveriesMax = 5;

// The green levels from which the player is asked for an opinion.
constexpr int firstOpinionLv = 2;
// For the second request for a review.
constexpr int secondOpinionLv = 6;

} // namespace

/// The order of the dialogs here is their priority and their drawing order, lowest first.
struct SceneDialogs::Popups {
    Popups(Main& root, DialogHost& owner) : main(root), host(owner) {}

    // The stack holds shared pointers, so the returned reference stays valid while the vector
    // grows.
    template <class Dialog>
    Dialog& add()
    {
        return stack.add<Dialog>(main, host);
    }

    // Members are initialised in the order of their declaration. These three must stay above the
    // dialogs, whose initialisers call add and so use all of them.
    Main& main;
    DialogHost& host;
    DialogStack stack;

    MenuPop& menuPop = add<MenuPop>();
    CharaDetailPop& charaDetailPop = add<CharaDetailPop>();
    IkuseiKakuninPop& ikuseiKakuninPop = add<IkuseiKakuninPop>();
    IkuseiKakuninPop2& ikuseiKakuninPop2 = add<IkuseiKakuninPop2>();
    ItemKakuninPop& itemKakuninPop = add<ItemKakuninPop>();
    GreenLvUpPop& greenLvUpPop = add<GreenLvUpPop>();
    ShinshuPop& shinshuPop = add<ShinshuPop>();
    ShinshuReleasePop& shinshuReleasePop = add<ShinshuReleasePop>();
    CharaLvUpPop& charaLvUpPop = add<CharaLvUpPop>();
    FeverResultPop& feverResultPop = add<FeverResultPop>();
    AdMoviePop& adMoviePop = add<AdMoviePop>();
    AdMovieFailPop& adMovieFailPop = add<AdMovieFailPop>();
    AdMovieHelpPop& adMovieHelpPop = add<AdMovieHelpPop>();
    HelpPop& helpPop = add<HelpPop>();
    AnkePop& ankePop = add<AnkePop>();
    ReviewPop& reviewPop = add<ReviewPop>();
    ThanksPop& thanksPop = add<ThanksPop>();
    ItemNumUpPop& itemNumUpPop = add<ItemNumUpPop>();
    EndKakuninPop& endKakuninPop = add<EndKakuninPop>();
    CameraPop& cameraPop = add<CameraPop>();
    TitlePop& titlePop = add<TitlePop>();
};

SceneDialogs::SceneDialogs(TitleScene& owner) : SceneMember(owner) {}

// Defined here because the unique_ptr can only delete Popups where that type is complete.
SceneDialogs::~SceneDialogs() = default;

void SceneDialogs::_init()
{
    popups_ = std::make_unique<Popups>(main, scene);
    for (const auto& dialog : popups_->stack.all()) {
        dialog->_init();
        dialog->setName(std::string(dialog->className()));
        scene.addChild(dialog);
        // The menu is added first. Raising the header right after it puts the header over the
        // menu, and the dialogs added later still come above the header.
        if (dialog.get() == &popups_->menuPop)
            scene.raiseToTop(scene.hud.header);
    }
}

void SceneDialogs::play_loop()
{
    // Inactive dialogs are stepped too.
    for (const auto& dialog : popups_->stack.all())
        dialog->play_loop();
}

void SceneDialogs::_remove()
{
    for (const auto& dialog : popups_->stack.all())
        dialog->_remove();
}

bool SceneDialogs::stopsField() const
{
    // The level-up and title dialogs are the exceptions: the field goes on behind them.
    return std::ranges::any_of(popups_->stack.all(), [this](const auto& dialog) {
        return dialog->_isActive() && dialog.get() != &popups_->greenLvUpPop &&
               dialog.get() != &popups_->titlePop;
    });
}

bool SceneDialogs::isMenuActive() const
{
    return popups_->menuPop._isActive();
}

bool SceneDialogs::isTitleActive() const
{
    return popups_->titlePop._isActive();
}

PopUp& SceneDialogs::cameraDialog() const
{
    return popups_->cameraPop;
}

PopUp& SceneDialogs::levelUpDialog() const
{
    return popups_->greenLvUpPop;
}

// Opening.

void SceneDialogs::openPopUp(PopUp& dialog)
{
    popups_->stack.openPopUp(dialog);
}

bool SceneDialogs::openMenuPop()
{
    using enum FeverStat;
    const FeverStat fever = scene.feverStat();
    // The remaining fever states do not keep the menu shut, so closePopUp has to allow for a menu
    // that closes during a fever.
    if (!scene.tutorial.hasEnded() || fever == FEVER_STAT_START || fever == FEVER_STAT_END ||
        fever == FEVER_STAT_RESULT)
        return false;
    openPopUp(popups_->menuPop);
    scene.hud.footer._close();
    scene.hud.closeSides();
    main.adManager->loadBanner();
    return true;
}

bool SceneDialogs::openShinshuPop(PandaB& panda)
{
    // This dialog and the level-up's can only be left through their texts on the one text board,
    // so a discovery waits until a level-up is over.
    if (popups_->shinshuPop._isActive() || scene.levelUp.isRunning())
        return false;
    // The footer is left as it is, and closePopUp likewise reopens only the header and the sides.
    scene.hud.header._close();
    scene.hud.closeSides();
    setNewCharaTime();
    popups_->shinshuPop.setTargetChara(panda);
    openPopUp(popups_->shinshuPop);
    return true;
}

void SceneDialogs::setNewCharaTime()
{
    int& count = main.adManager->newCharaCounts;
    // Once the count in memory has reached five, the store is neither read nor written.
    if (count >= countedDiscoveriesMax)
        return;
    // Counts on from the stored number, not the one in memory, and takes a missing number as 0, so
    // the first discovery gives 1.
    count = AdManager::storedNewCharaCounts.read().value_or(0) + 1;
    AdManager::storedNewCharaCounts.write(count);
}

void SceneDialogs::openCharaDetailPop(int charaType)
{
    popups_->charaDetailPop.charaType = charaType;
    openPopUp(popups_->charaDetailPop);
}

void SceneDialogs::openIkuseiKakuninPop(int charaType, DialogHost::Purchase purchase)
{
    // The same dialog serves every purchase, so species and callback must both be replaced before
    // each opening.
    IkuseiKakuninPop& dialog = popups_->ikuseiKakuninPop;
    dialog.charaType = charaType;
    dialog.callBackFunction = std::move(purchase);
    openPopUp(dialog);
}

void SceneDialogs::openIkuseiKakuninPop2(int charaType, bool isRewardVideo,
                                         DialogHost::Purchase purchase)
{
    IkuseiKakuninPop2& dialog = popups_->ikuseiKakuninPop2;
    dialog.charaType = charaType;
    dialog.callBackFunction = std::move(purchase);
    // Set each time, or the flag of the previous opening would remain.
    dialog.isRewardVideoFlg = isRewardVideo;
    openPopUp(dialog);
}

void SceneDialogs::openItemKakuninPop(int itemNo)
{
    if (itemNo == 0)
        return;
    popups_->itemKakuninPop.itemNo = itemNo;
    openPopUp(popups_->itemKakuninPop);
}

void SceneDialogs::openGreenLvUpPop()
{
    // Clears all the bars; closePopUp brings them back with openAll.
    scene.hud.closeAll();
    openPopUp(popups_->greenLvUpPop);
}

void SceneDialogs::openShinshuReleasePop(int charaType)
{
    popups_->shinshuReleasePop.charaType = charaType;
    openPopUp(popups_->shinshuReleasePop);
}

void SceneDialogs::openCharaLvUpPop(int charaType)
{
    popups_->charaLvUpPop.charaType = charaType;
    openPopUp(popups_->charaLvUpPop);
}

void SceneDialogs::openFeverResult(int charaNum, double points)
{
    popups_->feverResultPop.totalCharaNum = charaNum;
    popups_->feverResultPop.totalPointNum = points;
    openPopUp(popups_->feverResultPop);
}

void SceneDialogs::openAdMoviePop()
{
    openPopUp(popups_->adMoviePop);
}

void SceneDialogs::openAdMoviePop(const DisplayObject& button)
{
    AdMoviePop& dialog = popups_->adMoviePop;
    // The button lies in another part of the display tree, so its bounds are taken in the scene's
    // coordinates.
    const Point start = button.boundsIn(scene).centre();
    dialog.setStartPos(toInt(start.x), toInt(start.y));
    // The button is recognised by its address: the header's means the fever, and any other the
    // bamboo.
    dialog.setFerverShow(&button == &scene.hud.header.adMovie_btn);
    openAdMoviePop();
}

void SceneDialogs::setFailureTip(std::string_view tip)
{
    // Only words the dialog. The callers set the tip first and open the dialog afterwards.
    popups_->adMovieFailPop.setTipsLabel(tip);
}

void SceneDialogs::openAdMovieFailPop()
{
    AdMovieFailPop& dialog = popups_->adMovieFailPop;
    // On a stage 960 high this gives 480 - 100 = 380.
    dialog.setStartPos(Main::stageWidth / 2, Main::stageHeight / 2 - failureStartRise);
    openPopUp(dialog);
}

void SceneDialogs::openAdMovieHelpPop()
{
    openPopUp(popups_->adMovieHelpPop);
}

void SceneDialogs::openHelpPop()
{
    openPopUp(popups_->helpPop);
}

void SceneDialogs::openAnkePop()
{
    openPopUp(popups_->ankePop);
}

void SceneDialogs::openReviewPop()
{
    openPopUp(popups_->reviewPop);
}

void SceneDialogs::openThanksPop()
{
    openPopUp(popups_->thanksPop);
}

void SceneDialogs::openItemNumUpPop()
{
    openPopUp(popups_->itemNumUpPop);
}

void SceneDialogs::openEndKakuninPop()
{
    openPopUp(popups_->endKakuninPop);
}

void SceneDialogs::openCameraPop(ImagePtr photo)
{
    // The dialog takes over this reference to the photo before it opens.
    popups_->cameraPop.bitmapdata = std::move(photo);
    openPopUp(popups_->cameraPop);
}

void SceneDialogs::openTitlePop()
{
    openPopUp(popups_->titlePop);
}

// Closing.

void SceneDialogs::closePopUp(PopUp& dialog)
{
    dialog._close();
    Hud& hud = scene.hud;
    // During a fever the footer and the sides stay closed when the menu goes.
    if (&dialog == &popups_->menuPop && !isFeverRunning(scene.feverStat())) {
        hud.footer._open();
        hud.openSides();
    } else if (&dialog == &popups_->greenLvUpPop) {
        hud.openAll();
        // A level-up may have brought the top green level, so the end notice is considered here as
        // well as after the title.
        announceEndIfDue();
    } else if (&dialog == &popups_->shinshuPop && scene.tutorial.hasEnded()) {
        // Not reached during the tutorial, where the bars stay as they are.
        hud.header._open();
        hud.openSides();
    } else if (&dialog == &popups_->endKakuninPop) {
        scene.leaveForMovie();
        // Keeps the end notice from coming again, and is also one of the conditions for the last
        // review request in checkReview.
        stm.setEndKakuninFlg(true);
    }
}

void SceneDialogs::call_popupClosed(PopUp& dialog)
{
    // Comes before the follow-ups: a dialog brought forward here is sent back again if one of them
    // opens a dialog above it.
    popups_->stack.handOver(dialog);
    if (&dialog == &popups_->titlePop)
        afterTitle();
    else if (&dialog == &popups_->menuPop)
        checkMenuNotice();
    else if (&dialog == &popups_->shinshuPop)
        scene.tutorial.tutoToNext(Tutorial::Cue::ShinshuPopClosed);
    else if (&dialog == &popups_->greenLvUpPop)
        afterGreenLvUp();
}

void SceneDialogs::afterTitle()
{
    // Until the tutorial has ended, the title leads only there: no bars, notices or questions.
    if (!scene.tutorial.hasEnded())
        return scene.tutorial.begin();
    scene.hud.openAll();
    checkYokokuNewChara();
    askForOpinionIfDue();
    // This can open on top of a question from the line before. The end notice ranks higher, so it
    // is in front, and the question comes forward when it closes.
    announceEndIfDue();
}

void SceneDialogs::afterGreenLvUp()
{
    // Compares the limit of the level just left with that of the new one: from 2 to 3 opens the
    // notice, from 3 to 3 does not.
    if (pro.getItemPutableNum(stm.greenLv() - 1) < pro.getItemPutableNum(stm.greenLv()))
        openItemNumUpPop();
    // If both open, the notice of the raised limit ranks above the question and is seen first.
    askForOpinionIfDue();
}

void SceneDialogs::askForOpinionIfDue()
{
    // At most one question at a time: the review is considered only when the questionnaire is not
    // due.
    if (checkAnke())
        openAnkePop();
    else if (checkReview())
        openReviewPop();
}

void SceneDialogs::announceEndIfDue()
{
    // Both conditions are read from the saved state, so the notice comes back after each title or
    // level-up until its flag is set.
    if (!stm.endKakuninFlg() && stm.greenLv() >= pro.greenLvMax())
        openEndKakuninPop();
}

/// Each time that the questionnaire is due, the attribution service hears of it.
bool SceneDialogs::checkAnke() const
{
    // The flag rules the questionnaire out for good as far as this check goes, whatever the level.
    if (stm.ankePopCheckFlg() || stm.greenLv() < firstOpinionLv)
        return false;
    trackReviewPrompt();
    return true;
}

/// A player who declines is asked twice more, each time later in the game.
bool SceneDialogs::checkReview() const
{
    if (stm.reviewFlg())
        return false;
    const int declined = stm.reviewPopCnt();
    // The count of refusals picks the condition: 0 needs green level 2, and 1 needs level 6.
    if (declined <= 0)
        return stm.greenLv() >= firstOpinionLv;
    if (declined == 1)
        return stm.greenLv() >= secondOpinionLv;
    // After two refusals the player must have closed the end notice and be at the top green level.
    // From three on, this is false at any level.
    return declined == 2 && stm.endKakuninFlg() && stm.greenLv() >= pro.greenLvMax();
}

void SceneDialogs::checkYokokuNewChara()
{
    if (stm.getYokokuCharaNo() < 0)
        return;
    // Marks the announced species one by one until none is left, so several of them share a single
    // text. The loop ends only because saving the end state changes what getYokokuCharaNo returns.
    while (stm.getYokokuCharaNo() >= 0)
        stm.saveYokokuStat(stm.getYokokuCharaNo(), StatusManager::YOKOKU_NEW_CHARA_STAT_END);
    scene.showBoardText({pro.getSystemText("YOKOKU_NEW_CHARA"), {}, {}});
}

// The menu.

void SceneDialogs::reloadActiveMenu()
{
    // A menu that is not up is left alone.
    if (isMenuActive())
        popups_->menuPop._reload();
}

void SceneDialogs::checkMenuNotice()
{
    MainPanda& box = scene.charaField2.mainPanda_mc;
    // All marks are cleared first, so a panel whose news has been seen loses its mark, and only
    // those that still have some get it again.
    box.endNoticeAll();
    for (const int panel : popups_->menuPop.getExistNoticeNo())
        box.startNotice(panel);
}

} // namespace lunvasso
