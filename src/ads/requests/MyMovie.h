#pragma once

#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

/// Asks the maker for the address of a movie to share. The game shares none, so it never asks.
class MyMovie {
public:
    void _get_movie_url(const std::string& host, int appNumber);

    std::string movie_url; ///< Empty until an answer has come.

private:
    Subscription loader_;
};

} // namespace lunvasso
