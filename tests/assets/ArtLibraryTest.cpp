/*
 * Checks that the shipped art, sounds and clip list hold what the game code looks up by name,
 * label, frame or number. Nearly every test names a class and passes its expectations to a helper
 * that makes a fresh clip and reports failures under that name. The numbers of species, items and
 * forest levels come from the game's own data, so art missing for an entry is found. Two tests
 * also launch the game, because the sound master is reached through the running application.
 */
#include "runtime/Runtime.h"
#include "runtime/Text.h"
#include "runtime/library/Motion.h"
#include "runtime/machine/Audio.h"
#include "shell/Launch.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// No code is bound to the classes here, so every clip is the art alone.
class ArtLibraryTest : public RuntimeTest {
protected:
    // The counts that the tests ask for are read after this call.
    ArtLibraryTest() { pro._init(); }

    /// Runs the check on a new clip of the class. Whatever the art lacks is thrown, and fails the
    /// test under the class's name.
    static void check(const std::string& className, const std::function<void(Clip&)>& expectations)
    {
        SCOPED_TRACE(className);
        // The clip is made inside the macro, so a class that can't be made is reported too, and
        // the loop around goes on with the next one. The clip lives just as long as the call.
        EXPECT_NO_THROW(expectations(*library().make(className)));
    }

    void checkEachSpecies(const std::string& family, const std::function<void(Clip&)>& expectations)
    {
        // Species are numbered from 0: with 27 of them, "PandaA" runs from PandaA0 to PandaA26.
        for (int species = 0; species < pro.getCharaTypeNum(); ++species)
            check(family + std::to_string(species), expectations);
    }

    /// The inner clip on that frame or label.
    template <class Frame>
    static Clip& innerAt(Clip& clip, Frame frame)
    {
        // The frame comes first, since each frame may hold a different inner clip. A reference
        // from an earlier call should not be used after the clip has moved on.
        clip.holdAt(frame);
        return clip.child<Clip>("_in");
    }

    /// The clip has just so many frames, each with an inner clip that moves and can be hit.
    static void expectVariants(Clip& clip, int count)
    {
        EXPECT_EQ(clip.frameCount(), count);
        // Frames count from 1. The call to innerAt also leaves the clip on that variant, which is
        // why the bounds read next belong to it.
        for (int variant = 1; variant <= count; ++variant) {
            EXPECT_GT(innerAt(clip, variant).frameCount(), 1) << "variant " << variant;
            EXPECT_FALSE(clip.localBounds().isEmpty()) << "variant " << variant;
        }
    }

    static void expectChildren(const Clip& clip, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            EXPECT_NE(clip.findChild(name), nullptr) << name;
    }

    static void expectNumbered(const Clip& clip, const std::string& name, int count,
                               std::string_view className)
    {
        // Numbers run from 0 to count - 1. The name may be a path, so "mainPanda_mc/notice" asks
        // for notice0 and so on inside that child.
        for (int number = 0; number < count; ++number)
            EXPECT_EQ(clip.child(name + std::to_string(number)).className(), className);
    }

    Pro pro{*package, random()};
};

/// Shows every frame of the clip, and of each clip that it holds on any of them.
void showEveryFrame(Clip& clip)
{
    // A child that stays over several frames is the same object and is walked once. Holding the
    // pointers keeps each child alive, so that a later one can't appear at its address and be
    // taken for it.
    std::set<std::shared_ptr<DisplayObject>> seen;
    for (int frame = 1; frame <= clip.frameCount(); ++frame) {
        clip.holdAt(frame);
        // Walks a copy of the list, so that nothing that happens inside the loop can change it
        // underfoot.
        for (const auto& child : Container::Children(clip.children())) {
            auto* nested = dynamic_cast<Clip*>(child.get());
            if (nested && seen.insert(child).second)
                showEveryFrame(*nested);
        }
    }
}

TEST_F(ArtLibraryTest, EveryClassShowsEveryFrameAndCuesOnlyKnownSounds)
{
    std::set<std::string> cues;
    // The id is copied into a string, as the view is only sure to be valid during the call.
    const Subscription listening =
        runtime().soundCue.subscribe([&](std::string_view id) { cues.emplace(id); });
    for (const std::string& className : library().classNames())
        check(className, showEveryFrame);
    // Without this, a run that heard no cues would pass the loop below with nothing to check.
    ASSERT_THAT(cues, testing::Contains(SoundMaster::SE_GoldGet));

    launchGame();
    // This cue is left out of the rule that each one starts exactly one sound.
    cues.erase(std::string(SoundMaster::SE_Bubble));
    for (const std::string& cue : cues) {
        Main::getInstance().soundMaster->playSE(cue);
        // Taking the sounds empties the record, so each cue is judged by itself.
        EXPECT_THAT(host().takeSounds(), SizeIs(1)) << cue;
    }
}

