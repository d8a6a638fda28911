/*
 * Plays one whole game as a single test, in which each chapter starts from the state that the one
 * before has left. A Player does the touching, and the fixture reads the game's state only to
 * compare it with what the chapter should have brought. The long chapters repeat visit, which
 * waits for the next video, harvests a fever and then spends the coins in the menu. Restarts are
 * checked by taking progress before and after, and the two lists have to be equal.
 */
#include "ads/AdManager.h"
#include "game/Player.h"
#include "host/storage/DiskFileSystem.h"
#include "scene/TitleScene.h"
#include "shell/SceneController.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "support/GameTest.h"
#include "support/MemoryFiles.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::Contains;

constexpr int speciesCount = 27;
constexpr int topGreenLv = 9;
constexpr int releasesPerVisit = 3;
// At six minutes a look, 120 looks make twelve hours of each day.
constexpr int looksPerDay = 120;
constexpr double hour = 3600;

/// One game from its first launch to its happy end, in chapters. Nothing here sets the game's
/// state.
class PlaythroughTest : public GameTest {
protected:
    Player player() { return Player(host()); }
    const StatusManager& state() { return *game().stm; }
    const Pro& rules() { return *game().pro; }

    void learnToPlay()
    {
        player().enterForest();
        const double coins = state().money();
        player().followTutorial();
        EXPECT_EQ(state().totalCharaNum(), 1);
        EXPECT_EQ(state().money(), coins + 1);
        EXPECT_EQ(speciesMet(), 1);
    }

    void feedAndRefill()
    {
        player().feedForest();
        EXPECT_EQ(Pro::getToujouLv(state().toujouPoint()), Pro::TOUJOU_LV_NUM - 1);
        // A clear drop is needed here, or the refill below would prove nothing.
        EXPECT_LT(state().sasaNum(), Pro::SASA_NUM_MAX - 50);
        player().watchVideoForBamboo();
        EXPECT_EQ(state().sasaNum(), Pro::SASA_NUM_MAX);
    }

    /// The third species in the encyclopedia brings the golden panda, and that only the richest.
    void strikeGold()
    {
        // Serves as an index and as a number: species 0 is there from the start, and two releases
        // add 1 and 2, which makes three species met.
        constexpr int richest = 2;
        player().openMenu();
        player().raiseSpecies(richest);
        player().closeMenu();
        player().sweepForest(framesIn(15));
        ASSERT_EQ(speciesMet(), richest + 1);

        player().catchGoldenPanda();
        // Clears away the pandas from before the gold time, so that those counted from here on
        // have to be of the richest species alone.
        player().sweepForest(framesIn(3));
        player().gatherPandas();
        const int all = state().totalCharaNum();
        const int rich = state().getCharaTotalNum(richest);
        player().sweepForest(framesIn(20));
        player().gatherPandas();
        EXPECT_GE(state().totalCharaNum() - all, 5);
        EXPECT_EQ(state().getCharaTotalNum(richest) - rich, state().totalCharaNum() - all);
    }

    void spendFreeFevers()
    {
        for (int fever = 0; fever < RewardVideos::freeFevers; ++fever)
            harvestFever();
        EXPECT_EQ(state().lastAdMoviePlayTime(), 0);
    }

    /// Every level is played for a visit at least. The top one leads straight into the story.
    void growForestToTheTop()
    {
        // Visits take turns in threes: 0 goes straight on, 1 follows a kill, 2 follows eight hours
        // away, and 3 begins again. The limit of 40 keeps a game without progress from looping for
        // ever.
        for (int visits = 0; state().greenLv() < topGreenLv; ++visits) {
            ASSERT_LT(visits, 40) << "green level " << state().greenLv() << " is a dead end";
            if (visits % 3 == 1)
                comeBackAfterKill();
            else if (visits % 3 == 2)
                player().stayAway(8 * hour);
            visit();
        }
        EXPECT_TRUE(state().endKakuninFlg());
    }

    /// Mostly as an idler does, which takes the fewest frames: the trees fill during each absence.
    void collectThirtyThousand()
    {
        const auto isDone = [&] { return state().totalCharaNum() >= Pro::TOTAL_PANDA_NUM; };
        for (int days = 0; !isDone(); ++days) {
            ASSERT_LT(days, 20) << "only " << state().totalCharaNum() << " pandas";
            comeBackNextDay();
            for (int looks = 0; looks < looksPerDay && !isDone(); ++looks) {
                player().stayAway(hour / 10);
                // A sweep gets one panda a frame at the most, so it needs as many frames as the
                // trees hold pandas.
                player().sweepForest(rules().getToujouNumMax(topGreenLv));
            }
            visit();
        }
    }

