/*
 * Checks what the game asks of the device, from opening addresses and the clipboard to vibration
 * and native calls, and the encoding helpers beside it. The device tests act through a service and
 * then read, through the local implementation behind it, what would have reached the system. The
 * crypto tests need no world and run as plain tests.
 */
#include "platform/app_info.h"
#include "platform/encoding/crypto.h"
#include "platform/local/local_native_bridge.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, OpensOnlyWebStoreAndMailAddresses) {
    for (const char* address : {"HTTPS://example.org/a b", "file:///etc/passwd", "market://details?id=x", "--help",
                                "/usr/bin/env", " http://example.org", "", "mailto:cook@example.org"}) {
        Service<AddressOpener>().Open(address);
    }
    // The scheme is matched without regard to case and the space is escaped. The others, among
    // them one with a leading blank, are dropped without an exception, which would have ended the
    // loop.
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(),
                ElementsAre("HTTPS://example.org/a%20b", "market://details?id=x", "mailto:cook@example.org"));
}

TEST_F(DeviceTest, AnIsolatedClipboardStaysInsideItsRun) {
    Service<SystemClipboard>().SetText("profile code");
    EXPECT_EQ(Service<SystemClipboard>().Text(), "profile code");
    Restart();
    EXPECT_EQ(Service<SystemClipboard>().Text(), "");
}

TEST_F(DeviceTest, TheVersionClassAnswersTheApplicationsCode) {
    Service<AppInfo>().versionCode = 42;
    // The code is looked up at the time of the call, so a value set after the start is the one
    // answered.
    EXPECT_EQ(Service<NativeBridge>().CallStatic("raz.adaruza.RidevodEravid", "GetVersionCode"), NativeValue(42));
}

TEST_F(DeviceTest, RecordsKeepOnlyTheLatest) {
    Service<Haptics>().Play(HapticType::Failure);
    // As many plays as the record holds push the Failure out. The None that follows must leave no
    // entry, or the last check would find it.
    for (std::size_t i = 0; i < Recent<HapticType>::kCapacity; ++i) Service<Haptics>().Play(HapticType::Success);
    Service<Haptics>().Play(HapticType::None);
    EXPECT_THAT(Local<LocalHaptics>().Played(), testing::Each(HapticType::Success));
}

TEST_F(DeviceTest, NativeCallsAnswerLaterByNodeName) {
    auto& bridge = Local<LocalNativeBridge>();
    bridge.Define("kitchen.Oven", "Bake", [&](const NativeArguments& arguments) {
        for (const std::string& node : std::get<std::vector<std::string>>(arguments.at(0))) {
            bridge.SendMessage(node, "OnBaked", "for " + node);
        }
        return true;
    });
    std::vector<std::string> heard;
    // Both nodes listen for the same message, so hearing it once proves that it went to the node
    // named and not to whoever listens.
    for (const char* name : {"Bystander", "Baker"}) {
        Node::Create(name).Add<NativeReceiver>().On("OnBaked").Add(*this,
                                                                   [&](std::string text) { heard.push_back(text); });
    }

    EXPECT_EQ(bridge.CallStatic("kitchen.Oven", "Bake", {std::vector<std::string>{"Baker", "Ghost"}}),
              NativeValue(true));
    // CallStatic returns the handler's answer at once, but messages sent meanwhile wait for a
    // frame.
    EXPECT_TRUE(heard.empty());
    RunFrames();

    EXPECT_THAT(heard, ElementsAre("for Baker"));
    // A message to a node that does not exist ends as a log line, while a call to an undefined
    // method throws.
    EXPECT_TRUE(Logged("No node named Ghost"));
    EXPECT_THROW(bridge.CallStatic("kitchen.Oven", "Fry"), ServiceError);
}

TEST(CryptoTest, MatchesPublishedVectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToBase64("UserData"), "VXNlckRhdGE=");
    // These two bytes need the characters + and /, which sets the standard alphabet apart from the
    // one for URLs.
    EXPECT_EQ(Crypto::ToBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(Crypto::FromBase64("VXNlckRhdGE="), "UserData");
    // Empty input is valid and decodes to an empty string; nullopt is kept for text that is not
    // Base64.
    EXPECT_EQ(Crypto::FromBase64(""), "");
    EXPECT_EQ(Crypto::FromBase64("VXN!"), std::nullopt);
    EXPECT_EQ(Crypto::Unseal("too short", ""), std::nullopt);
}

TEST(CryptoTest, PasswordHashesAreSalted) {
    const std::string hash = Crypto::HashPassword("sprinkles");
    // Two hashes of one password differ, so a password can be checked with PasswordMatches but not
    // by comparing hashes.
    EXPECT_NE(hash, Crypto::HashPassword("sprinkles"));
    EXPECT_TRUE(Crypto::PasswordMatches(hash, "sprinkles"));
    EXPECT_FALSE(Crypto::PasswordMatches(hash, "Sprinkles"));
}

}  // namespace
}  // namespace pelora
