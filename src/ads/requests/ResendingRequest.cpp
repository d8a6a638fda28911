/*
 * Repeats an attempt until the reader accepts an answer. Each attempt ends in _complete() or
 * _abortLoading(), and resendDue_ tells the running beat whether there is a failure to repeat.
 */
#include "ads/requests/ResendingRequest.h"

#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Http.h"
#include "shell/MyUtil.h"

namespace lunvasso {

ResendingRequest::ResendingRequest(std::string address, Reader reader)
    : url(std::move(address)), reader_(std::move(reader))
{
    check_start();
}

void ResendingRequest::check_start()
{
    // Cleared so that a beat falling within this attempt does not replace it.
    resendDue_ = false;
    loader_ = machine().http.get(url + xram(), [this](const HttpReply& reply) {
        if (reply.outcome == HttpReply::Outcome::Complete)
            _complete(reply.body);
        else
            _error();
    });
    timeout_timer = runtime().timers.after(timeoutMs, [this] { _abortLoading(); });
}

void ResendingRequest::_complete(const std::string& answer)
{
    if (!reader_(MyUtil::trim(answer)))
        return _abortLoading();
    timeout_timer.end();
    send_timer.end();
}

void ResendingRequest::_abortLoading()
{
    loader_.end();
    timeout_timer.end();
    resendDue_ = true;
    // A running beat is not restarted: after a failure at 0 s, the attempt sent at 15 s times out
    // at 25 s and is repeated at 30 s, not 40 s.
    if (!send_timer.isActive())
        send_timer = runtime().timers.every(resendMs, [this] { _check_start_loop(); });
}

void ResendingRequest::_check_start_loop()
{
    if (resendDue_)
        check_start();
}

} // namespace lunvasso