    void expectCompleteCollection()
    {
        EXPECT_EQ(speciesMet(), speciesCount);
        int pandas = 0;
        for (int species = 0; species < speciesCount; ++species) {
            pandas += state().getCharaTotalNum(species);
            EXPECT_GT(state().getCharaLv(species), 0) << species;
        }
        EXPECT_EQ(state().getCharaLv(0), rules().getCharaIkuseiMax(0));
        EXPECT_EQ(pandas, state().totalCharaNum());
        for (int item = 1; item < rules().getItemTypeNum(); ++item)
            EXPECT_TRUE(state().isItemGet(item)) << item;
        EXPECT_EQ(state().getPutItemNum(), 3);

        // Each panda that ever appeared took the next id: none was lost, and none counted twice.
        const auto appeared = pandas + std::ssize(game().cdm->records());
        // The counter starts again after ID_MAX: were that 9999, then 30,005 pandas would leave it
        // at 5. The records add the pandas that are not in the box yet.
        EXPECT_EQ(state().idCnt(), appeared % (CharaDataManager::ID_MAX + 1));
    }

    void comeBackAfterKill()
    {
        player().gatherPandas();
        const auto before = progress();
        frames(1); // A change is saved at the start of the next frame.
        // No quit comes before it, so only what has been saved already can survive.
        restart();
        player().enterForest();
        EXPECT_EQ(progress(), before);
    }

    /// For the long haul, whose tens of thousands of saves would mostly wait for the disk.
    void moveDataFolderIntoMemory()
    {
        const auto before = progress();
        host().quit();
        // The game has to be stopped before the copy, so that no file changes under it, and the
        // files in memory have to be complete before the restart reads them.
        stop();
        substitutes.files = std::make_shared<MemoryFiles>();
        const std::filesystem::path& folder = dataFolder.path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                substitutes.files->write(entry.path().lexically_relative(folder), readFile(entry));
        }
        restart();
        player().enterForest();
        EXPECT_EQ(progress(), before);
    }

    void comeBackNextDay()
    {
        player().gatherPandas();
        const auto before = progress();
        host().quit();
        host().passTime(24 * hour * 1000);
        restart();
        player().enterForest();
        EXPECT_EQ(progress(), before);
        EXPECT_EQ(state().sasaNum(), Pro::SASA_NUM_MAX);
        EXPECT_EQ(game().cdm->getLastCharaNum(), rules().getToujouNumMax(state().greenLv()));
    }

private:
    /// A look into the game as soon as the next video is to be had: a fever, and then the menu.
    void visit()
    {
        player().stayAway(game().adManager->rewardVideoSpanTime / 1000.0);
        // Empties the console, so that the line expected below can only come from this fever.
        host().takeConsoleLines();
        harvestFever();
        EXPECT_THAT(host().takeConsoleLines(), Contains("analytics: reward_show success"));

        player().openMenu();
        player().raiseSpecies(releasesPerVisit);
        player().arrangeItems();
        // Noted before the purchase, to compare with afterwards. Success closes the menu by
        // itself; only a refusal leaves it open for closeMenu.
        const int level = state().greenLv();
        if (player().growForest())
            EXPECT_EQ(state().greenLv(), level + 1);
        else
            player().closeMenu();
    }

    void harvestFever()
    {
        const int pandas = state().totalCharaNum();
        player().playFever();
        player().gatherPandas();
        EXPECT_GT(state().totalCharaNum() - pandas, 4 * rules().getToujouNumMax(state().greenLv()))
            << "a fever fills the trees several times over";
    }

    int speciesMet()
    {
        int count = 0;
        for (int species = 0; species < speciesCount; ++species)
            count += state().isCharaZukanRegistered(species) ? 1 : 0;
        return count;
    }

    /// What a player would miss if a restart lost it.
    std::vector<double> progress()
    {
        std::vector<double> all{state().money()};
        // Flags and counts all become doubles in a fixed order, so two lists can be compared entry
        // by entry. Items are noted up to the number of species.
        const auto note = [&](auto... numbers) { (all.push_back(numbers), ...); };
        note(state().greenLv(), state().totalCharaNum(), state().gameClearFlg());
        for (int n = 0; n < speciesCount; ++n) {
            note(state().isCharaReleased(n), state().isCharaZukanRegistered(n),
                 state().getCharaLv(n), state().getCharaTotalNum(n), state().isItemGet(n),
                 state().isItemPut(n));
        }
        return all;
    }
};

TEST_F(PlaythroughTest, FromTheFirstLaunchToTheWonBattle)
{
    learnToPlay();
    feedAndRefill();
    // A fatal failure only leaves the chapter it happens in; the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(strikeGold());
    spendFreeFevers();
    ASSERT_NO_FATAL_FAILURE(growForestToTheTop());

    ASSERT_LT(state().totalCharaNum(), Pro::TOTAL_PANDA_NUM);
    // The top green level has led into the story, so the end button is needed only for the second
    // fight. This one comes with too few pandas and has to be lost.
    EXPECT_FALSE(player().fightKoalas());
    EXPECT_FALSE(state().gameClearFlg());

    moveDataFolderIntoMemory();
    ASSERT_NO_FATAL_FAILURE(collectThirtyThousand());
    expectCompleteCollection();
    player().pressEndButton();
    EXPECT_TRUE(player().fightKoalas());

    comeBackAfterKill();
    EXPECT_TRUE(state().gameClearFlg());
}

} // namespace
} // namespace lunvasso
