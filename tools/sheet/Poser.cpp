/*
 * Turns class names into recorded cells by way of the one runtime stage. Names are first expanded
 * into classes, which are then grouped into series; a series places its classes, poses the topmost
 * clip, records one or more moments and empties the stage again. Placing must come before posing,
 * and posing before recording, because the later steps work through topClip_ and whatever the
 * stage then holds.
 */
#include "Poser.h"

#include "host/headless/HeadlessHost.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

#include <algorithm>

namespace lunvasso {

namespace {

/// The classes that a name stands for: for "PandaB*" the numbered ones in order, or, if there are
/// none, all that begin so.
std::vector<std::string> expand(const std::string& name)
{
    if (!name.ends_with('*'))
        return {name};
    const std::string_view stem(name.data(), name.size() - 1);
    std::vector<std::string> all;
    // Sorted by value, not by spelling, so PandaB2 comes before PandaB10; a multimap keeps two
    // names whose numbers are equal, such as 1 and 01. As soon as one match has a number, the
    // matches without one are dropped.
    std::multimap<double, std::string> numbered;
    for (const std::string& candidate : library().classNames()) {
        if (!candidate.starts_with(stem))
            continue;
        all.push_back(candidate);
        if (const auto number = parseNumber(candidate.substr(stem.size())))
            numbered.emplace(*number, candidate);
    }
    if (all.empty())
        throw std::runtime_error("no class matches \"" + name + '"');
    if (!numbered.empty())
        all.clear();
    for (const auto& [number, member] : numbered)
        all.push_back(member);
    return all;
}

// The number is tried first, so a label that parses as a number can't be reached by its name.
int frameNamed(const Clip& clip, std::string_view numberOrLabel)
{
    const auto number = parseNumber(numberOrLabel);
    return number ? toInt(*number) : clip.frameOf(numberOrLabel);
}

Clip& clipAt(Clip& top, std::string_view path)
{
    return path == "." ? top : top.child<Clip>(path);
}

void applyHold(Clip& top, std::string_view hold)
{
    // The first '=' divides the two: "arm=3" gives the path "arm" and the frame "3". A label may
    // therefore contain '=', but a path may not. The label is looked up in the clip at the path,
    // not in the top one.
    const auto equals = hold.find('=');
    if (equals == std::string_view::npos)
        throw std::runtime_error("--at takes PATH=FRAME, not \"" + std::string(hold) + '"');
    Clip& clip = clipAt(top, hold.substr(0, equals));
    clip.holdAt(frameNamed(clip, hold.substr(equals + 1)));
    clip.show();
}

} // namespace

std::vector<Cell> Poser::cellsOf(const std::vector<std::string>& names)
{
    std::vector<std::string> classes;
    for (const std::string& name : names)
        std::ranges::move(expand(name), std::back_inserter(classes));
    // As a screen, all classes form one series and share the stage; otherwise each class is a
    // series by itself, with a box of its own.
    if (posing_.asScreen)
        return series(classes);

    std::vector<Cell> cells;
    for (const std::string& className : classes)
        std::ranges::move(series({className}), std::back_inserter(cells));
    return cells;
}

/// The cells of some classes that are on the stage together. They share one box, so that motion
/// shows from cell to cell.
std::vector<Cell> Poser::series(const std::vector<std::string>& classes)
{
    std::string title;
    for (const std::string& className : classes) {
        place(className);
        title += (title.empty() ? "" : " + ") + className;
    }
    if (topClip_)
        pose(*topClip_);

    std::vector<Cell> cells;
    // With only bitmaps on the stage there are no frames to step through, so even a request for
    // all frames gives a single cell.
    if (posing_.allFrames && topClip_) {
        cells = posing_.playedFrames > 0 ? filmStrip(title) : everyFrame(title);
        cells.front().startsRow = true;
    } else {
        host_.runFrames(posing_.playedFrames);
        cells.push_back(record(title));
    }

    // The box can be known only once all moments are recorded, since it has to hold the content of
    // every one of them.
    Rect box;
    for (const Cell& cell : cells)
        box = box.united(boundsOf(cell.content));
    for (Cell& cell : cells)
        cell.box = posing_.asScreen ? Stage::visibleArea(Stage::size) : box;

    // The pointer is cleared along with the stage that owns the clip. Otherwise a following series
    // made only of bitmaps would pose a clip that is gone.
    topClip_ = nullptr;
    for (Stage& stage = runtime().stage(); stage.childCount() > 0;)
        stage.removeChild(stage.childAt(0));
    return cells;
}

void Poser::place(const std::string& className)
{
    Stage& stage = runtime().stage();
    // A bitmap leaves topClip_ as it was, so on a screen whose last class is a bitmap the clip
    // placed before it is posed.
    if (library().has(className) && library().isBitmap(className)) {
        stage.addNew<Bitmap>(library().image(className));
        return;
    }
    // A plain clip stands in for the parent, whose operations a timeline may call.
    Clip& clip = stage.addNew<Clip>().addChild(library().make(className));
    clip.show();
    topClip_ = &clip;
}

void Poser::pose(Clip& clip) const
{
    if (!posing_.startFrame.empty())
        clip.playFrom(frameNamed(clip, posing_.startFrame));
    // The holds follow the start frame, so a hold on "." has the last word. They run in the order
    // given, and each shows its clip before the next path is looked up.
    for (const std::string& hold : posing_.holds)
        applyHold(clip, hold);
    clip.show();
}

std::vector<Cell> Poser::filmStrip(const std::string& title)
{
    std::vector<Cell> cells;
    // Each moment is recorded before the stage runs on, so the first cell shows the pose itself.
    // With 10 played frames and every 4th shown, the cells are at 0, 4 and 8, labelled with the
    // title, "+4" and "+8".
    for (int played = 0; played < posing_.playedFrames; played += posing_.every) {
        cells.push_back(record(played == 0 ? title : "+" + std::to_string(played)));
        host_.runFrames(posing_.every);
    }
    return cells;
}

std::vector<Cell> Poser::everyFrame(const std::string& title)
{
    Clip& stepped = clipAt(*topClip_, posing_.steppedPath);
    std::vector<Cell> cells;
    // Frames count from 1 and are set directly, without running the stage: 10 frames with every
    // 4th shown give 1, 5 and 9. Only the stepped clip is moved; the others keep their pose.
    for (int frame = 1; frame <= stepped.frameCount(); frame += posing_.every) {
        stepped.holdAt(frame);
        stepped.show();
        cells.push_back(record(frame == 1 ? title : std::to_string(frame)));
    }
    return cells;
}

Cell Poser::record(std::string label) const
{
    Cell cell{std::move(label)};
    runtime().stage().record(cell.content, Stage::size);
    return cell;
}

} // namespace lunvasso
