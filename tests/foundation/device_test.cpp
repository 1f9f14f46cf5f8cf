#include "engine/data/content.h"
#include "engine/data/fields.h"
#include "foundation/platform/device_helpers.h"
#include "foundation/platform/haptic_source.h"
#include "foundation/platform/render_scaler.h"
#include "foundation/platform/texture_2d_ext.h"
#include "platform/app_info.h"
#include "platform/local/local_native_bridge.h"
#include "platform/local/web/web_services.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A render target with a fixed picture, opaque red beside blue at alpha 128, so a lost alpha
// channel or swapped pixels would show.
struct TwoPixels : RenderTarget {
    Texture ReadPixels() override { return picture; }

    Texture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
};

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, OpensAddressesAndSharesText) {
    ApplicationExt::OpenStoreReview();
    ApplicationExt::OpenStore("com.other");
    FromJson<LinkUrl>(Json::Object({{"url", "https://example.org/"}}), JsonForm::Content).Open();
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(),
                ElementsAre("market://details?id=" + Service<AppInfo>().bundleId, "market://details?id=com.other",
                            "https://example.org/"));
    Clipboard::Copy("code");
    EXPECT_EQ(Clipboard::Paste(), "code");
}

TEST_F(DeviceTest, NativeCallsPassArgumentsResultsAndFailures) {
    using Texts = std::vector<std::string>;
    Local<LocalNativeBridge>().Define("Oven", "Last", [](const NativeArguments& arguments) {
        // The arguments arrive as variants, so std::get throws if the list of texts was passed on
        // as another type.
        return NativeValue(std::get<Texts>(arguments.at(0)).back());
    });
    EXPECT_EQ(AndroidUtil::CallJavaStaticMethod<std::string>("Oven", "Last", {Texts{"a", "b", "c"}}), "c");
    EXPECT_THROW(AndroidUtil::CallJavaStaticMethod("Oven", "Missing"), ServiceError);
}

TEST_F(DeviceTest, HapticsKeepTheirIntervalAndObeyThePlayer) {
    auto& source = Node::Create("Haptics").Add<HapticSource>();
    source.Play();
    RunSeconds(0.9);
    source.Play();
    RunSeconds(0.2);
    source.type = HapticType::Success;
    // This is 1.1 seconds after the first play but 0.2 after the refused one, so a refused play
    // must not restart the interval.
    source.Play();

    struct Still : FoundationSettings {
        bool HapticOn() const override { return false; }
    };
    world->Provide<FoundationSettings>(std::make_unique<Still>());
    // Waiting past the interval leaves the player's setting as the only reason for the last play
    // to be dropped.
    RunSeconds(2);
    source.Play();
    EXPECT_THAT(Local<LocalHaptics>().Played(), ElementsAre(HapticType::Selection, HapticType::Success));
}

TEST_F(DeviceTest, WideScreensRenderALittleSmaller) {
    for (const auto& [width, scale] : {std::pair{540, 1.0}, {1080, 0.908}, {2000, 0.88}}) {
        Display::Ins().SetSize(width, 1920);
        // The size is set before the scaler exists, and RunFrames lets the scaler act before the
        // scale is read.
        Node::Create("Scaler").Add<RenderScaler>();
        RunFrames();
        EXPECT_NEAR(Display::Ins().renderScale, scale, 0.001);
    }
}

TEST_F(DeviceTest, APictureSurvivesTheTripThroughAFile) {
    TwoPixels target;
    Texture2DExt::WriteToFile(Texture2DExt::ToTexture(target), "/pics/a.png");
    EXPECT_THAT(Texture2DExt::CreateFromFile("/pics/a.png").Pixels(), ElementsAreArray(target.picture.Pixels()));
    // This must come before the second half of the test, which creates b.png. The next line fails
    // because "/pics" is by now a directory.
    EXPECT_THROW(Texture2DExt::CreateFromFile("/pics/b.png"), std::runtime_error);
    EXPECT_THROW(Texture2DExt::WriteToFile(target.picture, "/pics"), std::runtime_error);

    Texture texture;
    // With the content root moved to the pics folder, the asset "/b.png" is the same file that
    // CreateFromFile knows as "/pics/b.png".
    Content::Ins().SetRoot(DataPath() / "pics");
    Texture2DExt::SaveToAsset(Texture2DExt::Apply(target, texture), "/b.png");
    EXPECT_EQ(Texture2DExt::CreateSprite(Texture2DExt::CreateFromFile("/pics/b.png")).Size(), Vec2(2, 1));
}

TEST_F(DeviceTest, ADownloadGivesAPictureOrNothing) {
    const std::string png = TwoPixels().picture.EncodePng();
    // A valid picture under status 404 and an undecodable body under status 200 must both give
    // nothing.
    for (const auto& [reply, arrives] :
         {std::pair{WebReply{200, png}, true}, {{404, png}, false}, {{200, "text"}, false}}) {
        Service<WebServices>().Route(HttpMethod::Get, "/a.png", [=](const WebRequest&) { return reply; });
        EXPECT_EQ(Await(Texture2DExt::CreateFromURL("local://halfdozen/a.png")).has_value(), arrives);
    }
}

}  // namespace
}  // namespace pelora
