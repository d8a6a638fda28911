/*
 * Sends requests through CurlHttp to a server on the same machine and checks how each one ends.
 * Handlers run inside deliverReplies(), so a test decides when a reply may arrive: fetch() calls
 * it until one does, while other tests call it by hand to check the timing. Replies collect in one
 * list, which fetch() clears first.
 */
#include "host/net/CurlHttp.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using Outcome = HttpReply::Outcome;

struct HttpTest : testing::Test {
    // Ending the returned subscription withdraws the request, so the caller keeps it for as long
    // as it wants the reply.
    Subscription start(const std::string& address)
    {
        return http.get(address, [this](const HttpReply& reply) { replies.push_back(reply); });
    }

    HttpReply fetch(const std::string& address)
    {
        replies.clear();
        const Subscription request = start(address);
        EXPECT_TRUE(eventually([&] {
            http.deliverReplies();
            return !replies.empty();
        }));
        // A request is over once its reply has been handed out.
        EXPECT_FALSE(request.isActive());
        return replies.at(0);
    }

    LoopbackServer server;
    CurlHttp http;
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, FollowsARedirectToTheWholeBody)
{
    // Exactly the largest size allowed, so the limit itself still passes, and made of zero bytes,
    // so a body treated as a C string would come back empty.
    const std::string body(CurlHttp::maxReplySize, '\0');
    server.serve("/old", {.body = "moved", .status = 302, .location = "/new?a=%20"});
    server.serve("/new", {body});

    const HttpReply reply = fetch(server.address("/old?os=2"));
    EXPECT_EQ(reply.outcome, Outcome::Complete);
    // Compared inside EXPECT_TRUE so that a failure does not print the whole body.
    EXPECT_TRUE(reply.body == body);
    EXPECT_EQ(reply.address, server.address("/new?a=%20"));
    EXPECT_THAT(server.requests(), testing::ElementsAre("/old?os=2", "/new?a=%20"));
}

TEST_F(HttpTest, WhatIsNoGoodAnswerIsAnError)
{
    // A failed status, a redirect without a target, a body one byte too long, a page that
    // redirects to itself and an unknown host are I/O errors. A redirect to a scheme other than
    // the web's is a security error. The body is withheld in all cases.
    const std::pair<LoopbackServer::Answer, Outcome> cases[] = {
        {{.body = "gone", .status = 404}, Outcome::IoError},
        {{.body = "oops", .status = 500}, Outcome::IoError},
        {{.body = "to nowhere", .status = 302}, Outcome::IoError},
        {{.body = std::string(CurlHttp::maxReplySize + 1, 'x')}, Outcome::IoError},
        {{.status = 302, .location = "/page"}, Outcome::IoError},
        {{.status = 302, .location = "http://elsewhere.invalid/"}, Outcome::IoError},
        {{.status = 302, .location = "file:///etc/passwd"}, Outcome::SecurityError},
        {{.status = 302, .location = "ftp://" + server.host() + '/'}, Outcome::SecurityError}};
    for (const auto& [answer, outcome] : cases) {
        SCOPED_TRACE(std::to_string(answer.status) + ' ' + answer.location);
        server.serve("/page", answer);
        const HttpReply reply = fetch(server.address("/page"));
        EXPECT_EQ(reply.outcome, outcome);
        EXPECT_TRUE(reply.body.empty());
    }

    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closedPort = LoopbackServer().address("/");
    EXPECT_EQ(fetch(closedPort).outcome, Outcome::IoError);
}

TEST_F(HttpTest, ARefusedAddressFailsWithTheNextDelivery)
{
    // Names under .invalid are reserved and never resolve. The second is recognised despite its
    // capitals, user, port and final dot. The others lack a web scheme or contain a line break.
    const std::pair<std::string, Outcome> cases[] = {
        {"http://lunvasso.invalid/a.php?b=1", Outcome::IoError},
        {"HTTPS://user@Lunvasso.INVALID.:8443", Outcome::IoError},
        {"file:///etc/passwd", Outcome::SecurityError},
        {server.host() + "/no-scheme", Outcome::SecurityError},
        {server.address("/a\r\nHeader: b"), Outcome::SecurityError},
        {"", Outcome::SecurityError}};
    for (const auto& [address, outcome] : cases) {
        replies.clear();
        const Subscription request = start(address);
        // The handler must not run inside get(). One delivery then has to be enough, with no
        // polling.
        EXPECT_TRUE(replies.empty());
        http.deliverReplies();
        ASSERT_EQ(replies.size(), 1U) << address;
        EXPECT_EQ(replies[0].outcome, outcome) << address;
    }
}

TEST_F(HttpTest, ASilentServerHoldsUpNothingAndAnAbandonedRequestIsNotHeardOf)
{
    server.serve("/silent", {.never = true});
    server.serve("/quick", {"here"});
    const Subscription waitingAtTheEnd = start(server.address("/silent"));
    Subscription abandoned = start(server.address("/silent"));
    // Both requests have to be under way at the server before one is given up, or the test would
    // not cover ending a running request.
    ASSERT_TRUE(eventually([&] { return server.requests().size() == 2; }));
    abandoned.end();
    start("http://lunvasso.invalid/").end();

    EXPECT_EQ(fetch(server.address("/quick")).body, "here");
    EXPECT_EQ(replies.size(), 1U);
    EXPECT_TRUE(waitingAtTheEnd.isActive());
}

TEST_F(HttpTest, AHandlerMayEndAndStartRequests)
{
    const std::string address = "http://lunvasso.invalid/";
    Subscription second;
    // While it runs, this handler ends a request due in the same delivery and replaces its own
    // subscription. The request it starts has to wait for the next delivery, so the list is still
    // empty after the first.
    Subscription first = http.get(address + "first", [&](const HttpReply&) {
        second.end();
        first = start(address + "again");
    });
    second = start(address + "second");

    http.deliverReplies();
    EXPECT_TRUE(replies.empty());
    http.deliverReplies();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].address, address + "again");
}

} // namespace
} // namespace lunvasso
