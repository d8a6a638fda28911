/*
 * Checks what the display tree reports about itself: bounds and hits through nested transforms,
 * widths, child order, and the markup and measure of text fields. Clips come from markup given to
 * useClips and are put on the stage by place; containers and text fields are made directly.
 */
#include "runtime/display/TextField.h"
#include "support/RuntimeTest.h"

namespace lunvasso {
namespace {

using DisplayTreeTest = RuntimeTest;

TEST_F(DisplayTreeTest, GeometryFollowsTransformsAndCountsWhatIsHidden)
{
    useClips(R"(<clip class="A">
                  <clip name="turned" x="100" y="100" rotate="90" scale="2" hidden="true">
                    <oval name="egg" x="10" width="40" height="20" hidden="true"/>
                  </clip>
                  <box name="near" x="125" y="100" width="20" height="20"/>
                  <box name="far" x="135" y="100" width="20" height="20"/>
                </clip>)");
    const Clip& clip = place("A");
    const DisplayObject& turned = clip.child("turned");
    // A quarter turn and a scale of 2 take a local (x, y) to (100 - 2y, 100 + 2x). The egg spans
    // -10 to 30 by -10 to 10, so it lands on 80 to 120 across and 80 to 160 down.
    const Rect box = turned.stageBounds();
    EXPECT_NEAR(box.left(), 80, 1e-9);
    EXPECT_NEAR(box.bottom(), 160, 1e-9);
    EXPECT_NEAR(turned.boundsIn(clip.child("near")).right(), -5, 1e-9);
    EXPECT_EQ(clip.child("turned/egg").boundsIn(turned), (Rect{-10, -10, 40, 20}));

    EXPECT_TRUE(turned.boxContains({82, 82}));
    EXPECT_FALSE(turned.shapeContains({82, 82}));
    EXPECT_TRUE(turned.shapeContains({100, 155}));
    EXPECT_TRUE(turned.boxOverlaps(clip.child("near")));
    EXPECT_FALSE(turned.boxOverlaps(clip.child("far")));
}

TEST_F(DisplayTreeTest, AWidthCanBeSetBackUpFromZero)
{
    useClips(R"(<clip class="Bar"><box anchor="left" width="200" height="10"/></clip>)");
    Clip& bar = place("Bar");
    // At zero the current width can no longer give a scale; the 50 has to be taken from the
    // unscaled 200, a scale of 0.25.
    bar.setWidth(0);
    EXPECT_EQ(bar.width(), 0);
    bar.setWidth(50);
    EXPECT_EQ(bar.stageBounds(), (Rect{0, -5, 50, 10}));
}

TEST_F(DisplayTreeTest, ChildOrderIsDepthAndAChildHasOneParent)
{
    auto& one = stage().addNew<Container>();
    auto& other = stage().addNew<Container>();
    auto& a = one.addNew<Container>();
    auto& b = one.addNew<Container>();
    auto& c = one.addNew<Container>();
    const auto order = [&] { return std::array{one.indexOf(a), one.indexOf(b), one.indexOf(c)}; };

    one.raiseToTop(a);
    EXPECT_EQ(order(), (std::array{2, 0, 1}));
    one.setChildIndex(c, 0);
    EXPECT_EQ(order(), (std::array{2, 1, 0}));
    // Adding to a new parent takes the child out of the old one: b becomes -1 there and a moves
    // down to 1.
    other.addChild(b.shared_from_this());
    EXPECT_EQ(order(), (std::array{1, -1, 0}));
    EXPECT_THROW(b.addChild(other.shared_from_this()), std::logic_error);
}

TEST_F(DisplayTreeTest, ATextFieldReportsMarkupThatItCanReadBack)
{
    TextField field({0, 0, 200, 40}, {.size = 20, .color = 0x112233, .align = Align::Start});
    field.setText("あ");
    EXPECT_EQ(field.htmlText(), R"(<P ALIGN="LEFT"><FONT SIZE="20" COLOR="#112233">あ</FONT></P>)");

    field.setHtmlText("a&lt;<font color='#FF7F50' SIZE=\"18\">熊<b>猫</b></font>\nb<br/>c</font><");
    // The newline and the br both become \r; the stray closing tag and the lone bracket at the end
    // are dropped.
    EXPECT_EQ(field.text(), "a<熊猫\rb\rc");
    const std::string html = field.htmlText();
    EXPECT_NE(html.find(R"(<FONT SIZE="18" COLOR="#FF7F50">熊猫</FONT>)"), std::string::npos);
    field.setHtmlText(html);
    EXPECT_EQ(field.htmlText(), html);
}

TEST_F(DisplayTreeTest, TextIsMeasuredAsWrittenWhateverItsBox)
{
    TextField field({0, 0, 50, 30}, {.size = 20});
    field.setText("熊猫あい");
    const Size line = field.textSize();
    EXPECT_NEAR(line.width, 80, 1);
    field.setText("熊猫あい\r熊");
    EXPECT_NEAR(field.textSize().height, 2 * line.height, 1);
    // A width of 50 holds two glyphs of 20, so the first line breaks in two.
    field.setWordWrap(true);
    EXPECT_NEAR(field.textSize().height, 3 * line.height, 1);
}

} // namespace
} // namespace lunvasso
