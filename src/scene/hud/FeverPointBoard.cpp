/*
 * Shows a fever score, rounded to a whole number; 12.5 reads "13pt". It starts hidden.
 */
#include "scene/hud/FeverPointBoard.h"

#include "runtime/Numbers.h"
#include "runtime/display/TextField.h"
#include "shell/MyUtil.h"

namespace lunvasso {

FeverPointBoard::FeverPointBoard() : Clip("FeverPointBoard")
{
    ignorePointer();
    hide();
}

void FeverPointBoard::_disp(double points)
{
    child<TextField>("_text").setText(MyUtil::numberText(roundHalfUp(points)) + "pt");
    // Zero or less still changes the text but leaves visibility as it was.
    if (points > 0) {
        show();
        playFrom("FRAME_SCORE");
    }
}

} // namespace lunvasso
