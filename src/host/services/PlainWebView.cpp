/*
 * Fetches a page over HTTP, picks out its title and first link by text search, and shows a blank
 * panel where the page would be. load() starts a request whose reply reaches receive(); a tap on
 * the panel goes through followLink() back to load(). Redirects and taps first ask the listeners
 * of locationChanging, who may cancel the move or destroy the view.
 */
#include "host/services/PlainWebView.h"

#include "host/net/WebAddress.h"
#include "runtime/Runtime.h"
#include "runtime/display/Artwork.h"
#include "runtime/display/Stage.h"
#include "runtime/machine/Device.h"
#include "runtime/machine/Http.h"

#include <cctype>

namespace lunvasso {
namespace {

constexpr ShapeStyle panelStyle{.fill = 0xFFFFFF, .outline = 0xD8D2C4, .outlineWidth = 2};

/// What stands between the first `opening` and the next `closing`, both in lower case.
std::string between(const std::string& page, std::string_view opening, std::string_view closing)
{
    // The search runs on a lower-case copy, but the result is cut from the original. Lowering byte
    // by byte keeps the positions equal, so "<TITLE>Hi</TITLE>" gives "Hi".
    std::string lower = page;
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char byte) { return std::tolower(byte); });
    const auto found = lower.find(opening);
    if (found == std::string::npos)
        return {};
    const auto begin = found + opening.size();
    const auto end = lower.find(closing, begin);
    return end == std::string::npos ? std::string() : page.substr(begin, end - begin);
}

} // namespace

PlainWebView::PlainWebView()
    : panel_(std::make_shared<Container>()),
      taps_(panel_->on(PointerEvent::click, [this](const PointerEvent&) { followLink(); }))
{
    panel_->setName("web_view");
}

PlainWebView::~PlainWebView()
{
    // The stage was given the shared panel as well, so it has to be taken off here.
    panel_->removeFromParent();
}

void PlainWebView::setAttached(bool attached)
{
    attached_ = attached;
    updatePanel();
}

void PlainWebView::setViewport(const Rect& viewport)
{
    viewport_ = viewport;
    updatePanel();
}

bool PlainWebView::load(const std::string& address)
{
    if (!isWebAddress(address))
        return false;
    location_ = address;
    // Replacing the subscription drops an earlier request, whose reply then no longer arrives.
    request_ = machine().http.get(address, [this](const HttpReply& reply) { receive(reply); });
    return true;
}

void PlainWebView::updatePanel()
{
    const Rect screen = Stage::visibleArea(machine().device.info().screen);
    if (!attached_ || viewport_.intersected(screen).isEmpty())
        return panel_->removeFromParent();
    // The old artwork goes first, so the panel holds a single shape of the current size.
    if (panel_->childCount() > 0)
        panel_->removeChild(panel_->childAt(0));
    panel_->addNew<Artwork>(std::make_shared<Shape>(viewport_, panelStyle));
    if (!panel_->parent())
        runtime().stage().addChild(panel_);
}

void PlainWebView::receive(const HttpReply& reply)
{
    if (reply.outcome != HttpReply::Outcome::Complete)
        return failed.send();
    // After a refusal no member may be touched, because the view may be gone.
    if (reply.address != location_ && !mayGoTo(reply.address))
        return;
    location_ = reply.address;
    title_ = between(reply.body, "<title>", "</title>");
    link_ = between(reply.body, "<a href=\"", "\"");
    completed.send();
}

void PlainWebView::followLink()
{
    // Copied because listeners may change link_ or destroy the view. A relative link such as
    // "/next" has no scheme, so load() refuses it.
    if (const std::string link = link_; !link.empty() && mayGoTo(link))
        load(link);
}

/// False too when a listener has destroyed the view.
bool PlainWebView::mayGoTo(const std::string& address)
{
    const std::weak_ptr<bool> alive = alive_;
    Navigation navigation{address};
    locationChanging.send(navigation);
    return !navigation.cancelled && !alive.expired();
}

} // namespace lunvasso
