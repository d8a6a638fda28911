#include "host/storage/JsonStores.h"

#include "host/storage/Json.h"
#include "runtime/machine/FileSystem.h"

namespace lunvasso {
namespace {

/// A larger file reads as empty, and none is written either.
constexpr std::size_t maxStoreSize = std::size_t{1} << 20;

class JsonStore : public LocalStore {
public:
    /// What is no plain file holds nothing, and the first flush replaces it.
    JsonStore(FileSystem& files, std::string file) : files_(files), file_(std::move(file))
    {
        if (!files_.exists(file_))
            return;
        std::string text;
        try {
            text = files_.read(file_);
        } catch (const FileError& error) {
            if (error.kind == FileError::Kind::NotAFile)
                return;
            throw;
        }
        if (text.size() > maxStoreSize)
            return;
        if (auto stored = decodeExactJson(text)) {
            data = std::move(*stored);
            storedSize_ = text.size();
        }
    }

    bool flush() override
    {
        const auto text = encodeExactJson(data);
        if (!text || text->size() > maxStoreSize)
            return false;
        try {
            replaceFile(files_, file_, *text);
            storedSize_ = text->size();
            files_.sync(file_);
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    void clear() override
    {
        data.clear();
        try {
            removeReplacedFile(files_, file_);
            storedSize_ = 0;
        } catch (const FileError&) {
            // The file is still there, as storedSize() goes on saying.
        }
    }

    std::size_t storedSize() const override { return storedSize_; }

private:
    FileSystem& files_;
    std::string file_;
    std::size_t storedSize_ = 0;
};

} // namespace

LocalStore& JsonStores::open(const std::string& name)
{
    auto& store = stores_[name];
    if (!store)
        store = std::make_unique<JsonStore>(files_, "local/" + name + ".json");
    return *store;
}

} // namespace lunvasso
