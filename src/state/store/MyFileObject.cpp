#include "state/store/MyFileObject.h"

#include "runtime/Runtime.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Console.h"
#include "runtime/machine/FileSystem.h"
#include "runtime/machine/LocalStores.h"
#include "state/store/Amf3.h"
#include "state/store/CopyCheck.h"
#include "state/store/StoreRegistry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <utility>

namespace lunvasso {

namespace {

constexpr const char* COUNTER_KEY = "savelastIterator";
constexpr const char* VERSION_KEY = "used_mfo_version_no_logx";
constexpr const char* CONVERTED_KEY = "oldSharedObjectDataConvertedFlg";

constexpr const char* MASTER = "_master";
constexpr const char* PRIMARY = "_prim";
constexpr const char* SECONDARY = "_seco";
constexpr const char* ERROR_LOG = "_errorlog";
/// Where copies are kept aside: the first is the name that earlier versions used.
constexpr std::array KEPT_SLOTS{"_kept", "_kept2", "_kept3"};
/// The whole of a master file and of an error log: 1, as a big-endian integer.
constexpr std::string_view ONE{"\0\0\0\1", 4};

constexpr int FIRST_COUNTER = 1;
/// A copy that is more saves behind than this is brought up to date at the open.
constexpr int LAG_MAX = 5;
/// Counting starts over at an open beyond this, a year and more of play before an int ends.
constexpr int COUNTER_MAX = 1'000'000'000;
/// How often the secondary follows the primary, so that losing the primary costs no more.
constexpr double REFRESH_SPAN_MS = 60'000;
/// How often the secondary stands in for a primary that cannot be written.
constexpr double STAND_IN_SPAN_MS = 1'000;

// The stores hear a lifecycle event around the application's own listeners.
constexpr int BEFORE_ALL = 999'999;
constexpr int AFTER_ALL = -999'999;
constexpr int BEFORE_THE_ROOT = 99;

Value::Object emptyStore()
{
    return {{COUNTER_KEY, FIRST_COUNTER}};
}

MyFileObject::ErrorType errorOf(const StoredCopy& copy)
{
    switch (copy.state) {
    case StoredCopy::State::Missing:
        return MyFileObject::ERROR_TYPE_NOTFOUND;
    case StoredCopy::State::Unreadable:
        return MyFileObject::ERROR_TYPE_READ_IO;
    case StoredCopy::State::Malformed:
        return copy.endedEarly ? MyFileObject::ERROR_TYPE_READ_EOF
                               : MyFileObject::ERROR_TYPE_READ_DEF;
    case StoredCopy::State::Damaged:
        return MyFileObject::ERROR_TYPE_READ_DEF;
    case StoredCopy::State::Sound:
        break;
    }
    return MyFileObject::ERROR_TYPE_NONE;
}

/// Which of the two copies could be read; neither, when the draft or a kept copy was taken.
MyFileObject::FileStatus statusOf(const StoredCopy& primary, const StoredCopy& secondary)
{
    if (primary.hasContent())
        return secondary.hasContent() ? MyFileObject::READ_SUCCESS : MyFileObject::READ_PRIM_ONLY;
    return secondary.hasContent() ? MyFileObject::READ_SECO_ONLY : MyFileObject::READ_OLD_RESERVE;
}

void writeInData(const Value::Object& source, Value::Object& target);

/// A value as it passes from one copy to another: what is undefined becomes null.
Value carried(const Value& value)
{
    if (value.isUndefined())
        return Value::Null{};
    const auto* array = value.get<Value::Array>();
    if (!array)
        return value;
    Value::Array copy;
    for (const Value& element : array->dense)
        copy.dense.push_back(carried(element));
    writeInData(array->named, copy.named);
    return copy;
}

void writeInData(const Value::Object& source, Value::Object& target)
{
    for (const auto& [key, value] : source)
        target[key] = carried(value);
}

void logValue(const std::string& path, const Value& value)
{
    const std::string prefix = path + '.';
    std::ostringstream line;
    line.precision(std::numeric_limits<double>::digits10);
    line << path << ':' << std::boolalpha;
    std::visit(
        [&]<class T>(const T& content) {
            if constexpr (std::is_same_v<T, Value::Array>) {
                for (std::size_t index = 0; index < content.dense.size(); ++index)
                    logValue(prefix + std::to_string(index), content.dense[index]);
                logValue(path, content.named);
            } else if constexpr (std::is_same_v<T, Value::Object>) {
                for (const auto& [key, member] : content)
                    logValue(prefix + key, member);
            } else {
                if constexpr (requires { line << content; }) {
                    line << ' ' << content;
                } else if constexpr (requires { content.begin(); }) {
                    for (const auto element : content)
                        line << ' ' << element;
                }
                machine().console.log(line.str());
            }
        },
        value.content());
}

} // namespace

MyFileObject& MyFileObject::getLocal(const std::string& name, const StoreUse& use)
{
    return StoreRegistry::current().open(name, use);
}

void MyFileObject::close(const std::string& name)
{
    StoreRegistry::current().close(name);
}

std::uint64_t MyFileObject::spaceAvailable()
{
    return StoreRegistry::current().freeSpace_;
}

MyFileObject::MyFileObject(PrivateLockClass /*lock*/, StoreRegistry& registry, std::string name,
                           const StoreUse& use)
    : registry_(registry), files_(machine().files), name_(std::move(name)), use_(use),
      primaryFile_(name_ + PRIMARY)
{
}

std::unique_ptr<MyFileObject> MyFileObject::make(StoreRegistry& registry, const std::string& name,
                                                 const StoreUse& use)
{
    auto store = std::make_unique<MyFileObject>(PrivateLockClass{}, registry, name, use);
    store->open();
    return store;
}

// Opening.

void MyFileObject::open()
{
    const Found found = readCopies();
    bool hasMaster = true; // One that cannot even be looked at may well be there.
    attempt([&] { hasMaster = files_.exists(name_ + MASTER); });
    // Without a master, a copy with counted saves still tells of a store: one lost file must not
    // begin a new store over it.
    const auto isCounted = [](const StoredCopy& copy) { return copy.holds && copy.counter > 0; };
    const bool counted = isCounted(found.primary) || isCounted(found.draft) ||
                         isCounted(found.secondary) || std::ranges::any_of(kept_, isCounted);
    bool writable = true;
    if (hasMaster || counted)
        openExisting(found, hasMaster);
    else
        writable = openNew(found);
    if (!DENY_FLG) {
        carryOverPlainStore();
        mergeReserve();
    }
    secondaryWrittenMs_ = machine().clock.elapsedMs();
    followLifecycle();
    if (DENY_FLG)
        registry_.reportUnreadable(*this);
    else if (!writable)
        registry_.reportUnwritable(*this);
}

/// The primary, its draft and the secondary; the kept copies go to their slots.
MyFileObject::Found MyFileObject::readCopies()
{
    kept_.clear();
    for (const char* slot : KEPT_SLOTS)
        kept_.push_back(readFileCopy(StoredCopy::Where::Kept, name_ + slot));
    return {readFileCopy(StoredCopy::Where::Primary, primaryFile_),
            readFileCopy(StoredCopy::Where::Draft, draftOf(primaryFile_)), readSecondaryCopy()};
}

StoredCopy MyFileObject::readFileCopy(StoredCopy::Where where, const std::string& file)
{
    StoredCopy copy{.where = where, .file = file};
    try {
        copy.bytes = files_.exists(file) ? files_.read(file) : "";
    } catch (const FileError& error) {
        // Not a plain file holds nothing that could be kept, and the next write replaces it.
        if (error.kind != FileError::Kind::NotAFile)
            copy.state = StoredCopy::State::Unreadable;
        return copy;
    }
    if (copy.bytes.empty())
        return copy;
    const auto [encoded, verdict] = copyCheck::unsealed(copy.bytes);
    copy.state = StoredCopy::State::Malformed;
    try {
        const Value value = amf3::decode(encoded);
        if (const auto* object = value.get<Value::Object>()) {
            Value::Object content = *object;
            copyCheck::mend(content);
            copy.take(std::move(content), verdict, use_);
        }
    } catch (const amf3::Error& failure) {
        copy.endedEarly = failure.kind == amf3::Error::Kind::EndedEarly;
    }
    return copy;
}

StoredCopy MyFileObject::readSecondaryCopy()
{
    StoredCopy copy{.where = StoredCopy::Where::Secondary};
    const LocalStore* secondary = nullptr;
    if (!attempt([&] { secondary = &machine().localStores.open(name_ + SECONDARY); })) {
        copy.state = StoredCopy::State::Unreadable;
        return copy;
    }
    Value::Object content = secondary->storedSize() > 0 ? secondary->data : Value::Object();
    const copyCheck::Verdict verdict = copyCheck::unstamp(content);
    if (!content.empty()) {
        copyCheck::mend(content);
        copy.take(std::move(content), verdict, use_);
    }
    return copy;
}

void MyFileObject::openExisting(const Found& found, bool hasMaster)
{
    const StoredCopy& primary = found.primary;
    const StoredCopy& secondary = found.secondary;
    errors_.primary = errorOf(primary);
    errors_.secondary = errorOf(secondary);
    std::vector<const StoredCopy*> all{&primary, &found.draft, &secondary};
    for (const StoredCopy& kept : kept_)
        all.push_back(&kept);
    const StoredCopy* best = *std::ranges::max_element(
        all, {}, [](const StoredCopy* copy) { return copy->winningRank(); });
    if (!best->hasContent()) {
        FILE_STATUS = READ_FAILURE;
        writeWhole(name_ + ERROR_LOG, ONE);
        deny();
        return;
    }

    data = best->content;
    loaded_iterator = best->counter;
    FILE_STATUS = statusOf(primary, secondary);
    removeFile(name_ + ERROR_LOG);
    // What cannot be read now may be the player's best, when it can be read again.
    healthOf(Copy::Secondary).blocked = secondary.state == StoredCopy::State::Unreadable;
    setAside(found);
    if (!hasMaster)
        writeMaster();
    // Not while a copy cannot be written over, which would outrank both copies once it can be read.
    if (loaded_iterator > COUNTER_MAX && !healthOf(Copy::Primary).blocked &&
        !healthOf(Copy::Secondary).blocked)
        startCountingOver();
    else
        repair(found, *best);
}

/// Keeps what the first saves would write over, and may hold more than the copy taken.
void MyFileObject::setAside(const Found& found)
{
    const auto isHarmed = [](const StoredCopy& copy) {
        return copy.state == StoredCopy::State::Malformed ||
               copy.state == StoredCopy::State::Damaged;
    };
    if (found.primary.state == StoredCopy::State::Unreadable)
        healthOf(Copy::Primary).blocked = !keepFile(found.primary.file);
    if (isHarmed(found.primary))
        keepBytes(found.primary);
    // Otherwise the draft is a save older, and a cut one is what a kill left behind.
    if (!found.primary.sound() && isHarmed(found.draft))
        keepBytes(found.draft);
    if (found.secondary.state == StoredCopy::State::Damaged) {
        StoredCopy secondary = found.secondary;
        secondary.bytes =
            copyCheck::sealed(amf3::encode(secondary.content), copyCheck::Verdict::Damaged);
        keepBytes(secondary);
    }
}

/// Rewrites the primary and the secondary where they lag behind the copy taken, or hold less.
void MyFileObject::repair(const Found& found, const StoredCopy& best)
{
    for (const auto& [copy, target] :
         {std::pair{&found.primary, Copy::Primary}, std::pair{&found.secondary, Copy::Secondary}}) {
        const bool upToDate =
            copy->sound() && copy->holds == best.holds && best.counter - copy->counter <= LAG_MAX;
        if (copy != &best && !upToDate)
            write(target);
    }
}

/// Both copies begin again from the first counter, and the draft, which would outrank them, goes.
/// Kept copies rank below them whatever their counters.
void MyFileObject::startCountingOver()
{
    data[COUNTER_KEY] = FIRST_COUNTER;
    loaded_iterator = FIRST_COUNTER;
    attempt([&] { files_.remove(draftOf(primaryFile_)); });
    write(Copy::Primary);
    write(Copy::Secondary);
}

/// A store with no counted copy: new, or carried over from an older version. False if nothing
/// could be written.
bool MyFileObject::openNew(const Found& found)
{
    const Content old = findOldCopy(found);
    // What cannot be read may be some earlier store's, which creation would write over.
    if (found.primary.state == StoredCopy::State::Unreadable)
        keepFile(primaryFile_);
    const bool created = create();
    if (!old)
        return created;
    writeInData(*old, data);
    const bool written = write(Copy::Primary);
    FILE_STATUS = READ_OLD_RESERVE;
    return write(Copy::Secondary) || written || created;
}

/// Versions before the master file left copies without a counter. The secondary counts only where
/// its plain file is still there to date it.
MyFileObject::Content MyFileObject::findOldCopy(const Found& found)
{
    const StoredCopy& primary = found.primary;
    const StoredCopy& secondary = found.secondary;
    bool secondaryDated = false;
    attempt([&] { secondaryDated = files_.exists(name_ + SECONDARY); });
    const auto isOld = [](const StoredCopy& copy) { return copy.sound() && copy.counter == 0; };
    const bool primaryOld = isOld(primary);
    const bool secondaryOld = secondaryDated && isOld(secondary);
    if (primaryOld && secondaryOld) {
        std::optional<double> primaryMs, secondaryMs;
        attempt([&] {
            primaryMs = files_.modifiedMs(primaryFile_);
            secondaryMs = files_.modifiedMs(name_ + SECONDARY);
        });
        return primaryMs > secondaryMs ? primary.content : secondary.content;
    }
    if (primaryOld)
        return primary.content;
    if (secondaryOld)
        return secondary.content;
    return {};
}

/// The first save of a new store. False if it could not be written.
bool MyFileObject::create()
{
    data = emptyStore();
    // The first flush must beat the empty secondary, which would win a tie.
    loaded_iterator = FIRST_COUNTER;
    FILE_STATUS = READ_INITIALIZE;
    errors_ = {};
    health_ = {};

    const std::string bytes = copyCheck::sealed(amf3::encode(data));
    const bool primaryWritten = writeSwapped(primaryFile_, bytes);
    size_ = primaryWritten ? bytes.size() : 0;
    if (primaryWritten)
        syncFile(primaryFile_);
    attempt([&] { files_.remove(draftOf(primaryFile_)); });
    bool secondaryWritten = false;
    if (LocalStore* secondary = openLocalStore(name_ + SECONDARY)) {
        secondary->clear();
        secondary->data = data;
        copyCheck::stamp(secondary->data);
        secondaryWritten = secondary->flush();
    }
    // Last, because with it there a start expects a copy. One that cannot be written yet follows
    // the next save that can.
    masterOwed_ = true;
    writeMaster();
    measureFreeSpace();

    healthOf(Copy::Primary).failing = !primaryWritten;
    healthOf(Copy::Secondary).failing = !secondaryWritten;
    if (!primaryWritten)
        errors_.primary = ERROR_TYPE_WRITE_Error;
    if (!primaryWritten && !secondaryWritten)
        return false;
    removeFile(name_ + ERROR_LOG);
    return true;
}

/// For a store that could not be read, at the player's word: what was there is kept aside if it
/// can be, and the store begins anew. It saves nothing more in this run.
void MyFileObject::startAfresh()
{
    for (const std::string& file : {primaryFile_, draftOf(primaryFile_)}) {
        bool present = false;
        attempt([&] { present = files_.exists(file); });
        // Nothing is created over what could not be kept: the next start will ask again.
        if (present && !keepFile(file))
            return;
    }
    create();
}

void MyFileObject::deny()
{
    data = emptyStore();
    DENY_FLG = true;
    registry_.ERROR_FLG = true;
}

void MyFileObject::carryOverPlainStore()
{
    const LocalStore* plain = openLocalStore(name_);
    if (!plain || valueOf(data, CONVERTED_KEY).toInt() != 0 ||
        valueOf(plain->data, "install").toInt() != 1)
        return;
    writeInData(plain->data, data);
    data[CONVERTED_KEY] = 1;
    flush();
    FILE_STATUS = READ_OLD_RESERVE;
}

void MyFileObject::mergeReserve()
{
    const std::array files{name_ + "_reserve1", name_ + "_reserve2"};
    Content latest;
    std::optional<double> latestMs;
    for (const std::string& file : files) {
        StoredCopy reserve = readFileCopy(StoredCopy::Where::Kept, file);
        std::optional<double> modifiedMs;
        attempt([&] { modifiedMs = files_.modifiedMs(file); });
        if (reserve.hasContent() && (!latest || modifiedMs > latestMs)) {
            latest = std::move(reserve.content);
            latestMs = modifiedMs;
        }
    }
    if (latest) {
        writeInData(*latest, data);
        FILE_STATUS = READ_OLD_RESERVE;
        flush();
    }
    // Only now, so that a kill cannot come between the deleting and the saving.
    for (const std::string& file : files)
        removeFile(file);
}

// Keeping aside.

void MyFileObject::keepAside()
{
    if (warnIfClosed() || DENY_FLG)
        return;
    StoredCopy copy{.where = StoredCopy::Where::Kept,
                    .bytes = copyCheck::sealed(amf3::encode(data))};
    copy.take(data, copyCheck::Verdict::Sound, use_);
    if (copy.holds)
        keepBytes(copy);
}

/// Into a free slot, or in place of a kept copy worth less, the least first; if a slot cannot be
/// written, the next one. Nothing is kept twice.
bool MyFileObject::keep(const StoredCopy& copy,
                        const std::function<bool(const std::string& slot)>& put)
{
    if (!copy.bytes.empty() && std::ranges::any_of(kept_, [&](const StoredCopy& slot) {
            return slot.bytes == copy.bytes;
        }))
        return true;
    for (StoredCopy* slot : slotsFor(copy)) {
        const std::string file = slot->file;
        if (!put(file))
            continue;
        *slot = copy;
        slot->where = StoredCopy::Where::Kept;
        slot->file = file;
        machine().console.log("A copy of the store " + name_ + " is kept as " + file);
        return true;
    }
    return false;
}

bool MyFileObject::keepBytes(const StoredCopy& copy)
{
    return keep(copy, [&](const std::string& slot) { return writeWhole(slot, copy.bytes); });
}

/// For a file that cannot be read, so that its bytes cannot be copied.
bool MyFileObject::keepFile(const std::string& file)
{
    const StoredCopy unread{
        .where = StoredCopy::Where::Kept, .file = file, .state = StoredCopy::State::Unreadable};
    return keep(unread, [&](const std::string& slot) {
        return attempt([&] { files_.rename(file, slot); });
    });
}

/// A kept copy that cannot be read is never given up: it may be the best of all.
std::vector<StoredCopy*> MyFileObject::slotsFor(const StoredCopy& copy)
{
    std::vector<StoredCopy*> free;
    std::vector<StoredCopy*> worthLess;
    for (StoredCopy& slot : kept_) {
        if (slot.state == StoredCopy::State::Missing)
            free.push_back(&slot);
        else if (slot.state != StoredCopy::State::Unreadable &&
                 slot.keepingRank() < copy.keepingRank())
            worthLess.push_back(&slot);
    }
    std::ranges::sort(worthLess, {}, [](const StoredCopy* slot) { return slot->keepingRank(); });
    free.insert(free.end(), worthLess.begin(), worthLess.end());
    return free;
}

// The lifecycle.

void MyFileObject::followLifecycle()
{
    Runtime& application = runtime();
    lifecycle_.push_back(application.deactivate.subscribe(
        [this] { activationFlg = Activation::Deactivating; }, BEFORE_ALL));
    lifecycle_.push_back(application.deactivate.subscribe(
        [this] {
            activationFlg = Activation::Deactivated;
            syncPrimary();
        },
        AFTER_ALL));
    lifecycle_.push_back(application.activate.subscribe(
        [this] { activationFlg = Activation::Active; }, BEFORE_THE_ROOT));
    lifecycle_.push_back(application.exiting.subscribe([this] { prepareForExit(); }, BEFORE_ALL));
}

/// The secondary takes all that the store holds now, saved or not, and the primary waits for the
/// disk.
void MyFileObject::prepareForExit()
{
    exitFlg = true;
    if (!CLOSED_FLG && !DENY_FLG) {
        raiseCounter();
        if (!write(Copy::Secondary))
            write(Copy::Primary);
    }
    syncPrimary();
}

void MyFileObject::shut()
{
    syncPrimary();
    lifecycle_.clear();
    data.clear();
    CLOSED_FLG = true;
}

bool MyFileObject::warnIfClosed() const
{
    if (CLOSED_FLG)
        machine().console.log("The store " + name_ + " is closed");
    return CLOSED_FLG;
}

// Saving.

bool MyFileObject::flush()
{
    if (warnIfClosed() || DENY_FLG)
        return false;
    raiseCounter();
    const std::optional<Copy> target = targetOfState();
    if (!target)
        return false;

    bool written = write(*target);
    if (*target == Copy::Secondary && !written)
        written = write(Copy::Primary);
    // The secondary follows now and then, and stands in while the primary fails.
    if (*target == Copy::Primary && secondaryDue())
        written = write(Copy::Secondary) || written;
    if (!written && healthOf(Copy::Primary).failing && healthOf(Copy::Secondary).failing)
        registry_.reportUnwritable(*this);
    return written;
}

void MyFileObject::raiseCounter()
{
    if (loaded_iterator < std::numeric_limits<int>::max())
        ++loaded_iterator;
    data[COUNTER_KEY] = loaded_iterator;
}

std::optional<MyFileObject::Copy> MyFileObject::targetOfState() const
{
    if (activationFlg == Activation::Active)
        return Copy::Primary;
    if (activationFlg == Activation::Deactivating || exitFlg)
        return Copy::Secondary;
    return {};
}

/// Once a minute, so that a lost primary costs little; while the primary fails, every second.
bool MyFileObject::secondaryDue() const
{
    const double span = healthOf(Copy::Primary).failing ? STAND_IN_SPAN_MS : REFRESH_SPAN_MS;
    return machine().clock.elapsedMs() - secondaryWrittenMs_ >= span;
}

bool MyFileObject::write(Copy copy)
{
    Health& health = healthOf(copy);
    const bool written =
        !health.blocked && (copy == Copy::Primary ? writePrimary() : writeSecondary());
    health.failing = !written;
    if (copy == Copy::Secondary)
        secondaryWrittenMs_ = machine().clock.elapsedMs();
    if (written && masterOwed_)
        writeMaster();
    return written;
}

bool MyFileObject::writePrimary()
{
    measureFreeSpace();
    data[VERSION_KEY] = std::string(version());
    const bool written = writeSwapped(primaryFile_, copyCheck::sealed(amf3::encode(data)));
    measureFreeSpace();
    errors_.primary = written ? ERROR_TYPE_NONE : ERROR_TYPE_WRITE_Error;
    if (!written)
        return false;
    // Waiting for the disk takes longer than a frame has, so a running game leaves it for later.
    primaryUnsynced_ = true;
    if (exitFlg || activationFlg == Activation::Deactivated)
        syncPrimary();
    return true;
}

bool MyFileObject::writeSecondary()
{
    if (LocalStore* secondary = openLocalStore(name_ + SECONDARY)) {
        secondary->data.clear();
        writeInData(data, secondary->data);
        copyCheck::stamp(secondary->data);
        if (secondary->flush()) {
            errors_.secondary = ERROR_TYPE_NONE;
            return true;
        }
    }
    errors_.secondary = ERROR_TYPE_WRITE_Error;
    return false;
}

void MyFileObject::writeMaster()
{
    masterOwed_ = !writeWhole(name_ + MASTER, ONE);
    errors_.master = masterOwed_ ? ERROR_TYPE_WRITE_Error : ERROR_TYPE_NONE;
    if (!masterOwed_)
        syncFile(name_ + MASTER);
}

/// What the client asks to be forgotten is not kept aside: it would come back at the next start.
void MyFileObject::clear()
{
    if (warnIfClosed())
        return;
    for (const char* suffix : {MASTER, PRIMARY, ERROR_LOG})
        removeFile(name_ + suffix);
    forgetKeptCopies();
    create();
}

void MyFileObject::forgetKeptCopies()
{
    for (StoredCopy& slot : kept_) {
        if (attempt([&] { files_.remove(slot.file); }))
            slot = {.where = StoredCopy::Where::Kept, .file = slot.file};
    }
}

// For finding faults.

void MyFileObject::test_PrimaryDelete()
{
    if (!warnIfClosed())
        removeFile(primaryFile_);
}

void MyFileObject::test_SecondaryDelete()
{
    if (warnIfClosed())
        return;
    if (LocalStore* secondary = openLocalStore(name_ + SECONDARY))
        secondary->clear();
}

void MyFileObject::viewAlertMessage()
{
    if (!warnIfClosed())
        registry_.reportUnreadable(*this);
}

void MyFileObject::writeHaveAllElements() const
{
    logValue(name_, data);
}

// The storage.

template <class Operation>
bool MyFileObject::attempt(Operation operation)
{
    try {
        operation();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

LocalStore* MyFileObject::openLocalStore(const std::string& name)
{
    LocalStore* store = nullptr;
    attempt([&] { store = &machine().localStores.open(name); });
    return store;
}

/// What the file held before stays beside it as its draft.
bool MyFileObject::writeSwapped(const std::string& file, std::string_view bytes)
{
    return attempt([&] { replaceFile(files_, file, bytes); });
}

/// As writeSwapped, but what the file held before is not kept as its draft.
bool MyFileObject::writeWhole(const std::string& file, std::string_view bytes)
{
    return attempt([&] {
        files_.write(draftOf(file), bytes);
        files_.rename(draftOf(file), file);
    });
}

void MyFileObject::removeFile(const std::string& file)
{
    attempt([&] { removeReplacedFile(files_, file); });
}

void MyFileObject::syncFile(const std::string& file)
{
    attempt([&] { files_.sync(file); });
}

void MyFileObject::syncPrimary()
{
    if (std::exchange(primaryUnsynced_, false))
        syncFile(primaryFile_);
}

void MyFileObject::measureFreeSpace()
{
    attempt([&] { registry_.freeSpace_ = files_.freeSpace(); });
}

} // namespace lunvasso
