#pragma once

namespace lunvasso {

class Library;

/// Puts the code of the story and the battle behind their classes in the art library.
void bindEndingClasses(Library& library);

} // namespace lunvasso
