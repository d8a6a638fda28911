#pragma once

#include "shell/IFScene.h"
#include "support/GameTest.h"

namespace lunvasso {

/// The game with its scenes replaced by empty ones that only note what the shell asks of them.
class ProbedGameTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    class Probe : public Clip, public IFScene {
    public:
        explicit Probe(const ClipClass& clipClass) : class_(clipClass.name) { note("built"); }

        std::string_view className() const override { return class_; }
        void _start() override { note("start"); }
        void play_loop() override {}
        void _remove() override { note("remove"); }
        void _delete() override { note("delete"); }
        void _taiki() override { note("taiki"); }
        void _fukki() override { note("fukki"); }
        void _chudan() override { note("chudan"); }
        void _active() override { note("active"); }

        bool throws = false; ///< Every operation fails after it is noted.

    private:
        void note(const std::string& operation) const;

        std::string class_;
    };

    ProbedGameTest();
    void restart() override;

    /// Runs frames until a scene has started and the transition is gone, then forgets the notes.
    Probe& settle();
    /// What the scenes were asked since the last call, such as "TitleScene start".
    static Lines takeNotes();
    /// The analytics events since the last call, such as "inter_show fail".
    Lines takeEvents();
    /// Null when it is not among the root's children.
    Clip* loadingClip();

private:
    void bindProbes();
};

} // namespace lunvasso
