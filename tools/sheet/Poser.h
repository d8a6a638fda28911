#pragma once

#include "Sheet.h"

namespace lunvasso {

class Clip;
class HeadlessHost;

/// Which moments of a class to show.
struct Posing {
    bool allFrames = false;
    bool asScreen = false;          ///< All classes over one another, cut to the stage.
    std::string startFrame;         ///< A number or a label.
    std::vector<std::string> holds; ///< Each "path=frame".
    std::string steppedPath = ".";
    int playedFrames = 0;
    int every = 1;
};

/// Puts classes of the library on the stage, brings them to the wanted frames and records them.
class Poser {
public:
    Poser(HeadlessHost& host, Posing posing) : host_(host), posing_(std::move(posing)) {}

    /// A name that ends in * stands for all classes that begin so. Throws at an unknown class.
    std::vector<Cell> cellsOf(const std::vector<std::string>& names);

private:
    std::vector<Cell> series(const std::vector<std::string>& classes);
    void place(const std::string& className);
    void pose(Clip& clip) const;
    std::vector<Cell> filmStrip(const std::string& title);
    std::vector<Cell> everyFrame(const std::string& title);
    Cell record(std::string label) const;

    HeadlessHost& host_;
    Posing posing_;
    Clip* topClip_ = nullptr; ///< The last one placed, which is the one that is posed.
};

} // namespace lunvasso