TEST_F(ArtLibraryTest, EverySpeciesHasItsTreeAndAirRoles)
{
    ASSERT_EQ(pro.getCharaTypeNum(), 27);
    checkEachSpecies("PandaA", [](Clip& art) { expectVariants(art, 5); });
    for (const char* family :
         {"PandaToujou", "PandaTempHide", "PandaFall", "PandaTsumami", "EDToujouPanda"})
        checkEachSpecies(family, [](Clip& art) { EXPECT_GT(art.frameCount(), 2); });
    checkEachSpecies("EDPanda", [](Clip& art) { EXPECT_GT(art.frameCount(), 5); });
    checkEachSpecies("PandaStick", [](Clip& art) {
        EXPECT_GT(art.frame(), 1) << "it starts somewhere in its loop";
        ASSERT_GE(art.frameCount(), 36);
        // Held on 35 first, so that 36 is entered from the frame before it, as in play. Frame 36
        // sends the clip back to 2 and lets it run on, so the loop covers 2 to 35.
        art.holdAt(35);
        art.holdAt(36);
        EXPECT_EQ(art.frame(), 2);
        EXPECT_TRUE(art.isPlaying());
    });
}

TEST_F(ArtLibraryTest, EverySpeciesHasItsPosesWalksAndRolls)
{
    checkEachSpecies("PandaB", [](Clip& art) {
        expectVariants(innerAt(art, "FRAME_WALK"), 8);
        expectVariants(innerAt(art, "FRAME_KORON_END"), 3);
        // The clip has to stay on this label while the two patterns are examined, since they
        // belong to the inner clip found here.
        Clip& patterns = innerAt(art, "FRAME_PUT");
        expectVariants(patterns, 2);

        // The length of each loop, counting the labelled frame itself.
        const std::pair<const char*, int> loops[] = {{"FRAME_SLEEPY1", 6},
                                                     {"FRAME_SLEEPY2", 3},
                                                     {"FRAME_SLEEPY3", 6},
                                                     {"FRAME_SLEEPY4", 9},
                                                     {"FRAME_SLEEP", 6}};
        for (const int pattern : {1, 2}) {
            const Clip& pose = innerAt(patterns, pattern);
            // A label on frame 10 with a length of 6 needs frames 10 to 15, so the pose must have
            // at least 15.
            for (const auto& [label, length] : loops)
                EXPECT_LE(pose.frameOf(label) + length - 1, pose.frameCount()) << label;
        }
    });
}

TEST_F(ArtLibraryTest, EverySpeciesAndItemHasItsPictures)
{
    // Two fixed pictures, then two for each species and one for each item, whose names come from
    // the item's id.
    std::vector<std::string> pictures{"IMG_Tweet", "IMG_SASA_EFF"};
    for (int species = 0; species < pro.getCharaTypeNum(); ++species) {
        pictures.push_back("IMG_ZUKAN_ICON" + std::to_string(species));
        pictures.push_back("IMG_ZUKAN_ICON_NONE" + std::to_string(species));
    }
    for (int item = 0; item < pro.getItemTypeNum(); ++item)
        pictures.push_back("IMG_" + pro.getItemTypeID(item));
    for (const std::string& picture : pictures) {
        // The name must belong to a bitmap and not to some clip, and the picture must not be
        // empty.
        EXPECT_TRUE(library().isBitmap(picture)) << picture;
        check(picture, [](Clip& art) { EXPECT_FALSE(art.localBounds().isEmpty()); });
    }

    check("FontMC2", [](Clip& digits) { EXPECT_EQ(digits.frameCount(), 10); });
    for (const char* row : {"MoneyEffectTemplate", "FeverPointEffectTemplate"})
        check(row, [](Clip& art) { EXPECT_EQ(art.child("digit_dummy").className(), "FontMC2"); });
}

TEST_F(ArtLibraryTest, EveryForestAndTheGroundHaveTheirChildren)
{
    // The highest level has a forest too, so the loop includes it.
    for (int level = 0; level <= pro.greenLvMax(); ++level) {
        check("CharaFieldEx" + std::to_string(level), [&](Clip& forest) {
            expectChildren(forest, {"bush0", "wood0", "bush_mc", "error_mc", "fallArea_mc"});
            // Each forest has all the item slots of the highest level, even if its own level
            // allows fewer.
            expectNumbered(forest, "item", pro.getItemPutableNum(pro.greenLvMax()), "ItemPut");
            EXPECT_EQ(forest.child("goldPanda_mc").className(), "GoldPanda1");
            EXPECT_EQ(forest.child("koara_mc").className(), "Koara");

            // A tree behind a gap in the numbers would stand still at a level-up.
            const auto countOf = [&](std::string_view part) {
                return std::ranges::count_if(forest.children(), [&](const auto& child) {
                    // The name bush_mc also begins with "bush" but isn't one of the numbered
                    // trees.
                    return child->name().starts_with(part) && child->name() != "bush_mc";
                });
            };
            EXPECT_EQ(countOf("bush"), countOf("wood"));
            // With as many names looked up as were counted, a gap can't hide: wood0, wood1 and
            // wood3 count as 3, and wood2 is then missing.
            for (int tree = 0; tree < countOf("wood"); ++tree) {
                for (const std::string part : {"bush", "wood"})
                    EXPECT_NE(forest.findChild<Clip>(part + std::to_string(tree)), nullptr) << tree;
            }
        });
    }
    check("CharaField2", [](Clip& ground) {
        expectChildren(ground,
                       {"centerArea_mc", "centerArea_hitArea", "putArea_mc", "putArea2_mc"});
        expectNumbered(ground, "sasa", 10, "Sasa");
        expectNumbered(ground, "mainPanda_mc/notice", 3, "NoticeBadge");
        EXPECT_EQ(ground.child("mainPanda_mc").className(), "MainPanda");
        EXPECT_EQ(ground.child("goldPanda_mc").className(), "GoldPanda2");
    });
    check("ItemPut", [](Clip& slot) { EXPECT_EQ(slot.child<Clip>("_in").childCount(), 1); });
}

