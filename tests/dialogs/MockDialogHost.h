/*
 * Replaces the whole host interface with gMock methods that record their calls and can be told
 * what to answer, while closing keeps a working default. A dialog that asks its host through
 * closePopUp gets its own _close() called at once, within that same request, so a test sees the
 * dialog's real closing without a scene. Methods with no action set return gMock's default for
 * their type, so the bool questions answer false until a test says otherwise.
 */
#pragma once

#include "dialogs/DialogHost.h"
#include "dialogs/PopUp.h"

#include <gmock/gmock.h>

namespace lunvasso {

/// Stands for the game scene. By itself it only closes the dialogs that ask for it.
class MockDialogHost : public DialogHost {
public:
    MockDialogHost()
    {
        // An ON_CALL default also serves an EXPECT_CALL that names no action, so a test can count
        // the requests and the dialog still closes. It outlives Mock::VerifyAndClearExpectations
        // too, which drops the expectations but leaves the defaults.
        ON_CALL(*this, closePopUp).WillByDefault([](PopUp& dialog) { dialog._close(); });
    }

    MOCK_METHOD(void, closePopUp, (PopUp&), (override));
    MOCK_METHOD(void, call_popupOpened, (PopUp&), (override));
    MOCK_METHOD(void, call_popupClosed, (PopUp&), (override));
    MOCK_METHOD(void, openCharaDetailPop, (int), (override));
    MOCK_METHOD(void, openIkuseiKakuninPop, (int, Purchase), (override));
    MOCK_METHOD(void, openIkuseiKakuninPop2, (int, bool, Purchase), (override));
    MOCK_METHOD(void, openShinshuReleasePop, (int), (override));
    MOCK_METHOD(void, openCharaLvUpPop, (int), (override));
    MOCK_METHOD(void, openItemKakuninPop, (int), (override));
    MOCK_METHOD(void, openCameraPop, (ImagePtr), (override));
    MOCK_METHOD(void, openReviewPop, (), (override));
    MOCK_METHOD(void, openThanksPop, (), (override));
    MOCK_METHOD(void, openAdMovieFailPop, (), (override));
    MOCK_METHOD(void, openAdMovieHelpPop, (), (override));
    MOCK_METHOD(void, reloadActiveMenu, (), (override));
    MOCK_METHOD(void, addMoneyBoard, (double), (override));
    MOCK_METHOD(void, dispGreenLvUp, (), (override));
    MOCK_METHOD(void, reloadItemPut, (), (override));
    MOCK_METHOD(void, endFever2, (double), (override));
    MOCK_METHOD(void, setPauseCharaFieldFlg, (bool), (override));
    MOCK_METHOD(void, showBoardText, (BoardText), (override));
    MOCK_METHOD(bool, isFeverButtonShown, (), (const, override));
    MOCK_METHOD(ImagePtr, getCameraPhoto, (), (override));
    MOCK_METHOD(void, _tw, (const std::string&, ImagePtr), (override));
    MOCK_METHOD(void, _line, (const std::string&), (override));
    MOCK_METHOD(bool, playVideoReward, (LateCallback<bool>), (override));
    MOCK_METHOD(void, onFerverAdReward, (bool), (override));
    MOCK_METHOD(void, onSasaAdReawrd, (bool), (override));
    MOCK_METHOD(void, setRewardFaildTipFailed, (), (override));
};

} // namespace lunvasso
