#pragma once

#include "runtime/display/Picture.h"
#include "shell/util/LateCallback.h"

namespace lunvasso {

class PopUp;

/// All that the dialogs ask of the game scene, which owns them and outlives them.
class DialogHost {
public:
    /// What a confirmation dialog runs when the player agrees to pay.
    using Purchase = std::function<void()>;

    /// A text for the scene's text board, in the board's own colour and without a speaker.
    struct BoardText {
        struct Highlight {
            std::string word;
            std::string color; ///< One of TextColor.
        };

        std::string text;
        std::vector<Highlight> highlights;
        std::function<void()> onDismissed;
    };

    virtual ~DialogHost() = default;

    // The dialog stack.

    /// Starts the dialog's closing, and whatever follows that dialog.
    virtual void closePopUp(PopUp& dialog) = 0;
    virtual void call_popupOpened(PopUp& dialog) = 0;
    virtual void call_popupClosed(PopUp& dialog) = 0;

    virtual void openCharaDetailPop(int charaType) = 0;
    virtual void openIkuseiKakuninPop(int charaType, Purchase purchase) = 0;
    virtual void openIkuseiKakuninPop2(int charaType, bool isRewardVideo, Purchase purchase) = 0;
    virtual void openShinshuReleasePop(int charaType) = 0;
    virtual void openCharaLvUpPop(int charaType) = 0;
    virtual void openItemKakuninPop(int itemNo) = 0;
    virtual void openCameraPop(ImagePtr photo) = 0;
    virtual void openReviewPop() = 0;
    virtual void openThanksPop() = 0;
    virtual void openAdMovieFailPop() = 0;
    virtual void openAdMovieHelpPop() = 0;
    /// Reloads the menu if it is opening or opened.
    virtual void reloadActiveMenu() = 0;

    // The game.

    /// Adds coins, or takes them, and shows the new amount.
    virtual void addMoneyBoard(double amount) = 0;
    /// Starts the sequence in which the forest grows to the green level just bought.
    virtual void dispGreenLvUp() = 0;
    /// Shows the placed items in the forest.
    virtual void reloadItemPut() = 0;
    /// Ends the fever and pays its bonus, which is not rounded yet.
    virtual void endFever2(double bonus) = 0;
    virtual void setPauseCharaFieldFlg(bool paused) = 0;

    // The head-up display.

    virtual void showBoardText(BoardText text) = 0;
    virtual bool isFeverButtonShown() const = 0;

    // Photos and sharing.

    virtual ImagePtr getCameraPhoto() = 0;
    virtual void _tw(const std::string& text, ImagePtr image) = 0;
    virtual void _line(const std::string& text) = 0;

    // Rewarded videos.

    /// False when no video could be started.
    virtual bool playVideoReward(LateCallback<bool> onViewed) = 0;
    virtual void onFerverAdReward(bool viewed) = 0;
    virtual void onSasaAdReawrd(bool viewed) = 0;
    /// Puts "no video yet" into the failure dialog, without opening it.
    virtual void setRewardFaildTipFailed() = 0;
};

} // namespace lunvasso
