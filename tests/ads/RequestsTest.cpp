/*
 * Starts the game against a loopback HTTP server and checks the list, keys, install and movie
 * requests: what is sent, when it is resent and how answers are read. Replies come over real
 * sockets, while resends and timeouts follow the host's time, which passTime moves. So a test
 * first waits for the replies and only then moves the time on. WatchedHttp keeps the counts that
 * both steps rely on.
 */
#include "ads/AdManager.h"
#include "ads/VideoRewardsPlus.h"
#include "ads/requests/AD_NG.h"
#include "ads/requests/MyDB.h"
#include "ads/requests/MyMovie.h"
#include "ads/requests/Query.h"
#include "host/net/CurlHttp.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr auto listPage = "/api_v1/ad_ng_list.php";
constexpr auto keysPage = "/api_v1/get_reword.php";
constexpr auto installPage = "/install/lunvasso_install.php";

/// Real HTTP that also tells what was asked, and how much was answered.
struct WatchedHttp : CurlHttp {
    Subscription get(const std::string& address,
                     std::function<void(const HttpReply&)> handler) override
    {
        asked.push_back(address);
        return CurlHttp::get(address, [this, handler](const HttpReply& reply) {
            ++replies;
            handler(reply);
        });
    }

    std::vector<std::string> asked;
    std::size_t replies = 0;
};

struct RequestsTest : GameTest {
    RequestsTest() { options.settings["domain"] = server.host(); }

    void launch()
    {
        // A new WatchedHttp for each launch starts the counts at zero, so timesAsked tells of the
        // latest run alone.
        substitutes.http = http = std::make_shared<WatchedHttp>();
        restart();
        skipScenes();
    }
    void awaitAllReplies()
    {
        ASSERT_TRUE(waitUntil([this] { return http->replies == http->asked.size(); }));
    }
    void launchAndAwait()
    {
        launch();
        awaitAllReplies();
    }
    auto timesAsked(std::string_view page) const
    {
        return std::ranges::count_if(http->asked, [&](const std::string& address) {
            return address.find(page) != std::string::npos;
        });
    }
    /// How often each of the two resending requests has been sent after so much more time.
    std::pair<long, long> askedAfter(double milliseconds)
    {
        host().passTime(milliseconds);
        return {timesAsked(listPage), timesAsked(keysPage)};
    }
    static std::pair<long, long> both(long times) { return {times, times}; }
    bool isRegistered() { return MyDB::isRegistered(*game().so); }

    LoopbackServer server;
    std::shared_ptr<WatchedHttp> http;
};