TEST_F(ArtLibraryTest, VisitorsEffectsAndTweensHaveTheirSections)
{
    const struct {
        const char* className;
        const char* label;
        int frames; ///< Of the inner clip; 0 where the art is free to choose.
    } sections[] = {{"GoldPanda1", "FRAME_GASAGOSO", 0}, {"GoldPanda1", "FRAME_TOUJOU", 65},
                    {"GoldPanda1", "FRAME_HIDE", 0},     {"GoldPanda2", "FRAME_FALL", 0},
                    {"GoldPanda2", "FRAME_SIT", 90},     {"Koara", "FRAME_TOUJOU", 0},
                    {"Koara", "FRAME_HIDE", 28},         {"BaloonPanda", "FRAME_SET", 0}};
    for (const auto& section : sections) {
        check(section.className, [&](Clip& visitor) {
            const int frames = innerAt(visitor, section.label).frameCount();
            // A given length must match exactly; for 0 it is enough that the inner clip moves,
            // with more than one frame.
            EXPECT_TRUE(section.frames > 0 ? frames == section.frames : frames > 1)
                << section.label << " has " << frames << " frames";
        });
    }
    check("BaloonPanda", [](Clip& balloon) {
        balloon.holdAt("FRAME_DEL");
        // Ends this check before a missing child is asked for. The order of the two matters: the
        // 65 frames belong to the one at index 0.
        ASSERT_EQ(balloon.childCount(), 2);
        EXPECT_EQ(dynamic_cast<Clip&>(balloon.childAt(0)).frameCount(), 65);
        EXPECT_EQ(dynamic_cast<Clip&>(balloon.childAt(1)).frameCount(), 47);
    });

    for (const char* effect : {"KemuriEffect", "LeafEffect", "BirdLeafEffect"}) {
        check(effect, [](Clip& art) {
            // An effect rests unseen and stopped on its first frame and shows itself from the
            // second.
            EXPECT_FALSE(art.isVisible() || art.isPlaying());
            art.holdAt(2);
            EXPECT_TRUE(art.isVisible());
        });
    }
    for (const char* effect : {"LeafEffect", "BushEffect"})
        check(effect, [](Clip& art) { EXPECT_GT(innerAt(art, 1).frameCount(), 1); });

    // The tween's length is fixed, as the code's movement has to match the art.
    check("進化_縮むアニメーション_187",
          [](Clip& shrink) { EXPECT_EQ(shrink.motion("tween").frameCount, 62); });
    check("進化_伸びるアニメーションコピー_189", [](Clip& grow) {
        EXPECT_EQ(grow.motion("tween").frameCount, 50);
        EXPECT_GE(grow.frameCount(), 50) << "the trees would be unwrapped while they grow";
    });
}

TEST_F(ArtLibraryTest, EverySoundIsThere)
{
    // The launch loads every effect of the catalogue, but a tune only as it is played.
    ASSERT_NO_THROW(launchGame());
    // Each tune is played once, and the names must come back in this order.
    for (const auto tune : {SoundMaster::BGM_Main1, SoundMaster::BGM_Main2, SoundMaster::BGM_Main3})
        Main::getInstance().soundMaster->playBGM(tune);
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound", "Main2Sound", "Main3Sound"));

    int assets = 0;
    for (const std::filesystem::path file : package->list("sound")) {
        if (file.extension() != ".ogg")
            continue;
        // The exact total below catches a sound that was lost or added without notice, which the
        // loop alone would not.
        ++assets;
        EXPECT_GT(machine().audio.load(file.stem())->lengthMs(), 0) << file;
    }
    EXPECT_EQ(assets, 56);
}

TEST_F(ArtLibraryTest, TheListOfClipFilesNamesEachOneShipped)
{
    // A missing list reads as empty and then fails the comparison with the shipped files.
    const std::string list = package->read("clips/files.txt").value_or("");
    std::vector<std::string> listed;
    for (const std::string_view line : splitWords(list, '\n')) {
        if (!line.starts_with('#'))
            listed.push_back("clips/" + std::string(line));
    }
    std::vector<std::string> shipped;
    for (const std::string& file : package->list("clips")) {
        if (file.ends_with(".xml"))
            shipped.push_back(file);
    }
    // Compares the order as well, so the list has to name the files in the order in which the
    // package gives them.
    EXPECT_EQ(listed, shipped);
}

} // namespace
} // namespace lunvasso
