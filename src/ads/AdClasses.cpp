#include "ads/AdClasses.h"

#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

namespace lunvasso {
namespace {

/// Shows whoever edits a house ad's layout how far its background must reach. It is never seen,
/// and leaves as soon as it is on the stage.
class BackgroundGuide : public Clip {
public:
    BackgroundGuide() : Clip("BackgroundGuide")
    {
        defineOperation("leave", [this] { removeFromParent(); });
    }
};

} // namespace

void bindAdClasses(Library& library)
{
    library.bind<BackgroundGuide>("BackgroundGuide");
}

} // namespace lunvasso
