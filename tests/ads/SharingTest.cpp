/*
 * Drives the sharing and award classes against a scripted extension and checks what reaches it, or
 * which web page opens instead. The fixture keeps the extension that its services hand out, so a
 * test can set answers, read the recorded arguments and send statuses back. Where a test picks a
 * device, it restarts the runtime first and only then provides the extension.
 */
#include "ads/Award.h"
#include "ads/MyTweet.h"
#include "ads/TweetANE.h"
#include "host/services/StandInServices.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Title, message and link on a line each. The web page test expects the same text percent-encoded,
// where 熊 becomes %E7%86%8A and even the dots and the hyphen are escaped.
const std::string shareText = "Title\n熊\nアプリ→http://host.invalid/vx-key";

/// Answers the calls that it was given answers for, and fails the others.
struct ScriptedExtension : Extension {
    Value call(const std::string& function, const std::vector<Value>& arguments) override
    {
        // Recorded before the answer is looked up, so that a call that fails still leaves its
        // arguments. A second call of the same function replaces the first.
        calls[function] = arguments;
        if (!answers.contains(function))
            throw ExtensionError("no " + function);
        return answers.at(function);
    }

    Value::Object answers;
    std::map<std::string, std::vector<Value>> calls;
};

// Hands out the same extension whatever name is asked for; a null pointer stands for a device
// without one.
struct ServicesWith : StandInServices {
    explicit ServicesWith(std::shared_ptr<Extension> only) : extension(std::move(only)) {}
    std::shared_ptr<Extension> openExtension(const std::string&) override { return extension; }

    std::shared_ptr<Extension> extension;
};

struct SharingTest : RuntimeTest {
    void runOn(DeviceKind device)
    {
        options.device = device;
        restart();
    }
    void useExtension(Value::Object answers)
    {
        extension->answers = std::move(answers);
        runtime().provideServices(std::make_unique<ServicesWith>(extension));
    }
    static MyTweet service() { return {"host.invalid", "Title", "key"}; }

    std::shared_ptr<ScriptedExtension> extension = std::make_shared<ScriptedExtension>();
    // The sides differ, so that width and height passed in the wrong order would show.
    ImagePtr picture = std::make_shared<Image>(Size{3, 2}, DrawList());
};

TEST_F(SharingTest, WithoutTheExtensionOnlyIosAndWindowsOpenTheSharePage)
{
    const std::vector<std::string> page{
        "http://host.invalid/api_v1/tw_common.php?in_msg=Title%0A%E7%86%8A%0A%E3%82%A2%E3%83%97"
        "%E3%83%AA%E2%86%92http%3A%2F%2Fhost%2Einvalid%2Fvx%2Dkey"};
    const std::tuple<DeviceKind, std::vector<std::string>, const char*> cases[] = {
        {DeviceKind::Ios, page, ""},
        {DeviceKind::Windows, page, "windows dummy ad_id"},
        {DeviceKind::Android, {}, ""},
    };
    for (const auto& [device, opened, adId] : cases) {
        runOn(device);
        service()._send_for_image("熊", picture);
        EXPECT_EQ(host().takeOpenedAddresses(), opened);
        EXPECT_EQ(service().get_ad_id(), adId);
    }
}

TEST_F(SharingTest, ASupportedExtensionGetsTheTextAndAPngEvenIfItThenFails)
{
    runOn(DeviceKind::Ios);
    // There are no answers for the two tweet calls, so both throw after they are recorded.
    useExtension({{"isSupported", true}, {"isSupportedIDFA", true}, {"getUUID", "an id"}});
    service()._send_for_image("熊", picture);
    service()._send_for_movie("熊", "movie");
    // The failure neither leaves the service nor makes it fall back to the web page.
    EXPECT_THAT(host().takeOpenedAddresses(), IsEmpty());
    EXPECT_EQ(service().get_ad_id(), "an id");

    const auto& arguments = extension->calls.at("tweetWithTextImage");
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(arguments[0], Value(shareText));
    EXPECT_THAT(*arguments[1].get<std::string>(), StartsWith("\x89PNG"));
    EXPECT_THAT(extension->calls.at("tweetWithTextURL"),
                ElementsAre(Value(shareText + "\n\n"), Value("movie")));
    // The error's message comes back as the result.
    EXPECT_EQ(TweetANEiOS().tweet_text("x"), "no tweetWithText");
}

// The script would claim support, yet on Android not even that question may be asked.
TEST_F(SharingTest, TheIosExtensionIsNotAskedOnOtherDevices)
{
    runOn(DeviceKind::Android);
    useExtension({{"isSupported", true}, {"isSupportedIDFA", true}});
    service()._send_for_image("熊", picture);
    EXPECT_EQ(service().get_ad_id(), "");
    EXPECT_THAT(extension->calls, IsEmpty());
}

TEST_F(SharingTest, ThePublishersStatusCodesReachTheirListeners)
{
    useExtension({});
    Award award;
    EXPECT_EQ(award.getChannel(), "");
    std::string heard;
    award.setGetAwardFailListener([&](const std::string& level) { heard += "-" + level; });
    award.setgetAwardSuccessListener([&](const std::string& level) { heard += "+" + level; });
    for (const auto* code : {"succ", "other", "fail"})
        extension->status.send(code, "{}");
    // "succ" adds "+{}" and "fail" adds "-{}"; "other" reaches neither listener.
    EXPECT_EQ(heard, "+{}-{}");

    runtime().provideServices(std::make_unique<ServicesWith>(nullptr));
    EXPECT_EQ(Award().getChannel(), "");
}

TEST_F(SharingTest, TheAndroidExtensionGetsThePicturesSizeAndItsStatusEndsTheApplication)
{
    useExtension({{"tweet", "done"}});
    TweetANE android;
    EXPECT_EQ(android.tweet_img("text", picture), "done");
    EXPECT_THAT(extension->calls.at("tweet"),
                ElementsAre(Value("text"), testing::_, Value(3), Value(2), Value("png")));
    // The code doesn't matter here: whichever status arrives, the application exits.
    extension->status.send("any", "");
    EXPECT_TRUE(host().hasExited());
}

} // namespace
} // namespace lunvasso
