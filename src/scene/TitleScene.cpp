/*
 * Builds the game scene from the saved state and then drives it frame by frame. The constructor
 * loads the data first, then sets up the collaborators and the field layers that read it. _start
 * subscribes play_loop to the runtime's frames; _taiki ends that subscription, _fukki renews it,
 * and _remove ends it before taking the parts down. Flags for what may happen once in a run live
 * in Main, since the scene itself can be built again.
 */
#include "scene/TitleScene.h"

#include "ads/AdManager.h"
#include "ads/MyTweet.h"
#include "ads/VideoRewardsPlus.h"
#include "dialogs/PopUp.h"
#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "runtime/Runtime.h"
#include "scene/Haikei.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "scene/hud/SideButtons.h"
#include "scene/hud/TextBoard.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/MyUtil.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"
#include "state/CharaDataManager.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int musicFadeOutMs = 2000;

} // namespace

TitleScene::TitleScene()
    : Clip(SceneClass::title), charaField2(child<CharaField2>("charaField2")),
      main(Main::getInstance()), haikei(child<Haikei>("haikei"))
{
    defineOperation("startFever2", [this] { fever.startFever2(); });
    defineOperation("dispFeverResult", [this] { fever.dispFeverResult(); });
    // Must come before setCharaFieldGreenLv, which picks the forest layer by the saved green
    // level.
    loadGame();
    treeEffBaseMC_ = takeTemplate("tree_tijimu_mc");
    treeEff2BaseMC_ = takeTemplate("tree_nobiru_mc");
    child("guide_mc").removeFromParent();
    gold._init();

    // Each of these adds its objects on top of the last.
    falling._init();
    carrying._init();
    earnings._init();
    fever._init();
    dialogs._init();

    hud._init();
    setCharaFieldGreenLv();
    child("charaField_dummy").removeFromParent();
    charaField2._init(main, *this);

    // Each call goes above the one before, so the camera dialog ends over the text board, and that
    // over the fever logo.
    raiseToTop(fever.fever_start_logo);
    raiseToTop(hud.text_board);
    raiseToTop(dialogs.cameraDialog());
    tutorial._init();
    startAdsOnce();
}

// On the first build of a run initOnceFlg is still false, because startAdsOnce sets it as the
// constructor's last step. The status is therefore reset here on later builds alone.
void TitleScene::loadGame()
{
    // A long absence rebuilds the scene. The tutorial then starts over, and can only be finished
    // in a new game: it waits for the first species to be discovered.
    if (main.initOnceFlg && !tutorial.hasEnded())
        main.stm->_init();
    main.cdm->_init();
}

// The returned pointer keeps the clip alive once it has left the display tree. It is hidden first,
// so a template starts out invisible.
std::shared_ptr<Clip> TitleScene::takeTemplate(std::string_view name)
{
    Clip& clip = child<Clip>(name);
    clip.hide();
    return std::static_pointer_cast<Clip>(removeChild(clip));
}

void TitleScene::setCharaFieldGreenLv()
{
    // Null during construction, when there is no older layer to take down.
    if (charaField_) {
        charaField_->_remove();
        removeChild(*charaField_);
    }
    charaField_ = CharaField::forGreenLv(main.stm->greenLv());
    // The index is looked up after the old layer has gone, as its removal shifts the ones above.
    // Inserting at the index of charaField2 puts the forest directly beneath it.
    addChildAt(charaField_, indexOf(charaField2));
    charaField_->_init(main, *this);
}

void TitleScene::startAdsOnce()
{
    if (main.initOnceFlg)
        return;
    main.adManager->initRemoteParam();
    main.adManager->initIntersitial();
    main.adManager->reInitFirstReward();
    // Read by loadGame too, as the sign that this run has already built the scene once.
    main.initOnceFlg = true;
}

void TitleScene::initBannerOnceFunc()
{
    if (main.initBannerOnceFlg)
        return;
    main.adManager->initBannerFirst();
    main.initBannerOnceFlg = true;
}

void TitleScene::_start()
{
    run();
    main.sceneController->push_display();
    greet();
    touches_._start();
    sasaButton._start();
    videos._start();
    hud._start();
}

/// The title opens every start, unless a full-screen house ad has taken its place. A new player
/// always gets it: the tutorial begins when it closes.
void TitleScene::greet()
{
    AdManager& ads = *main.adManager;
    if (ads.zengamenCnt == 0)
        ads._start_jishaZengamen();
    // The count is tested again because the call above may have changed it. If it is still 0, no
    // ad took the screen and the title opens; if it is now 1, the title opens only for
    // startTitleFlg or an unfinished tutorial.
    if (ads.zengamenCnt == 0 || main.startTitleFlg || !tutorial.hasEnded()) {
        dialogs.openTitlePop();
        ads.hideNative();
    } else {
        hud.openAll();
        dialogs.announceEndIfDue();
    }
}

// Shared by _start and _fukki, so music and frame steps begin together both at the start and after
// a wait.
void TitleScene::run()
{
    main.soundMaster->playBGM(SoundMaster::BGM_Main1);
    frames_ = runtime().everyFrame.subscribe([this] { play_loop(); });
}

