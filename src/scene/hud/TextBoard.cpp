/*
 * Takes a text from idle through writing to complete and back. setText loads the text and its
 * colours, _start hands it to textWrite, and play_loop writes on until it is finished. A click
 * first completes the text, and the next one closes the board and runs the callback. Colours for
 * single words go between setText, which clears them, and _start.
 */
#include "scene/hud/TextBoard.h"

#include "dialogs/widgets/TextColor.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"

#include <utility>

namespace lunvasso {

namespace {

/// Takes out the first such tag at or after `from`, and answers where it stood.
std::optional<std::size_t> cutTag(std::string& text, std::string_view tag, std::size_t from = 0)
{
    const std::size_t place = text.find(tag, from);
    if (place == std::string::npos)
        return std::nullopt;
    text.erase(place, tag.size());
    return place;
}

} // namespace

TextBoard::TextBoard() : Clip("TextBoard")
{
    hide();
    holdAt(1);
}

void TextBoard::setText(std::string text, std::string_view color)
{
    const std::string_view baseColor = color.empty() ? TextColor::GRAY : color;
    textWrite.clearColor();
    textWrite.clearText();
    textWrite.setWriteSpeed(TEXT_SPEED);
    while (const auto begin = cutTag(text, "<small>")) {
        // Searched after the opening tag is gone: if that stood at 1 with two letters behind it,
        // begin is 1 and end is 3, and substr(1, 2) yields the two letters.
        const auto end = cutTag(text, "</small>", *begin);
        // An opening tag without its partner has already been cut, so the rest just stays at
        // normal size.
        if (!end)
            break;
        textWrite.setColor(text.substr(*begin, *end - *begin), baseColor, smallSize);
    }
    mainText = std::move(text);
    textWrite.setColor(mainText, baseColor);
}

void TextBoard::setTextWriteColor(std::string_view word, std::string_view color)
{
    textWrite.setColor(word, color);
}

void TextBoard::_start(Callback callback, bool charaSerif)
{
    stat = Stat::Writing;
    show();
    // While a text is being written, the new callback and charaSerif are dropped.
    if (textWrite.isStart())
        return;

    stopVoice(); // A speech that this text cuts off would otherwise babble on for good.
    callback_function = std::move(callback);
    // Set only after stopVoice, which goes by the flag of the previous text.
    charaSerifFlg = charaSerif;
    chara_icon.setVisible(charaSerif);
    if (charaSerif)
        Main::getInstance().soundMaster->playSE(SoundMaster::SELOOP_Voice);
    textWrite.addText(mainText);
    textWrite.writeStart();
    tap_mark.hide();
    tap_mark.holdAt(1);
}

void TextBoard::play_loop()
{
    if (stat == Stat::Writing && textWrite.writeLoop() == TextWrite::FINISHED)
        complete();
}

void TextBoard::_click()
{
    if (textWrite.isStart()) {
        flushAllText();
    } else if (_isComplete()) {
        // Closed before the callback runs, or _end would hide a text that the callback has just
        // started.
        _end();
        // The callback may well start the next text, with a callback of its own.
        if (const Callback callback = std::exchange(callback_function, {}))
            callback();
    }
}

void TextBoard::flushAllText()
{
    textWrite.textAllWrite();
    complete();
}

void TextBoard::_end()
{
    stat = Stat::Idle;
    hide();
    stopVoice();
}

void TextBoard::complete()
{
    stat = Stat::Complete;
    tap_mark.show();
    tap_mark.playFrom("FRAME_LOOP");
    stopVoice();
}

void TextBoard::stopVoice() const
{
    if (charaSerifFlg)
        Main::getInstance().soundMaster->stopSE(SoundMaster::SELOOP_Voice);
}

} // namespace lunvasso
