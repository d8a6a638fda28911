#pragma once

#include "runtime/Value.h"
#include "state/store/CopyCheck.h"

#include <optional>
#include <string>
#include <tuple>

namespace lunvasso {

/// What a client keeps in a store: what makes one copy worth more than another, and how the alert
/// names it to the player.
struct StoreUse {
    enum class Subject { Game, Settings };

    /// A key that is true in a copy that holds something of the client's. Without one, any key
    /// but the store's own will do.
    std::string_view mark;
    /// A number that only grows as the client goes on, such as the pandas collected; 0 without.
    std::string_view progress;
    Subject subject = Subject::Game;
};

/// One copy of a store as an open found it: a file or the local store.
struct StoredCopy {
    enum class Where { Primary, Draft, Secondary, Kept };
    enum class State {
        Missing,    ///< Not there, empty, or not a plain file.
        Unreadable, ///< There, but it could not be read: refused, or the disk failed.
        Malformed,  ///< Read, but it is no object.
        Damaged,    ///< An object that was changed after it was written.
        Sound       ///< An object as it was written, or one from before the checks.
    };

    Where where;
    std::string file;  ///< Its file; none for the local store.
    std::string bytes; ///< As read from its file.
    State state = State::Missing;
    bool endedEarly = false; ///< Malformed because the bytes ran out.
    Value::Object content;
    int counter = 0;
    bool holds = false; ///< Whether it holds something of the client's.
    double progress = 0;

    bool hasContent() const { return state == State::Damaged || state == State::Sound; }
    bool sound() const { return state == State::Sound; }

    /// Sets the state, and what follows from the content for that use.
    void take(Value::Object object, copyCheck::Verdict verdict, const StoreUse& use);

    /// The order in which copies win at an open, best last.
    auto winningRank() const
    {
        return std::tuple(hasContent(), holds, sound(), where != Where::Kept, counter, priority());
    }
    /// The order in which kept copies give way to others: what cannot be read first, then what
    /// holds nothing, what is damaged, less progress, a lower counter.
    auto keepingRank() const { return std::tuple(hasContent(), holds, sound(), progress, counter); }

private:
    int priority() const;
};

/// The store's own keys, which a client never reads.
bool isOwnKey(std::string_view key);

} // namespace lunvasso