TEST_F(RequestsTest, ThreeRequestsGoOutAtTheStartAndTheInstallOnlyUntilItCompletes)
{
    for (const auto* page : {listPage, keysPage, installPage})
        server.serve(page, {});
    options.device = DeviceKind::Ios;
    launch();
    EXPECT_FALSE(isRegistered());
    awaitAllReplies();
    EXPECT_THAT(server.requests(),
                testing::UnorderedElementsAre(
                    MatchesRegex(R"(/api_v1/ad_ng_list\.php\?xram=[0-9]{1,4})"),
                    MatchesRegex(R"(/api_v1/get_reword\.php\?app_id=118&xram=[0-9]{1,4})"),
                    MatchesRegex(R"(/install/lunvasso_install\.php\?ram=[0-9]{1,5}&os=1)")));
    // An empty answer settles both requests: a minute, or four beats of 15 seconds, brings no
    // resend.
    EXPECT_EQ(askedAfter(60'000), both(1));

    launch();
    // The registration outlasts the restart, so this run sends no install request.
    EXPECT_TRUE(isRegistered());
    EXPECT_EQ(timesAsked(installPage), 0);
}

TEST_F(RequestsTest, AFailureIsResentOnA15SecondBeatButTheInstallWaitsForTheNextStart)
{
    for (const auto* page : {listPage, keysPage, installPage})
        server.serve(page, {.status = 500});
    // The temporary server is gone at the end of this statement, so connections to its address are
    // refused. The loop thus covers an error status and a failed connection alike.
    const std::string refusingHost = LoopbackServer().host();

    for (const std::string& domain : {server.host(), refusingHost}) {
        options.settings["domain"] = domain;
        launchAndAwait();
        host().takeConsoleLines();
        // 14,999 ms bring nothing, and one more completes the 15 seconds. The next 15,000 bring
        // the third sending, while the install stays at one.
        EXPECT_EQ(askedAfter(14'999), both(1));
        EXPECT_EQ(askedAfter(1), both(2));
        awaitAllReplies();
        EXPECT_EQ(askedAfter(15'000), both(3));
        EXPECT_EQ(timesAsked(installPage), 1);
        EXPECT_THAT(http->asked, testing::Contains(testing::EndsWith("&os=2")));
        EXPECT_FALSE(isRegistered());
        EXPECT_THAT(host().takeConsoleLines(), IsEmpty());
    }
}

TEST_F(RequestsTest, AHangingServerTimesOutAfter10SecondsAndLaterResendsKeepTheBeat)
{
    for (const auto* page : {listPage, keysPage, installPage})
        server.serve(page, {.never = true});
    launch();
    // Replies would not catch up with a server that stays silent, so this waits for the three
    // requests to arrive instead.
    ASSERT_TRUE(waitUntil([this] { return server.requests().size() == 3; }));
    // The first request times out at 10,000 ms and is resent 15,000 later, at 25,000. That one
    // times out at 35,000, but the third goes out at 40,000: 15 seconds after the second was sent,
    // not after it timed out.
    EXPECT_EQ(askedAfter(9'999), both(1));
    EXPECT_EQ(askedAfter(1), both(1));
    EXPECT_EQ(askedAfter(14'999), both(1));
    EXPECT_EQ(askedAfter(1), both(2));
    EXPECT_EQ(askedAfter(10'000), both(2));
    EXPECT_EQ(askedAfter(5'000), both(3));
    EXPECT_FALSE(isRegistered());
}

TEST_F(RequestsTest, RubbishCountsAsAListAndARegistrationButNotAsKeys)
{
    for (const auto* page : {listPage, keysPage, installPage})
        server.serve(page, {std::string("<html>\xff\0%", 9)});
    launchAndAwait();
    EXPECT_TRUE(isRegistered());

    server.serve(keysPage, {"maio_key_and=k&maio_per_and=40"});
    // The list was settled by the rubbish and stays at one; the keys are asked for again, and the
    // good answer then ends their resending.
    EXPECT_EQ(askedAfter(15'000), std::pair(1L, 2L));
    awaitAllReplies();
    EXPECT_TRUE(game().videoRewards->isCreated());
    EXPECT_EQ(askedAfter(15'000), std::pair(1L, 2L));
}

TEST_F(RequestsTest, TheListIsTrimmedAndSplitAtCrLfOnly)
{
    // The answer is trimmed as a whole, not line by line: the closing CR LF adds no empty entry,
    // yet " b" keeps its space and the blank line in the middle stays. A blank answer gives an
    // empty list, and a lone LF does not split.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {" \r\n ", {}},
        {"a\nb\n", {"a\nb"}},
        {"a\r\n\r\n b", {"a", "", " b"}},
    };
    for (const auto& [answer, list] : cases) {
        server.serve(listPage, {answer});
        launchAndAwait();
        EXPECT_EQ(game().adManager->adNG->get_ng_list(), list);
    }
}

TEST_F(RequestsTest, OnlyThisPlatformsKeysSetANetworkUp)
{
    // "%330" is the escape %33, the digit 3, followed by a 0, so the share is 30; 40.5 is cut to
    // 40. -1 means that no second network was set up, as when the key is empty or the share is
    // absent.
    const std::string all = "maio_key_ios=k&maio_per_ios=%330&maio_key_and=k&maio_per_and=40.5\r\n";
    const std::tuple<DeviceKind, std::string, int> cases[] = {
        {DeviceKind::Ios, all, 30},
        {DeviceKind::Android, all, 40},
        {DeviceKind::Windows, all, -1},
        {DeviceKind::Android, "maio_key_and=&maio_per_and=40", -1},
        {DeviceKind::Android, "maio_key_and=k", -1},
    };
    for (const auto& [device, answer, share] : cases) {
        options.device = device;
        server.serve(keysPage, {answer});
        launchAndAwait();
        EXPECT_EQ(game().videoRewards->secondNetworkShare(), share) << answer;
        // An answer that sets nothing up still counts as keys and is not asked for again.
        EXPECT_EQ(askedAfter(15'000).second, 1);
    }
}

TEST_F(RequestsTest, TheMovieAddressIsTheAnswersText)
{
    server.serve("/api_v1/get_movie_urlstall.php", {"http://movie.invalid/1"});
    launchAndAwait();
    game().myMovie->_get_movie_url(server.host(), 118);
    awaitAllReplies();
    // The start's requests were all answered before, so the last one the server saw is the
    // movie's.
    EXPECT_THAT(server.requests().back(), MatchesRegex(R"(.*\?ram=[0-9]+&app_id=118)"));
    EXPECT_EQ(game().myMovie->movie_url, "http://movie.invalid/1");
}

TEST(UrlVariablesTest, BrokenEscapesStayAsTheyAre)
{
    // "+" becomes a space and %41 an A, while the short %4, the %zz and the lone % stay. The
    // second "=" belongs to the value.
    EXPECT_THAT(*decodeUrlVariables("a+b=%4&c=%zz%41=%"),
                ElementsAre(testing::Pair("a b", "%4"), testing::Pair("c", "%zzA=%")));
}

} // namespace
} // namespace lunvasso
