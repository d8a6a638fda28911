/*
 * Paints small SVG drawings through the renderer and compares the pixels with the drawing's own
 * geometry, with colours worked out by hand and with error messages. The fixture's svg() writes a
 * file and returns its name, which loadDrawing() takes together with the id of a part and the name
 * of a costume file. The tests go from whole shapes to paint rules, then to parts and costumes,
 * and end with input that has to be refused.
 */
#include "RendererFixture.h"

namespace lunvasso {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using DrawingTest = RendererFixture;

/// Hit areas are worked out here and strokes and pixels by the rasteriser, so each checks the
/// other.
TEST_F(DrawingTest, BoundsAndHitAreaAgreeWithWhatIsPainted)
{
    // Whatever is visible is red, as the checks know only red and the ground. Some paths use the
    // tight forms that SVG allows: in "0 1150 10" the two arc flags run into the number, giving 1,
    // 1, 50 and 10. The arc of radius 10 that spans 120 is too small for its ends and has to grow
    // to 60. The rectangle with display='none' must add nothing to the bounds.
    const std::vector<std::string> cases{
        "<rect x='10' y='20' width='150' height='90' rx='40'/>",
        "<ellipse cx='90' cy='90' rx='80' ry='30' transform='rotate(30 90 90)'/>",
        "<polygon points='10,10 150,30 60,160' transform='matrix(1 .2 0 1 20 0) skewX(10)'/>",
        "<path d='M20 100C20 0 120 0 120 100s60 80 60 0z'/>",
        "<path d='m10 100q40-90 80 0t80 0V180h-1.6e2z'/>",
        "<path d='M60 60A50 40 20 1 0 110 70z'/>",
        "<path d='M60 110a50 40 0 1150 10z'/>",
        "<path d='M20 90a70 70 0 0 1 90 0M20 120a10 10 0 0 0 120 0'/>",
        "<path fill-rule='evenodd' d='M10 10 190 10 190 190 10 190zm50 50h80v80h-80z'/>",
        "<g stroke='#f00' stroke-width='20'><circle cx='99' cy='99' r='60' fill='none'/></g>",
        "<style>line{stroke-width:4} .cane{stroke:#f00;stroke-width:30px}</style>"
        "<line class='tall cane' x1='30' y1='30' x2='80' y2='150' transform='scale(2 1)'/>",
        "<style>g > .open{fill:none}</style><g><polyline class='open' fill='#f00' "
        "style='stroke:#f00;stroke-width:12' points='20 20 160 20 160 160'/></g>",
        "<defs><circle id='dot' r='15'/></defs><use href='#dot' x='30' y='20' "
        "transform='scale(2)'/><rect width='199' height='199' display='none'/>",
        "<defs><circle id='c' cx='60' cy='60' r='50'/><clipPath id='lens'><use href='#c' x='9'/>"
        "</clipPath></defs><rect y='60' width='170' height='130' clip-path='url(#lens)' "
        "transform='translate(20 10)'/>",
    };
    for (const std::string& elements : cases) {
        SCOPED_TRACE(elements);
        // The fill and the round caps and joins are set on the root, so each case inherits them
        // unless it says otherwise.
        const auto art = renderer.loadDrawing(
            svg(elements, "fill='#f00' stroke-linecap='round' stroke-linejoin='round'"), "", "");
        render({{art}});
        EXPECT_THAT(art->bounds(), IsBoxNear(extentOf(red), 3));

        int disagreements = 0;
        // Every third pixel in both directions is tested, 67 by 67 points, and contains() is asked
        // about the pixel's centre.
        for (int y = 0; y < 200; y += 3) {
            for (int x = 0; x < 200; x += 3) {
                // Counts ground where the drawing claims to be hit, and red where it does not. An
                // edge pixel blended from both equals neither and is passed over, so smoothing
                // causes no false alarm.
                if (at(x, y) == (art->contains({x + 0.5, y + 0.5}) ? ground : red))
                    ++disagreements;
            }
        }
        EXPECT_EQ(disagreements, 0);
    }
}

TEST_F(DrawingTest, PaintsAsSvgPrescribes)
{
    struct Case {
        std::string elements;
        // Pairs of an x and the colour expected there at y = 50.
        std::vector<std::pair<int, Color>> colorsAlongRow50;
    };
    // The line runs from x = 20 to 80 and is 20 thick. Without caps x = 15 is ground, while square
    // caps add 10 and reach x = 10. Dashes of 10 with an offset of 5 paint 20 to 25, skip to 35
    // and paint to 45.
    const std::string line = "<path stroke='#f00' stroke-width='20' d='M20 50h60' ";
    // Covers 20 to 80 both ways. A stroke of 20 lies half outside, from 10 to 30, so x = 25 shows
    // the stroke when it is painted last and the fill when it is painted first.
    const std::string square = "<rect x='20' y='20' width='60' height='60' ";
    // Plain red up to 40% and plain blue from 60%. Across the square that is x = 44 and x = 56. In
    // the radial case, with its centre at 30 and a radius of 50, it is x = 50 and x = 60.
    const std::string redToBlue =
        "<stop offset='.4' stop-color='#f00'/><stop offset='60%' stop-color='#00f'/>";
    // Opacity on a group applies once to the finished group, so two white squares at .2 give 0x33.
    // Fill opacity applies to each shape, so two at .5 give .75 of white, 0xBF. The inherited
    // currentColor is resolved at the square, which has a blue of its own.
    const std::vector<Case> cases{
        {line + "/>", {{15, ground}, {25, red}}},
        {line + "stroke-linecap='square'/>", {{5, ground}, {15, red}}},
        {line + "stroke-dasharray='10' stroke-dashoffset='5'/>",
         {{22, red}, {30, ground}, {40, red}}},
        {"<path stroke='#f00' stroke-width='20' stroke-linecap='round' d='M50 50h0'/>",
         {{45, red}}},
        {square + "fill='#00f' stroke='#f00' stroke-width='20'/>", {{25, red}, {35, blue}}},
        {square + "fill='#00f' stroke='#f00' stroke-width='20' paint-order='stroke'/>",
         {{15, red}, {25, blue}}},
        {"<g color='#0f0' fill='currentColor'>" + square + "color='#00f'/></g>", {{50, blue}}},
        {"<g fill='#fff' opacity='.2'>" + square + "/>" + square + "/></g>", {{50, 0x333333}}},
        {"<g fill='#fff' fill-opacity='.5'>" + square + "/>" + square + "/></g>", {{50, 0xBFBFBF}}},
        {"<linearGradient id='g'>" + redToBlue + "</linearGradient>" + square + "fill='url(#g)'/>",
         {{42, red}, {58, blue}}},
        {"<radialGradient id='g' gradientUnits='userSpaceOnUse' cx='30' cy='50' r='50'>" +
             redToBlue + "</radialGradient>" + square + "fill='url(#g)'/>",
         {{22, red}, {48, red}, {62, blue}}},
    };
    for (const auto& [elements, colors] : cases) {
        render({{drawing(elements)}});
        for (const auto& [x, color] : colors)
            EXPECT_LE(distance(at(x, 50), color), 2) << elements << " at " << x;
    }
}

TEST_F(DrawingTest, APartKeepsItsOwnTransformAndInheritsOnlyStyle)
{
    // The part's group is moved by 300 and half transparent, and its fill reaches the gradient
    // through an alias. Only the fill may carry over: the bounds start at the part's own shift of
    // 10, and the pixels are full blue.
    const std::string file = svg(
        "<linearGradient id='paint'><stop stop-color='#00f'/></linearGradient>"
        "<linearGradient id='alias' href='#paint'/><rect width='600' height='600'/>"
        "<g transform='translate(300 300)' opacity='0.5' fill='url(#alias)'>"
        "<rect id='part' width='20' height='30' transform='translate(10 0)'/><g id='none'/></g>");
    const auto part = renderer.loadDrawing(file, "part", "");
    const auto empty = renderer.loadDrawing(file, "none", "");
    EXPECT_EQ(part->bounds(), (Rect{10, 0, 20, 30}));
    EXPECT_TRUE(empty->bounds().isEmpty());
    EXPECT_FALSE(empty->contains({0, 0}));

    // The empty part is painted too and must leave no mark. Its bounds are empty, and it is not
    // hit even at the origin.
    render({{part}, {empty}});
    EXPECT_EQ(extentOf(blue), part->bounds());
}

TEST_F(DrawingTest, ACostumeRestylesAndReplaces)
{
    const std::string rig =
        svg("<style>.fur{fill:#fff} .pad{fill:#f00}</style><defs><g id='hat'/></defs>"
            "<g id='head'><rect class='fur' y='20' width='20' height='20'/><use href='#hat'/>"
            "<rect id='nose' x='20' y='20' width='5' height='5' fill='#f00'/></g>"
            "<rect id='paw' class='pad' width='9' height='9'/>");
    // Changes the rig in three ways: the class "fur" turns green, the empty "hat" becomes a blue
    // brim 30 wide, and the "nose" gives way to an empty group. The head's bounds therefore grow
    // from 25 to 30 in width and now start at 0 instead of 20.
    const std::string costume =
        svg("<style>.fur{fill:#0f0}</style><defs><rect id='brim' width='30' height='10'/></defs>"
            "<use id='hat' href='#brim' fill='#00f'/><g id='nose'/>");
    const auto plain = renderer.loadDrawing(rig, "head", "");
    const auto dressed = renderer.loadDrawing(rig, "head", costume);
    EXPECT_EQ(plain->bounds(), (Rect{0, 20, 25, 20}));
    EXPECT_EQ(dressed->bounds(), (Rect{0, 0, 30, 40}));

    // The plain head is painted 100 to the right, so x = 110 and 122 there match 10 and 22 on the
    // dressed one.
    render({{dressed}, {plain, Matrix::translation({100, 0})}});
    EXPECT_EQ(at(10, 5), blue);
    EXPECT_EQ(at(10, 30), green);
    EXPECT_EQ(at(22, 22), ground);
    EXPECT_EQ(at(110, 30), white);
    EXPECT_EQ(at(122, 22), red);

    // The costume touches neither the id "paw" nor the class "pad", so both loads have to return
    // the same drawing.
    EXPECT_EQ(renderer.loadDrawing(rig, "paw", costume), renderer.loadDrawing(rig, "paw", ""));
}

TEST_F(DrawingTest, ErrorsNameTheFileTheLineAndTheCulprit)
{
    // Each faulty content is paired with a piece of text that the message has to contain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<g></svg>", "mismatch"},
        {"<use href='#gone'/>", "\"gone\""},
        {"<rect width='1' height='1' fill='url(#lost)'/>", "\"lost\""},
        {"<use href='other.svg#a'/>", "other.svg"},
        {"<g id='loop'><use href='#loop'/></g>", "itself"},
        {"<g id='twin'/><g id='twin'/>", "\"twin\""},
        {"<path d='M0 0L5 oops'/>", "oops"},
        {"<g transform='spin(3)'/>", "transform"},
        {"<circle r='50%'/>", "malformed r"},
        {"<style>a:hover{fill:red}</style>", "a:hover"},
        {"<circle r='5' fill='reddish'/>", "reddish"},
        {"<text>word</text>", "<text>"},
    };
    for (const auto& [elements, culprit] : cases) {
        // The two line breaks push the faulty element to the third line, which the message has to
        // give after the file's name.
        const std::string file = svg("\n\n" + elements);
        EXPECT_THAT([&] { renderer.loadDrawing(file, "", ""); },
                    ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr(file + ":3:"), HasSubstr(culprit))));
    }
    EXPECT_THAT([&] { renderer.loadDrawing(svg(""), "tail", ""); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"tail\"")));
    EXPECT_THAT([&] { renderer.loadDrawing(svg(""), "", "art/absent.svg"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("art/absent.svg")));
}

TEST_F(DrawingTest, ADrawingNestedTooDeeplyIsRefusedLikeAMalformedOne)
{
    const std::string file = svg("\n" + nestedElements("g", 33'000));
    EXPECT_THAT([&] { renderer.loadDrawing(file, "", ""); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(file + ":2:"), HasSubstr("nested too deeply"))));
}

} // namespace
} // namespace lunvasso
