/*
 * Sends the install request and marks the settings only when an answer completes, so after a
 * failure isRegistered() still answers false and a later start can try again.
 */
#include "ads/requests/MyDB.h"

#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Http.h"
#include "shell/MyUtil.h"
#include "state/store/MyFileObject.h"

namespace lunvasso {
namespace {

constexpr auto installKey = "install";

} // namespace

bool MyDB::isRegistered(const MyFileObject& settings)
{
    return valueOf(settings.data, installKey).toInt() != 0;
}

void MyDB::_install(const std::string& host, const std::string& appKey, MyFileObject& settings,
                    int os)
{
    const std::string page = "/install/" + appKey + "_install.php?" + ram() + queryPart("os", os);
    // The handler keeps a reference to the settings, so they must outlive this request.
    myLoader =
        machine().http.get(MyUtil::makerAddress(host, page), [&settings](const HttpReply& reply) {
            if (reply.outcome != HttpReply::Outcome::Complete)
                return;
            settings.data[installKey] = 1;
            settings.flush();
        });
}

} // namespace lunvasso
