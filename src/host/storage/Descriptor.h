#pragma once

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace lunvasso {

/// An open file of the operating system. No program that we start inherits it.
class Descriptor {
public:
    /// On failure it is not open, and errno says why.
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, newFileMode))
    {
    }
    ~Descriptor()
    {
        if (isOpen())
            close();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    /// Some file systems report a failed write only here.
    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    static constexpr mode_t newFileMode = 0666;

    int number_;
};

} // namespace lunvasso
