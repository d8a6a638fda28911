#pragma once

namespace lunvasso {

class Library;

/// Binds the C++ classes that the layouts of the ad surfaces place.
void bindAdClasses(Library& library);

} // namespace lunvasso
