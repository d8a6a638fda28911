/*
 * Asks for the address and stores the body of a completed answer. A failed request empties
 * movie_url, so an address from an earlier answer does not survive it.
 */
#include "ads/requests/MyMovie.h"

#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Http.h"
#include "shell/MyUtil.h"

namespace lunvasso {

void MyMovie::_get_movie_url(const std::string& host, int appNumber)
{
    const std::string page =
        "/api_v1/get_movie_urlstall.php?" + ram() + queryPart("app_id", appNumber);
    loader_ = machine().http.get(MyUtil::makerAddress(host, page), [this](const HttpReply& reply) {
        movie_url = reply.outcome == HttpReply::Outcome::Complete ? reply.body : std::string();
    });
}

} // namespace lunvasso
