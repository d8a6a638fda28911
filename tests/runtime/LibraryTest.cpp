/*
 * Loads small clip files from strings and checks what the library makes of them: families of
 * costumes, parameters filled in for each use, and the errors for faulty files. Malformed XML is
 * refused as the file is loaded, a faulty element when its clip is made, and a missing child or
 * label when code asks for it. Each message is searched for the file and line.
 */
#include "runtime/display/TextField.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using LibraryTest = RuntimeTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(LibraryTest, OneTimelineServesAFamilyAndItsCostumeReachesNestedClips)
{
    addDrawing("rig", R"(<g id="head"><use href="#hat"/></g><g id="hat"/>)");
    addDrawing("small", R"(<rect id="hat" width="10" height="10"/>)");
    addDrawing("large", R"(<rect id="hat" width="30" height="10"/>)");
    useClips(R"(<wardrobe name="w"><costume src="small"/><costume src="large"/></wardrobe>
                <clip class="Head"><art src="rig#head"/></clip>
                <clip class="Figure" wardrobe="w"><use class="Head"/></clip>)");

    // The class name gets the number of a costume, from 0 on, so two costumes give Figure0 and
    // Figure1 but no Figure2. The rig's own hat is empty; the width of 10 or 30 comes from the
    // costume's hat, reached through the nested Head.
    EXPECT_NEAR(place("Figure0").width(), 10, 1);
    EXPECT_NEAR(place("Figure1").width(), 30, 1);
    EXPECT_EQ(place("Figure1").className(), "Figure1");
    EXPECT_FALSE(library().has("Figure2"));
}

TEST_F(LibraryTest, EachUseFillsInTheParametersOfItsClass)
{
    useClips(R"(<clip class="Tag">
                  <param name="label" default="空"/><param name="width" default="20"/>
                  <text name="t" width="{width}" height="30">{label}!</text>
                </clip>
                <clip class="A">
                  <use name="plain" class="Tag"/><use name="own" class="Tag" label="好" width="90"/>
                </clip>)");
    const Clip& clip = place("A");
    EXPECT_EQ(clip.child<TextField>("plain/t").text(), "空!");
    EXPECT_EQ(clip.child<TextField>("own/t").text(), "好!");
    EXPECT_EQ(clip.child("own").width(), 90);
}

TEST_F(LibraryTest, AFaultInAClipFileIsReportedWithFileLineAndName)
{
    // Each element is paired with the word that its message must contain.
    const std::pair<std::string, std::string> faults[] = {
        {R"(<use class="Nobody"/>)", "Nobody"},
        {R"(<use class="A"/>)", "itself"},
        {R"(<art src="nowhere#x"/>)", "nowhere"},
        {R"(<box width="1" height="1" colour="#000000"/>)", "colour"},
        {R"(<box width="1" height="1" fill="red"/>)", "red"},
        {R"(<box width="1" height="wide"/>)", "wide"},
        {R"(<box width="1" height="1" x="5:0, 2:1"/>)", "2:1"},
        {R"(<box width="1" height="1" x="1:0, 2:1 swoop"/>)", "swoop"},
        {R"(<box width="{size}" height="1"/>)", "size"},
        {R"(<box width="1" height="1" mask="window"/>)", "window"},
        {R"(<at frame="1" do="explode"/>)", "explode"},
        {R"(<label frame="7" name="L"/>)", "7"},
        {R"(<blob/>)", "blob"},
    };
    for (const auto& [element, name] : faults) {
        useClips("<clip class=\"A\">\n" + element + "</clip>");
        EXPECT_THAT([] { library().make("A"); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("clips/test.xml:2"), HasSubstr(name))));
    }
    EXPECT_THAT([&] { useClips("\n\n<clip class=\"A\"></box>"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("clips/test.xml:3")));
}

TEST_F(LibraryTest, AClipFileNestedTooDeeplyIsRefusedLikeAMalformedOne)
{
    // A reader that recursed once per level might run out of stack here, so the depth has to be
    // refused during loading.
    const std::string nested = nestedElements("clip", 30'000);
    EXPECT_THAT([&] { useClips("<clip class=\"A\">" + nested + "</clip>"); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("clips/test.xml:1"), HasSubstr("nested too deeply"))));
}

TEST_F(LibraryTest, AskingForWhatAClipLacksNamesItsFileAndTheName)
{
    useClips(R"(<clip class="A"><box name="b" width="1" height="1"/></clip>)");
    Clip& clip = place("A");
    // The quotes keep a short name such as b from matching a letter elsewhere in the message.
    const auto naming = [](const std::string& name) {
        return ThrowsMessage<std::runtime_error>(
            AllOf(HasSubstr("clips/test.xml:1"), HasSubstr('"' + name + '"')));
    };
    EXPECT_THAT([&] { clip.child("close_btn"); }, naming("close_btn"));
    // The child exists but is a box, so asking for a text field fails like asking for a missing
    // one.
    EXPECT_THAT([&] { clip.child<TextField>("b"); }, naming("b"));
    EXPECT_THAT([&] { clip.playFrom("FRAME_OPEN"); }, naming("FRAME_OPEN"));
}

} // namespace
} // namespace lunvasso
