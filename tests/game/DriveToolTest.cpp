/*
 * Plays through the drive tool in two launches on one data folder, sending a command per line and
 * checking the line that answers it. Positions to touch come from the tree of visible objects, so
 * nothing depends on fixed coordinates. Each process has to finish before the next launch or
 * before the save is read, since the folder is all that they share.
 */
#include "runtime/Geometry.h"
#include "state/Pro.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/PreparedSave.h"

#include <sstream>

namespace lunvasso {
namespace {

/// The game in the drive tool's own process, seen only through its answers and its save.
class DriveToolTest : public GameTest {
protected:
    void launch()
    {
        drive.emplace(std::vector<std::string>{driveProgram(), "--data-dir", saves.path()});
        ask("frames 220"); // The title has gone and the bars are in.
    }

    std::string ask(const std::string& command)
    {
        drive->send(command + '\n');
        // A missing answer becomes an empty one, which fails the check below with the command
        // named.
        std::string answer = drive->nextLine().value_or("");
        EXPECT_TRUE(answer.starts_with(R"({"ok":true)")) << command << ": " << answer;
        return answer;
    }

    void touch(const std::string& how, Point point)
    {
        ask(how + ' ' + std::to_string(point.x) + ' ' + std::to_string(point.y));
    }

    /// The middles of the visible objects of that class.
    std::vector<Point> find(const std::string& className)
    {
        const std::string tree = ask("tree");
        const std::string mark = R"("class":")" + className + '"';
        std::vector<Point> middles;
        for (auto at = tree.find(mark); at != std::string::npos; at = tree.find(mark, at + 1)) {
            // Relies on the bounds being the first bracket after the class. From "[10,20,30,40]"
            // the separator takes the bracket and then each comma, leaving 10, 20, 30 and 40 in
            // the box.
            std::istringstream bounds(tree.substr(tree.find('[', at), 100));
            Rect box;
            char separator = 0;
            for (double* number : {&box.x, &box.y, &box.width, &box.height})
                bounds >> separator >> *number;
            middles.push_back(box.centre());
        }
        return middles;
    }

    TemporaryFolder saves;
    std::optional<ChildProcess> drive;
};

TEST_F(DriveToolTest, PandasAreDroppedKeptOverARestartCarriedAndPaidFor)
{
    // The game in the test's own process serves only for its master data.
    skipScenes();
    const Pro& pro = *game().pro;
    PreparedSave().money(0).sasaNum(100).inTree(0, 0).inTree(0, 1).writeTo(saves.path());
    launch();
    touch("tap", find("PandaA").at(0));
    ask("frames 100");
    ASSERT_EQ(drive->finish(), 0) << drive->errors();

    launch();
    EXPECT_EQ(find("PandaA").size(), 1U);
    const std::vector<Point> onGround = find("PandaB");
    ASSERT_EQ(onGround.size(), 1U);
    touch("down", onGround.front());
    EXPECT_EQ(find("PandaTsumami").size(), 1U);
    touch("up", onGround.front());
    ask("frames 30");
    touch("down", find("SasaButton").at(0));
    ask("frames 20");
    ASSERT_EQ(drive->finish(), 0) << drive->errors();

    const GameState saved = GameState::readFrom(readStore(saves.path()), pro, 0);
    // The money began at 0, so this holds only if exactly that one payment was made and saved.
    EXPECT_EQ(saved.money, pro.getCharaPoint(0, 0));
    EXPECT_GT(saved.toujouPoint, 4 * Pro::TOUJOU_POINT_ADD_NUM);
    EXPECT_LT(saved.sasaNum, 100);
}

} // namespace
} // namespace lunvasso
