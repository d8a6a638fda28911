#include "dialogs/notices/HelpPop.h"

#include "dialogs/DialogHost.h"
#include "shell/Main.h"

#include <array>

namespace lunvasso {
namespace {

/// On a tall screen the header moves up and the footer down, and their balloons go with them.
enum Follows { header = 1, nothing = 0, footer = -1 };

struct Balloon {
    std::string_view name;
    Follows follows;
};

constexpr std::string_view feverBalloon = "fever_fkds";

/// In the order in which they pop up.
constexpr std::array<Balloon, 10> balloons{{
    {feverBalloon, header},
    {"toujouNum_fkds", header},
    {"money_fkds", header},
    {"camera_fkds", header},
    {"box_fkds", nothing},
    {"info_fkds", nothing},
    {"kaifukuBtn_fkds", footer},
    {"sasaNum_fkds", footer},
    {"sasaBtn_fkds", footer},
    {"toujouSpeed_fkds", footer},
}};

} // namespace

HelpPop::HelpPop(Main& root, DialogHost& host)
    : PopUp("HelpPop", root, host, 1.1, 0.5, FADE_TYPE_CLOSE)
{
}

void HelpPop::_init()
{
    onTapAnywhere([this] { dismiss(); });
    for (const Balloon& balloon : balloons)
        child(balloon.name).moveBy({0, static_cast<double>(balloon.follows * main.stdY)});
    // On a wide screen the camera button keeps to the right edge.
    child("camera_fkds").moveBy({static_cast<double>(-main.stdX), 0});
}

void HelpPop::_open()
{
    PopUp::_open();
    next_ = 0;
    pairCnt_.reset();
    for (const Balloon& balloon : balloons)
        child<Clip>(balloon.name).holdAt(1);
}

void HelpPop::play_loop()
{
    PopUp::play_loop();
    if (stat() == STAT_OPENING && pairCnt_.tick() && next_ < balloons.size())
        popNextBalloon();
}

void HelpPop::popNextBalloon()
{
    const std::string_view name = balloons.at(next_++).name;
    if (name != feverBalloon || scene.isFeverButtonShown())
        child<Clip>(name).playFrom(2);
}

} // namespace lunvasso
