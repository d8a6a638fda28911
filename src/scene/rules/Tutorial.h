#pragma once

#include "scene/SceneMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class Clip;

/// A new player's first minutes, told by the koala on the text board. Each page waits for one cue
/// and ignores all others; it then acts, says whether the field and the board may be touched, and
/// shows its text. Only the end is stored, so a tutorial that is broken off starts afresh.
class Tutorial : SceneMember {
public:
    enum class Cue {
        KoalaPressed,
        TextDismissed,
        PauseOver,
        PandaFalls,
        ShinshuPopClosed,
        PandaInBox
    };

    static constexpr int pauseFrames = framesIn(3);

    explicit Tutorial(TitleScene& owner);

    /// Sets the stage for the first page or, when the tutorial is over, clears its marks away.
    void _init();
    /// The koala comes out and is pointed at.
    void begin();
    void play_loop();
    void tutoToNext(Cue cue);

    bool hasEnded() const;
    bool allowsFieldTaps() const { return hasEnded() || tutoFieldTapOkFlg; }
    bool allowsBoardTaps() const { return hasEnded() || tutoTextBoardTapOkFlg; }
    /// The number of the page that comes next.
    int awaitedPage() const { return tutoPageCnt; }

private:
    struct Page;

    const Page* nextPage() const;
    bool awaits(Cue cue) const;
    void showText();

    void meetKoala();
    void callPanda();
    void pointAtTreePanda();
    void watchFall();
    void dropBox();
    void showCarry();
    void traceCarry();
    void showCoins();
    void tutoEnd();
    void dropMarks();

    // The marks are gone once the tutorial is over.
    Clip* yajirushi_mc;
    Clip* yubi1;
    Clip* yubi2;
    Clip* tuto_box;

    int tutoPageCnt = 0;
    int tutoPageMax = 0;
    bool tutoFieldTapOkFlg = true;
    bool tutoTextBoardTapOkFlg = true;
    FrameCounter tutoPageTimeCnt{pauseFrames};
};

} // namespace lunvasso
