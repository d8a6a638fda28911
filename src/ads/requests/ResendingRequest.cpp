#include "ads/requests/ResendingRequest.h"

#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Http.h"
#include "shell/MyUtil.h"

namespace lunvasso {

ResendingRequest::ResendingRequest(std::string address, Reader reader)
    : address_(std::move(address)), reader_(std::move(reader))
{
    check_start();
}

void ResendingRequest::check_start()
{
    resendDue_ = false;
    loader_ = machine().http.get(address_ + xram(), [this](const HttpReply& reply) {
        endAttempt(reply.outcome == HttpReply::Outcome::Complete &&
                   reader_(MyUtil::trim(reply.body)));
    });
    timeout_timer = runtime().timers.after(timeoutMs, [this] { endAttempt(false); });
}

void ResendingRequest::endAttempt(bool answered)
{
    loader_.end();
    timeout_timer.end();
    resendDue_ = !answered;
    if (answered) {
        send_timer.end();
    } else if (!send_timer.isActive()) {
        send_timer = runtime().timers.every(resendMs, [this] {
            if (resendDue_)
                check_start();
        });
    }
}

} // namespace lunvasso
