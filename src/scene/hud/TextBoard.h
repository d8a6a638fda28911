#pragma once

#include "dialogs/widgets/TextWrite.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

/// The board on which a text is typed out, perhaps as the koala's speech with its face and voice,
/// and which then waits for a tap.
class TextBoard : public Clip {
public:
    using Callback = std::function<void()>;

    static constexpr int TEXT_SPEED = 1;
    static constexpr int smallSize = 18;

    TextBoard();

    /// Prepares the next text; grey unless a colour is given. What stands between <small> and
    /// </small> is written smaller. A text of several lines keeps the layout's colour.
    void setText(std::string text, std::string_view color = {});
    /// Colours a word of the prepared text.
    void setTextWriteColor(std::string_view word, std::string_view color);
    /// Shows the board and starts to write, unless it is writing. The callback runs when the player
    /// has tapped the finished text away.
    void _start(Callback callback = {}, bool charaSerif = false);
    void play_loop();
    /// Completes a text that is being written, and dismisses a complete one.
    void _click();
    void flushAllText();
    void _end();

    /// Nothing to let go of: the board registers no input of its own.
    void _remove() {}

    bool _isActive() const { return stat != Stat::Idle; }
    bool _isComplete() const { return stat == Stat::Complete; }

private:
    enum class Stat { Idle, Writing, Complete };

    void complete();
    void stopVoice() const;

    DisplayObject& chara_icon = child("chara_icon");
    Clip& tap_mark = child<Clip>("tap_mark");
    TextWrite textWrite{child<TextField>("targetTextField")};
    Stat stat = Stat::Idle;
    std::string mainText;
    Callback callback_function;
    bool charaSerifFlg = false;
};

} // namespace lunvasso
