#pragma once

#include "host/SeededRandom.h"
#include "support/GameTest.h"
#include "support/PreparedSave.h"

#include <map>

namespace lunvasso {

class TitleScene;

/// The number in that environment variable, with which a run by hand is made longer than CI's.
int soakSetting(const char* variable, int usual);

/// The real game in the hands of a player who has no plan, and of one who sets things right after
/// them. Both use only the pointer and the clock, and the same seed gives the same play.
class RandomPlayer : public GameTest {
protected:
    enum class Progress { None, Early, Middle, Late };

    static constexpr double second = 1000;
    static constexpr double year = 365 * 24 * 3600 * second;

    /// Launches the game on a save of that kind, drawn with the seed.
    void begin(Progress progress, int seed);
    /// One gesture, pause, absence or change of the clock.
    void actAtRandom();
    /// Leaves whatever is open, waits for a new panda, earns its coins, and opens and closes the
    /// menu. The failure says where it got stuck.
    testing::AssertionResult canPlayOn();

    /// Null unless it has started.
    TitleScene* gameScene();
    int between(int min, int max);
    bool oneIn(int count) { return between(1, count) == 1; }
    template <class List>
    auto anyOf(const List& list)
    {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    /// Told after each step, in the words of lunvasso-drive.
    std::function<void(const std::string& command)> afterCommand;
    int framesPlayed = 0;
    /// For how many frames each dialog, scene and event has been on.
    std::map<std::string, int> sights;

private:
    struct Target {
        const DisplayObject* object;
        Point point;
    };

    PreparedSave saveOf(Progress progress);

    void wait(int frameCount);
    void down(Point point);
    void drag(Point point);
    void up();
    void click(Point point);
    void stayAway(double milliseconds);
    void setClock(double milliseconds);
    void report(const std::string& command);
    void noteSights();

    Point anywhere();
    double anyDuration();
    std::vector<Target> reachableControls();
    std::vector<Point> thingsOnField();
    std::optional<Point> centreOfFirst(std::string_view className);
    Point likelyPoint();
    void swipe();

    bool reach(const std::function<bool()>& goal, const std::function<void()>& step);
    bool isOnQuietField();
    void stepTowardField();
    void collectPanda();
    void pressBox();
    std::string whereabouts();

    SeededRandom dice_{0};
    std::optional<Point> finger_;
};

} // namespace lunvasso
