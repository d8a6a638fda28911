// Feeds any bytes to the AMF3 reader, the check and the mending of keys, and the game loader, as if
// they were the primary file.
// scripts/fuzz-save builds and runs it.

#include "runtime/machine/Package.h"
#include "runtime/machine/RandomSource.h"
#include "state/GameState.h"
#include "state/Pro.h"
#include "state/store/Amf3.h"
#include "state/store/CopyCheck.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace lunvasso {
namespace {

namespace fs = std::filesystem;

// Every load gets this one fixed time, so the same bytes give the same result in each run. The
// bound on lastToujouTime is twice this value.
constexpr double NOW = 1'700'000'000'000;

/// The real master data, without the host and its libraries.
class SourceAssets : public Package {
public:
    std::optional<std::string> read(const std::string& path) const override
    {
        std::ostringstream bytes;
        // A path that cannot be opened adds nothing to the stream, so it comes back as an empty
        // string and not as an empty optional.
        bytes << std::ifstream(root_ / path).rdbuf();
        return bytes.str();
    }
    std::vector<std::string> list(const std::string& folder) const override
    {
        // The order of a directory_iterator is unspecified; the set sorts the paths, so the master
        // data arrives in the same order on each machine.
        std::set<std::string> paths;
        for (const auto& file : fs::directory_iterator(root_ / folder))
            paths.insert(file.path().lexically_relative(root_));
        return {paths.begin(), paths.end()};
    }
    Markup readMarkup(const std::string& path) const override
    {
        // tryAsSave catches only amf3::Error, and only around the decoding, so a loader that asks
        // for markup ends the run.
        throw std::logic_error(path + " is no master data");
    }

private:
    fs::path root_ = LUNVASSO_SOURCE_ASSETS;
};

class NoChance : public RandomSource {
public:
    double next() override { return 0; }
};

const SourceAssets assets;
NoChance noChance;
// Objects in one source file are constructed in the order of their definitions, so the two that
// this one is given have to stay above it.
Pro pro(assets, noChance);

// The abort is what libFuzzer sees as a crash, upon which it keeps the input. Unlike assert, the
// check also holds in a build with NDEBUG.
void require(bool holds, const char* what)
{
    if (!holds) {
        std::cerr << "Broken: " << what << '\n';
        std::abort();
    }
}

// Both ends count as within. Each comparison with not-a-number is false, so such a value is never
// within.
bool within(double value, double least, double most)
{
    return value >= least && value <= most;
}

// Throws if the bytes hold anything but an object. Its callers pass bytes just encoded from one,
// so nothing catches this and a throw is a finding.
Value::Object objectIn(std::string_view bytes)
{
    return std::get<Value::Object>(amf3::decode(bytes).content());
}

std::string bytesOf(const GameState& game)
{
    Value::Object data;
    game.writeTo(data);
    return amf3::encode(data);
}

void requirePlayable(const GameState& game)
{
    require(within(game.greenLv, 0, pro.greenLvMax()), "the green level exists");
    require(within(game.sasaNum, 0, Pro::SASA_NUM_MAX), "the bamboo fits its stock");
    require(within(game.money, 0, 1e16), "the coins can be counted");
    require(within(game.lastToujouTime, 0, 2 * NOW), "pandas will appear");
    require(game.charaReleaseFlgArray.at(0) == 1, "the plain panda is released");
    // An empty entry counts as level 0, and one maximum serves for the whole list.
    for (const auto stars : game.charaTypeLvArray)
        require(within(stars.value_or(0), 0, pro.getCharaIkuseiMax(0)), "a star level exists");
    require(game.putItemNoArray.size() == 3, "all slots are there");
    // A slot holds -1 or an item number from 1 up; 0 fails. An empty entry makes value() throw,
    // which ends the run as well.
    for (const auto itemNo : game.putItemNoArray)
        require(itemNo == -1 || within(itemNo.value(), 1, pro.getItemTypeNum() - 1),
                "an item exists");

    std::set<int> ids;
    std::set<int> markers;
    // The vectors run in parallel and the ids set the length. If another one is shorter, at()
    // throws instead of reading past its end.
    for (std::size_t index = 0; index < game.charaDataIDVector.size(); ++index) {
        require(ids.insert(game.charaDataIDVector[index]).second, "ids differ");
        require(within(game.charaDataCharaTypeVector.at(index), 0, pro.getCharaTypeNum() - 1),
                "a species exists");
        if (game.charaDataStatVector.at(index) == static_cast<int>(CharaStat::CHARA_STAT_B))
            continue;
        const int marker = game.charaDataMarkarNoVector.at(index);
        // The range is tested first, so a marker enters the set only if it exists; a second panda
        // with the same one makes insert answer false.
        require(within(marker, 0, pro.getToujouNumMax(game.greenLv) - 1) &&
                    markers.insert(marker).second,
                "a tree panda has a marker of its own");
    }
}

void tryAsSave(std::string_view bytes)
{
    Value value;
    try {
        value = amf3::decode(copyCheck::unsealed(bytes).encoded);
    } catch (const amf3::Error&) {
        // Bytes that do not decode are an ordinary outcome. Any other exception leaves this
        // function and counts as a failure.
        return;
    }
    const auto* read = value.get<Value::Object>();
    if (!read)
        return;
    Value::Object mended = *read;
    copyCheck::mend(mended);
    // The first call may change the object; the second has to find nothing left to do, or each
    // launch would alter the save again.
    require(!copyCheck::mend(mended), "what is mended needs no more mending");
    const Value::Object* data = &mended;

    const GameState game = GameState::readFrom(*data, pro, NOW);
    requirePlayable(game);
    // The game goes through writeTo, encode, decode and readFrom, and has to come out equal. A
    // loader that corrects a value must thus correct it to one that it then leaves alone.
    require(GameState::readFrom(objectIn(bytesOf(game)), pro, NOW) == game,
            "a loaded game is saved as it is");

    // Bytes are compared because not-a-number equals nothing.
    const std::string rewritten = amf3::encode(*data);
    require(amf3::encode(objectIn(rewritten)) == rewritten,
            "what was read can be written and read again");
    require(copyCheck::unsealed(copyCheck::sealed(rewritten)).verdict == copyCheck::Verdict::Sound,
            "a copy just written is sound");
}

/// A game in which every list holds something, for the mutations to start from.
GameState seedGame()
{
    GameState game = GameState::newGame(pro, NOW);
    game.tutoStat = Pro::TUTO_STAT_END;
    game.greenLv = 5;
    game.charaReleaseFlgArray = game.charaZukanRegisterFlgArray = {1, 1, 1};
    // The empty entry between two numbers gives the mutations a list with a gap to work on.
    game.yokokuNewCharaStatArray = game.charaTypeLvArray = {2, {}, 1};
    game.charaTypeTotalNumArray = {300, 20, 1};
    game.itemReleaseFlgArray = game.itemGetFlgArray = {{}, 1, 1};
    game.putItemNoArray = {2, -1, 1};
    // The ids differ and so do the markers 3 and 16, as requirePlayable demands. The third panda
    // has CHARA_STAT_B, for which no marker is checked, so its -1 may stand.
    game.addChara({7, 1, CharaStat::CHARA_STAT_A, 3});
    game.addChara({8, 0, CharaStat::CHARA_STAT_A, 16});
    game.addChara({9, 2, CharaStat::CHARA_STAT_B, -1, true});
    return game;
}

} // namespace
} // namespace lunvasso

// libFuzzer calls this once before the first input, and pro has to be initialised by then. With
// the variable set to "seed", the plain bytes go to "seed" and the sealed ones to "seed-checked",
// so that mutations start from both forms.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    lunvasso::pro._init();
    if (const char* seedFile = std::getenv("LUNVASSO_FUZZ_SEED")) {
        const std::string bytes = lunvasso::bytesOf(lunvasso::seedGame());
        std::ofstream(seedFile, std::ios::binary) << bytes;
        std::ofstream(std::string(seedFile) + "-checked", std::ios::binary)
            << lunvasso::copyCheck::sealed(bytes);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lunvasso::tryAsSave({reinterpret_cast<const char*>(data), size});
    return 0;
}
