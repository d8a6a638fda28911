#pragma once

#include "runtime/Geometry.h"
#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

/// A web page in a rectangle above the application. Destroying it disposes of the page; a listener
/// may do that. Reports arrive between frames, never inside a call.
class WebView {
public:
    struct Navigation {
        std::string address;
        bool cancelled = false;
    };

    virtual ~WebView() = default;

    /// It is seen only while attached to the stage.
    virtual void setAttached(bool attached) = 0;
    /// In stage units.
    virtual void setViewport(const Rect& viewport) = 0;
    /// False, and no report, for an address that cannot be loaded at all.
    virtual bool load(const std::string& address) = 0;
    virtual void stop() = 0;

    virtual std::string title() const = 0;
    virtual std::string location() const = 0;

    Signal<> completed;
    Signal<> failed;
    /// The page wants to go elsewhere; a listener may cancel that.
    Signal<Navigation&> locationChanging;
};

} // namespace lunvasso
