#include "field/forest/CharaField.h"
#include "field/ground/CharaField2.h"
#include "game/Player.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/TextBoard.h"
#include "shell/SceneController.h"
#include "state/Pro.h"
#include "support/Eventually.h"
#include "support/GameTest.h"
#include "support/PreparedSave.h"
#include "support/VirtualDesktop.h"

namespace lunvasso {
namespace {

/// A small window is quickly drawn, so that even a busy machine reaches the frame rate that the
/// first scene waits for.
constexpr double windowScale = 0.5;
constexpr std::chrono::seconds patience{120};
constexpr int groundSpacing = 50; ///< Less than a panda's height.

/// The game as it is shipped, in a window, under a real mouse. Where things are is learned from a
/// second game without a window; how far the first has come, from its pixels and from its save.
class RealWindowTest : public GameTest {
protected:
    RealWindowTest()
    {
        Player(host()).enterForest();
        koala = centreOf(scene().charaField().koara_mc);
        TextBoard& text = scene().hud.text_board;
        tap(koala);
        board = centreOf(text);
        boardMargin = board + Point{0, text.height() / 3};
        boardColor = colorAt(boardMargin);

        PreparedSave fullTrees;
        for (int marker = 0; marker < game().pro->getToujouNumMax(0); ++marker)
            fullTrees.inTree(0, marker);
        stop();
        fullTrees.writeTo(dataFolder.path());
        restart();
        Player(host()).enterForest();
        for (const DisplayObject* panda : visibleIn(scene(), "PandaA"))
            perches.push_back(centreOf(*panda));
        EXPECT_TRUE(framesUntil([&] { return scene().hud.footer._isActive(); }));
        bambooButton = centreOf(scene().hud.footer.sasa_mc);
        const CharaField2& ground = scene().charaField2;
        const Rect box = ground.mainPanda_mc.stageBounds();
        for (int y = ground.AREA_TOP(); y < ground.AREA_BOTTOM() - groundSpacing;
             y += groundSpacing) {
            for (const Point perch : perches) {
                if (const Point spot{perch.x, 1.0 * y}; !box.contains(spot))
                    belowPerches.push_back(spot);
            }
        }
    }

    /// Clicks on the points in turn until the condition holds: one that comes early is harmless.
    [[nodiscard]] bool clickUntil(const std::vector<Point>& points,
                                  const std::function<bool()>& condition)
    {
        const auto clickThenLook = [&] {
            for (const Point point : points)
                desktop.click(point * windowScale);
            return condition();
        };
        return eventually(clickThenLook, patience);
    }

    bool boardIsUp() const { return desktop.colorAt(boardMargin * windowScale) == boardColor; }

    /// A new game's until the first save.
    GameState saved()
    {
        try {
            return GameState::readFrom(readStore(saves.path()), *game().pro, 0);
        } catch (const std::exception&) {
            return {};
        }
    }

    VirtualDesktop desktop;
    TemporaryFolder saves;
    Point koala, board, boardMargin, bambooButton;
    Color boardColor = 0;
    std::vector<Point> perches;
    std::vector<Point> belowPerches; ///< On the ground, clear of the box, which opens the menu.

private:
    TitleScene& scene()
    {
        return dynamic_cast<TitleScene&>(*game().sceneController->getStartScene());
    }
};

TEST_F(RealWindowTest, TheMouseLeadsThroughTheTutorialsFirstPages)
{
    ChildProcess program({gameProgram(), "--data-dir", saves.path(), "--screen", "320x560"},
                         desktop.environment());
    desktop.findWindow();
    ASSERT_EQ(desktop.windowSize().width, Stage::size.width * windowScale);

    ASSERT_TRUE(clickUntil({koala}, [&] { return boardIsUp(); })) << "the koala does not speak";
    ASSERT_TRUE(clickUntil({board}, [&] { return !saved().charaDataIDVector.empty(); }))
        << "no panda comes";

    std::vector<Point> textAndTrees = perches;
    textAndTrees.push_back(board);
    const auto pandaIsMet = [&] {
        const GameState::List met = saved().charaZukanRegisterFlgArray;
        return !met.empty() && met.front() == 1;
    };
    ASSERT_TRUE(clickUntil(textAndTrees, pandaIsMet)) << "the panda does not come down";

    desktop.closeWindow();
    EXPECT_EQ(program.finish(), 0) << program.errors();
}

TEST_F(RealWindowTest, TheMouseFeedsTheForestAndBringsPandasToTheBox)
{
    PreparedSave().money(0).inTree(0, 0).inTree(0, 1).writeTo(saves.path());
    ChildProcess program({gameProgram(), "--data-dir", saves.path(), "--screen", "320x560"},
                         desktop.environment());
    desktop.findWindow();

    ASSERT_TRUE(clickUntil({bambooButton}, [&] { return saved().toujouPoint > 0; }));
    std::vector<Point> treesAndGround = perches;
    treesAndGround.insert(treesAndGround.end(), belowPerches.begin(), belowPerches.end());
    ASSERT_TRUE(clickUntil(treesAndGround, [&] { return saved().totalCharaNum > 0; }));

    desktop.closeWindow();
    EXPECT_EQ(program.finish(), 0) << program.errors();
    // What the closed game left, read as it is: a save that lost the pandas would pay for none.
    const GameState left = GameState::readFrom(readStore(saves.path()), *game().pro, 0);
    EXPECT_GT(left.totalCharaNum, 0);
    EXPECT_EQ(left.money, left.totalCharaNum * game().pro->getCharaPoint(0, 0));
}

} // namespace
} // namespace lunvasso
