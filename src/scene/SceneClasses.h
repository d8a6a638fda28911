#pragma once

namespace lunvasso {

class Library;

/// Binds the game scene and the C++ classes that its layout places.
void bindSceneClasses(Library& library);

} // namespace lunvasso
