#pragma once

#include "runtime/machine/WebView.h"

namespace lunvasso {

class Container;
struct HttpReply;

/// A web view that fetches its page and reports on it, but paints a plain panel in its place. A
/// redirect is a change of location, and so is a tap on the panel, which follows the page's first
/// link.
class PlainWebView : public WebView {
public:
    PlainWebView();
    ~PlainWebView() override;

    void setAttached(bool attached) override;
    void setViewport(const Rect& viewport) override;
    bool load(const std::string& address) override;
    void stop() override { request_.end(); }

    std::string title() const override { return title_; }
    std::string location() const override { return location_; }

private:
    void updatePanel();
    void receive(const HttpReply& reply);
    void followLink();
    bool mayGoTo(const std::string& address);

    bool attached_ = false;
    Rect viewport_;
    std::string location_;
    std::string title_;
    std::string link_;
    std::shared_ptr<Container> panel_;
    Subscription request_;
    Subscription taps_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(); ///< Watched while listeners run.
};

} // namespace lunvasso