// An interstitial ad or a playing video halts everything. A dialog or pauseCharaFieldFlg halts
// just the field and its rules, while the head-up display and the dialogs keep stepping.
void TitleScene::play_loop()
{
    if (main.adManager->isInterAdActive() || main.videoRewards->inPlayingVideo())
        return;
    hud.play_loop();
    dialogs.play_loop();
    // Asked after the dialogs have stepped, so a change they make in this frame already counts for
    // the field.
    if (dialogs.stopsField() || pauseCharaFieldFlg)
        return;
    stepField();
    // A running level-up takes the place of the time rules, which stand still until it is over.
    if (levelUp.isRunning())
        levelUp.play_loop();
    else
        timeRules_.play_loop();
}

void TitleScene::stepField()
{
    haikei.play_loop(); // Twice: the clouds move a whole unit a frame.
    haikei.play_loop();
    charaField_->play_loop();
    charaField2.play_loop();
    earnings.play_loop();
    fever.stepPointEffects();
    falling.play_loop();
    carrying.play_loop();
}

void TitleScene::_remove()
{
    // Ended first, so that no frame steps the parts while they are taken down below.
    frames_.end();
    touches_._remove();
    main.myClickManager->removeEventListenerAll(*this);
    main.adManager->_adStopAll();
    hud._remove();
    charaField_->_remove();
    charaField2._remove();
    falling._remove();
    carrying._remove();
    earnings._remove();
    fever._remove();
    dialogs._remove();
}

// Leaves the fields, touches and head-up display set up, which is why _fukki needs no more than
// run().
void TitleScene::_taiki()
{
    frames_.end();
    main.adManager->_adStopAll();
    main.soundMaster->stopBGM();
}

void TitleScene::_fukki()
{
    run();
}

void TitleScene::leaveForMovie()
{
    // The change of scene is requested at once and does not wait for the two seconds of fading.
    main.soundMaster->stopFadeBGM(musicFadeOutMs);
    main.sceneController->toScene(SceneClass::movie);
}

void TitleScene::call_delMoneyEffect(const MoneyEffect& effect)
{
    earnings.call_delMoneyEffect(effect);
}

void TitleScene::addMoneyBoard(double amount)
{
    // The total is stored before the header reloads: 500 with an amount of 30 is set as 530.
    main.stm->setMoney(main.stm->money() + amount);
    hud.header._reload();
}

void TitleScene::addSasa(int count)
{
    StatusManager& stm = *main.stm;
    stm.setSasaNum(stm.sasaNum() + count);
    stm.setLastSasaNumUpdateTime(stm.nowTime());
    // The footer is given the number added, not the new total.
    hud.footer.dispAddSasa(count);
}

void TitleScene::reloadItemPut()
{
    charaField_->reloadItemPut();
}

bool TitleScene::isGoldPandaActive() const
{
    return charaField_->goldPanda_mc._isActive() || charaField2.goldPanda_mc._isActive();
}

void TitleScene::setFallGoldPanda(int x, int y)
{
    charaField2.setFallGoldPanda(x, y);
}

// Compares identity, not name: only the koala of the present forest layer counts, and any other
// source is ignored.
void TitleScene::tutoToNext(const DisplayObject& source)
{
    if (&source == &charaField_->koara_mc)
        tutorial.tutoToNext(Tutorial::Cue::KoalaPressed);
}

void TitleScene::openIkuseiKakuninPop(int charaType, Purchase purchase)
{
    dialogs.openIkuseiKakuninPop(charaType, std::move(purchase));
}

void TitleScene::openIkuseiKakuninPop2(int charaType, bool isRewardVideo, Purchase purchase)
{
    dialogs.openIkuseiKakuninPop2(charaType, isRewardVideo, std::move(purchase));
}

void TitleScene::showBoardText(BoardText text)
{
    TextBoard& board = hud.text_board;
    // The text goes in before its highlights, which pick out words in it, and the board starts
    // last. The argument is taken by value, so its text and callback can be moved out.
    board.setText(std::move(text.text));
    for (const BoardText::Highlight& highlight : text.highlights)
        board.setTextWriteColor(highlight.word, highlight.color);
    board._start(std::move(text.onDismissed));
}

bool TitleScene::isFeverButtonShown() const
{
    // The button's own visibility is the state; no separate flag has to be kept in step with it.
    return hud.header.adMovie_btn.isVisible();
}

ImagePtr TitleScene::getCameraPhoto()
{
    std::vector<DisplayObject*> inTheWay{
        &hud.header,  &hud.footer,     &hud.camera_btn, &hud.help_btn,
        &hud.end_btn, &hud.yindaoTips, &hud.text_board, &dialogs.levelUpDialog()};
    // Objects already hidden leave the list, so the last loop does not reveal them. If the help
    // button was hidden before the photo, it stays hidden after it.
    std::erase_if(inTheWay, [](const DisplayObject* object) { return !object->isVisible(); });
    for (DisplayObject* object : inTheWay)
        object->hide();
    ImagePtr photo = MyUtil::movieClipToBitmapData(*this, 0, 0, CAPTURE_WIDTH, CAPTURE_HEIGHT, 1);
    for (DisplayObject* object : inTheWay)
        object->show();
    return photo;
}

void TitleScene::_tw(const std::string& text, ImagePtr image)
{
    main.myTW->_send_for_image(text, image);
}

void TitleScene::_line(const std::string& text)
{
    MyUtil::_line(text);
}

bool TitleScene::playVideoReward(LateCallback<bool> onViewed)
{
    return videos.playVideoReward(std::move(onViewed));
}

} // namespace lunvasso
