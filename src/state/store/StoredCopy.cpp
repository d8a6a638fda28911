/*
 * Works out what one copy of a store is worth: take() derives its state, counter and progress from
 * the content, and the ranks in the header compare copies by them.
 */
#include "state/store/StoredCopy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lunvasso {

namespace {

constexpr std::array OWN_KEYS{
    std::string_view("savelastIterator"), std::string_view("used_mfo_version_no_logx"),
    std::string_view("oldSharedObjectDataConvertedFlg"), copyCheck::CHECK_KEY};

// With a mark, that key alone decides. Without one, a copy whose only key is "savelastIterator"
// holds nothing.
bool holdsSomething(const Value::Object& content, const StoreUse& use)
{
    if (!use.mark.empty())
        return truthOf(valueOf(content, use.mark));
    return std::ranges::any_of(content, [](const auto& entry) { return !isOwnKey(entry.first); });
}

double progressIn(const Value::Object& content, const StoreUse& use)
{
    if (use.progress.empty())
        return 0;
    const auto* number = valueOf(content, use.progress).get<double>();
    // A NaN would have no place in the order of keepingRank, so what is not finite counts as 0.
    return number && std::isfinite(*number) ? *number : 0;
}

} // namespace

bool isOwnKey(std::string_view key)
{
    return std::ranges::find(OWN_KEYS, key) != OWN_KEYS.end();
}

void StoredCopy::take(Value::Object object, copyCheck::Verdict verdict, const StoreUse& use)
{
    // The content must be in place first, as the fields below are read from it.
    content = std::move(object);
    state = verdict == copyCheck::Verdict::Damaged ? State::Damaged : State::Sound;
    counter = std::max(valueOf(content, "savelastIterator").toInt(), 0);
    holds = holdsSomething(content, use);
    progress = progressIn(content, use);
}

// Decides last in winningRank: between otherwise equal copies, Secondary beats Primary and Primary
// beats Draft.
int StoredCopy::priority() const
{
    switch (where) {
    case Where::Secondary:
        return 3;
    case Where::Primary:
        return 2;
    case Where::Draft:
        return 1;
    case Where::Kept:
        break;
    }
    return 0;
}

} // namespace lunvasso
