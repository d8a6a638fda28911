/*
 * Checks a writer that reveals text in a field step by step. Text is added first, then
 * writeStart() begins and each writeLoop() call makes one step, until it returns something other
 * than WRITING. The expected strings show the field's visible lines joined by \r, so text that has
 * scrolled out is missing from them.
 */
#include "dialogs/widgets/TextWrite.h"

#include "dialogs/widgets/TextColor.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::HasSubstr;

/// A field that holds two lines of four characters.
struct TextWriteTest : RuntimeTest {
    void start(std::string_view text)
    {
        writer.clearText();
        writer.addText(text);
        writer.writeStart();
    }

    /// What the field shows after each step that goes on writing.
    std::vector<std::string> stepsOf(std::string_view text)
    {
        start(text);
        std::vector<std::string> shown;
        while (writer.writeLoop() == TextWrite::WRITING)
            shown.push_back(field.text());
        return shown;
    }

    // The writer works on this field, so the field has to be declared first: it is then built
    // before the writer and destroyed after it.
    TextField field{{0, 0, 90, 60}, {.size = 20, .color = 0x111111}};
    TextWrite writer{field};
};

TEST_F(TextWriteTest, WritesACharacterAStepWithBreaksWrapsAndScrolling)
{
    using Steps = std::vector<std::string>;
    EXPECT_EQ(stepsOf(" 熊a\n"), (Steps{"熊", "熊a"}));
    // The run \r\n\n takes two steps but makes one line break. Θ takes a step and breaks too; 三
    // would then be on a third line, so 一 scrolls out.
    EXPECT_EQ(stepsOf("一\r\n\n二Θ三"), (Steps{"一", "一", "一", "一\r二", "一\r二", "二\r三"}));
    EXPECT_EQ(stepsOf("一二三四五").at(4), "一二三四\r五");
    EXPECT_FALSE(writer.isStart());

    writer.setWriteSpeed(2);
    // At speed 2 a character stands for two steps, but the break adds just one, so 三 appears at
    // step six.
    EXPECT_EQ(stepsOf("一二\r三"), (Steps{"一", "一", "一二", "一二", "一二", "一二\r三"}));
}

TEST_F(TextWriteTest, FinishesAtOnceOnlyWhenStarted)
{
    writer.addText("一");
    // With false the text continues the current line; without it, 三 starts a new one.
    writer.addText("二", false);
    writer.addText("三");
    writer.textAllWrite();
    EXPECT_EQ(field.text(), "");
    writer.writeStart();
    writer.textAllWrite();
    EXPECT_EQ(field.text(), "一二\r三");

    start("一二");
    writer.clearText();
    EXPECT_EQ(writer.writeLoop(), TextWrite::NOT_STARTED);
}

TEST_F(TextWriteTest, TheShortestThenTheFirstWordDecidesTheLook)
{
    writer.setColor("abcd", TextColor::GRAY);
    writer.setColor("bc", TextColor::CORAL, 18);
    writer.setColor("cd", TextColor::RED);
    writer.setColor("bc", TextColor::BLUE);
    writer.setColor("e\rf", TextColor::BLUE);
    // Both bc and cd cover the c and are equally short, so the earlier bc makes it coral. The d
    // goes to cd, which is shorter than abcd, and the word that spans a line break colours
    // nothing.
    start("abcde\rf");
    writer.textAllWrite();

    // Passing the expected markup through a second field of the same box and format makes both
    // sides take the field's own way of writing HTML.
    TextField expected(field.box(), field.format());
    expected.setHtmlText("<FONT COLOR=\"#808080\">a</FONT><FONT COLOR=\"#FF7F50\" SIZE=\"18\">bc"
                         "</FONT><FONT COLOR=\"#FF0000\">d</FONT>e\rf");
    EXPECT_EQ(field.htmlText(), expected.htmlText());
    EXPECT_THAT(field.htmlText(), HasSubstr("#FF7F50"));
}

TEST_F(TextWriteTest, ACharacterThatFitsNoLineGetsOneOfItsOwn)
{
    writer.setColor("大", TextColor::RED, 120);
    // At size 120 the character is wider than the 90 unit box, yet it is written on its own line
    // rather than wrapped again.
    EXPECT_EQ(stepsOf("a大b"), (std::vector<std::string>{"a", "a\r大", "大\rb"}));
}

} // namespace
} // namespace lunvasso
