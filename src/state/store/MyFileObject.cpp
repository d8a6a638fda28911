#include "state/store/MyFileObject.h"

#include "runtime/Runtime.h"
#include "runtime/machine/Console.h"
#include "runtime/machine/FileSystem.h"
#include "runtime/machine/LocalStores.h"
#include "state/store/Amf3.h"
#include "state/store/StoreRegistry.h"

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
constexpr const char* KEPT = "_kept";
/// The whole of a master file and of an error log: 1, as a big-endian integer.
constexpr std::string_view ONE{"\0\0\0\1", 4};

constexpr int FIRST_COUNTER = 1;
/// A copy that is more saves behind than this is brought up to date at the open.
constexpr int LAG_MAX = 5;
/// Counting starts over at an open beyond this, a year and more of play before an int ends.
constexpr int COUNTER_MAX = 1'000'000'000;

// The stores hear a lifecycle event around the application's own listeners.
constexpr int BEFORE_ALL = 999'999;
constexpr int AFTER_ALL = -999'999;
constexpr int BEFORE_THE_ROOT = 99;

Value::Object emptyStore()
{
    return {{COUNTER_KEY, FIRST_COUNTER}};
}

int counterOf(const Value::Object& copy)
{
    return std::max(valueOf(copy, COUNTER_KEY).toInt(), 0);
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

MyFileObject& MyFileObject::getLocal(const std::string& name)
{
    return StoreRegistry::current().open(name);
}

void MyFileObject::close(const std::string& name)
{
    StoreRegistry::current().close(name);
}

std::uint64_t MyFileObject::spaceAvailable()
{
    return StoreRegistry::current().freeSpace_;
}

MyFileObject::MyFileObject(PrivateLockClass /*lock*/, StoreRegistry& registry, std::string name)
    : registry_(registry), files_(machine().files), name_(std::move(name)),
      primaryFile_(name_ + PRIMARY)
{
}

std::unique_ptr<MyFileObject> MyFileObject::make(StoreRegistry& registry, const std::string& name)
{
    auto store = std::make_unique<MyFileObject>(PrivateLockClass{}, registry, name);
    if (!registry.LESS_MEMORY_FLG)
        store->open();
    return store;
}

// Opening.

void MyFileObject::open()
{
    if (files_.exists(name_ + MASTER))
        openExisting();
    else
        openNew();
    if (!DENY_FLG && !registry_.LESS_MEMORY_FLG) {
        carryOverPlainStore();
        mergeReserve();
    }
    followLifecycle();
    if (registry_.ERROR_FLG || registry_.LESS_MEMORY_FLG)
        registry_.showAlert();
}

void MyFileObject::openExisting()
{
    const Content primary = readFile(primaryFile_, errors_.primary);
    const Content secondary = readSecondary();
    if (!primary && !secondary) {
        FILE_STATUS = READ_FAILURE;
        writeFile(name_ + ERROR_LOG, ONE);
        deny();
        return;
    }

    const bool primaryWins = !secondary || (primary && counterOf(*primary) > counterOf(*secondary));
    const Content& loser = primaryWins ? secondary : primary;
    data = primaryWins ? *primary : *secondary;
    loaded_iterator = counterOf(data);
    FILE_STATUS = loser ? READ_SUCCESS : primaryWins ? READ_PRIM_ONLY : READ_SECO_ONLY;
    removeFile(name_ + ERROR_LOG);
    // A copy that unusable storage kept from us may well be the newer one.
    if (registry_.LESS_MEMORY_FLG)
        return;
    if (errors_.primary == ERROR_TYPE_READ_IO)
        setPrimaryAside();

    const bool startsOver = loaded_iterator > COUNTER_MAX;
    const bool loserIsStale = !loser || loaded_iterator - counterOf(*loser) > LAG_MAX;
    if (startsOver)
        data[COUNTER_KEY] = FIRST_COUNTER;
    const bool repaired =
        (startsOver || loserIsStale) && write(primaryWins ? Copy::Secondary : Copy::Primary);
    if (startsOver && repaired && write(primaryWins ? Copy::Primary : Copy::Secondary))
        loaded_iterator = FIRST_COUNTER;
}

void MyFileObject::openNew()
{
    const Content old = findOldCopy();
    const bool created = create();
    if (old && !registry_.LESS_MEMORY_FLG) {
        writeInData(*old, data);
        writePrimary();
        writeSecondary();
        FILE_STATUS = READ_OLD_RESERVE;
    } else if (!created) {
        deny();
    }
}

/// Versions before the master file left copies without a counter.
MyFileObject::Content MyFileObject::findOldCopy()
{
    ErrorType ignored = ERROR_TYPE_NONE;
    Content primary = readFile(primaryFile_, ignored);
    Content secondary = files_.exists(name_ + SECONDARY) ? readSecondary() : Content();
    for (Content* copy : {&primary, &secondary}) {
        if (*copy && counterOf(**copy) != 0)
            copy->reset();
    }
    if (primary && secondary)
        return files_.modifiedMs(primaryFile_) > files_.modifiedMs(name_ + SECONDARY) ? primary
                                                                                      : secondary;
    return primary ? primary : secondary;
}

/// For a copy that is about to be written over, and may be the best that the player has.
void MyFileObject::setPrimaryAside()
{
    if (attempt([&] { files_.rename(primaryFile_, name_ + KEPT); }))
        machine().console.log("The save " + primaryFile_ + " is kept as " + name_ + KEPT);
}

bool MyFileObject::create()
{
    ErrorType error = ERROR_TYPE_NONE;
    const Content previous = readFile(primaryFile_, error);
    if (previous ? counterOf(*previous) > FIRST_COUNTER : error == ERROR_TYPE_READ_IO)
        setPrimaryAside();

    data = emptyStore();
    // The first flush must beat the empty secondary, which would win a tie.
    loaded_iterator = FIRST_COUNTER;
    FILE_STATUS = READ_INITIALIZE;
    errors_ = {};

    const std::string bytes = amf3::encode(data);
    const bool primaryWritten = writeFile(primaryFile_, bytes);
    size_ = primaryWritten ? bytes.size() : 0;
    syncFile(primaryFile_);
    if (LocalStore* secondary = openLocalStore(name_ + SECONDARY)) {
        secondary->clear();
        secondary->data = data;
        secondary->flush();
    }
    // Last, because with it there a start expects a copy.
    const bool masterWritten = writeFile(name_ + MASTER, ONE);
    syncFile(name_ + MASTER);
    measureFreeSpace();

    if (!primaryWritten)
        errors_.primary = ERROR_TYPE_WRITE_Error;
    if (!masterWritten)
        errors_.master = ERROR_TYPE_WRITE_Error;
    if (!primaryWritten || !masterWritten || registry_.LESS_MEMORY_FLG)
        return false;
    removeFile(name_ + ERROR_LOG);
    return true;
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
        ErrorType ignored = ERROR_TYPE_NONE;
        Content reserve = readFile(file, ignored);
        if (reserve && (!latest || files_.modifiedMs(file) > latestMs)) {
            latest = std::move(reserve);
            latestMs = files_.modifiedMs(file);
        }
    }
    if (registry_.LESS_MEMORY_FLG)
        return;
    if (latest) {
        writeInData(*latest, data);
        FILE_STATUS = READ_OLD_RESERVE;
        flush();
    }
    // Only now, so that a kill cannot come between the deleting and the saving.
    for (const std::string& file : files)
        removeFile(file);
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

void MyFileObject::prepareForExit()
{
    exitFlg = true;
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
    if (warnIfClosed() || registry_.ALERT_FLG || registry_.LESS_MEMORY_FLG || DENY_FLG)
        return false;
    if (loaded_iterator < std::numeric_limits<int>::max())
        ++loaded_iterator;
    data[COUNTER_KEY] = loaded_iterator;
    if (IGNORE_FLG != Copy::None)
        return write(IGNORE_FLG);

    const Copy target = targetOfState();
    if (target != Copy::None)
        LAST_WRITE_NO = target;
    if (write(target))
        return true;
    IGNORE_FLG = LAST_WRITE_NO;
    return false;
}

MyFileObject::Copy MyFileObject::targetOfState() const
{
    if (activationFlg == Activation::Active)
        return Copy::Primary;
    return activationFlg == Activation::Deactivating || exitFlg ? Copy::Secondary : Copy::None;
}

bool MyFileObject::write(Copy copy)
{
    if (copy == Copy::None)
        return false;
    return copy == Copy::Primary ? writePrimary() : writeSecondary();
}

bool MyFileObject::writePrimary()
{
    measureFreeSpace();
    data[VERSION_KEY] = std::string(version());
    const bool written = writeFile(primaryFile_, amf3::encode(data));
    measureFreeSpace();
    if (!written) {
        errors_.primary = ERROR_TYPE_WRITE_Error;
        return false;
    }
    // Waiting for the disk takes longer than a frame has, so a running game leaves it for later.
    primaryUnsynced_ = true;
    if (exitFlg || activationFlg == Activation::Deactivated)
        syncPrimary();
    return true;
}

bool MyFileObject::writeSecondary()
{
    LocalStore* secondary = openLocalStore(name_ + SECONDARY);
    if (secondary) {
        writeInData(data, secondary->data);
        if (secondary->flush())
            return true;
    }
    errors_.secondary = ERROR_TYPE_WRITE_Error;
    return false;
}

void MyFileObject::clear()
{
    if (warnIfClosed())
        return;
    for (const char* suffix : {MASTER, PRIMARY, ERROR_LOG})
        removeFile(name_ + suffix);
    create();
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
        registry_.showAlert();
}

void MyFileObject::writeHaveAllElements() const
{
    logValue(name_, data);
}

// The storage. No failure of it gets past these.

template <class Operation>
bool MyFileObject::attempt(Operation operation)
{
    try {
        operation();
        return true;
    } catch (const FileError& error) {
        if (error.kind == FileError::Kind::Close)
            registry_.LESS_MEMORY_FLG = true;
        return false;
    }
}

MyFileObject::Content MyFileObject::readFile(const std::string& file, ErrorType& error)
{
    std::string bytes;
    if (!attempt([&] { bytes = files_.exists(file) ? files_.read(file) : ""; })) {
        error = ERROR_TYPE_READ_IO;
        return {};
    }
    if (bytes.empty()) {
        error = ERROR_TYPE_NOTFOUND;
        return {};
    }
    try {
        const Value value = amf3::decode(bytes);
        if (const auto* object = value.get<Value::Object>())
            return *object;
        error = ERROR_TYPE_READ_DEF;
    } catch (const amf3::Error& failure) {
        error = failure.kind == amf3::Error::Kind::EndedEarly ? ERROR_TYPE_READ_EOF
                                                              : ERROR_TYPE_READ_DEF;
    }
    return {};
}

MyFileObject::Content MyFileObject::readSecondary()
{
    const LocalStore* secondary = openLocalStore(name_ + SECONDARY);
    if (secondary && secondary->storedSize() > 0)
        return secondary->data;
    errors_.secondary = secondary ? ERROR_TYPE_NOTFOUND : ERROR_TYPE_READ_IO;
    return {};
}

LocalStore* MyFileObject::openLocalStore(const std::string& name)
{
    LocalStore* store = nullptr;
    if (!attempt([&] { store = &machine().localStores.open(name); }))
        registry_.LESS_MEMORY_FLG = true;
    return store;
}

bool MyFileObject::writeFile(const std::string& file, std::string_view bytes)
{
    return attempt([&] { replaceFile(files_, file, bytes); });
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
