#pragma once

namespace lunvasso {

class Library;

/// Binds the C++ classes behind the field's layouts.
void bindFieldClasses(Library& library);

} // namespace lunvasso
