#pragma once

#include "host/HostOptions.h"
#include "state/GameState.h"

namespace lunvasso {

/// A saved game for a test to start from. As it comes, it is a player's second start: the tutorial
/// has ended, the plain panda is in the encyclopedia, and no time has passed since the save.
///
///     PreparedSave().greenLv(4).money(500).meet(1, 2).inTree(1, 0).onGround(2).writeTo(folder);
class PreparedSave {
public:
    explicit PreparedSave(double nowMs = HostOptions().startClockMs);

    /// For whatever has no function of its own, such as `save.game.lastFeverTime = 0`.
    GameState game;
    /// The settings store. Erase "ini" for a first run, with its title dialog.
    Value::Object settings{{"ini", 1}, {"op", 0}, {"ed", 0}};

    PreparedSave& greenLv(int level);
    PreparedSave& money(double coins);
    PreparedSave& sasaNum(int bamboo);
    PreparedSave& toujouPoint(int points);

    /// Releases the species from `first` to `last`, or `first` alone, without registering them.
    PreparedSave& release(int first, int last = 0);
    /// Releases and registers them. The golden panda stays as it is.
    PreparedSave& meet(int first, int last = 0);
    PreparedSave& stars(int charaType, int starLv);
    /// Adds to the species' total and to the total of all.
    PreparedSave& collect(int charaType, int count);

    /// Unlocks and takes the item.
    PreparedSave& own(int itemNo);
    /// Owns it, and puts it into the next slot.
    PreparedSave& place(int itemNo);

    // Pandas on the field, with ids from 0. A marker must be one of the green level's.
    PreparedSave& inTree(int charaType, int markarNo);
    PreparedSave& onGround(int charaType, int count = 1);

    /// Replaces both stores in a data folder on which no game is running.
    void writeTo(const std::filesystem::path& dataFolder) const;

private:
    int nextSlot_ = 0;
};

/// Makes a store of that name hold just this, in its primary file.
void writeStore(const std::filesystem::path& dataFolder, const std::string& name,
                Value::Object data);
/// What the primary file of a store holds now. Throws if it is missing or unreadable.
Value::Object readStore(const std::filesystem::path& dataFolder,
                        const std::string& name = "kelmo_data");

} // namespace lunvasso
