/*
 * Checks how promoted games are fetched, how their pictures are downloaded and kept, and how the
 * selection cards show them. A test sets the service's reply with Offer before it starts a fetch,
 * then runs frames or awaits the task so that the reply can arrive. Picture requests are counted
 * at a fault point, which tells a cached picture from a downloaded one, and moving the calendar
 * makes saved pictures expire.
 */
#include <set>

#include "analytics/promotion/igp.h"
#include "analytics/promotion/igp_resource_manager.h"
#include "cloud/firebase_manager.h"
#include "engine/core/template.h"
#include "engine/data/calendar.h"
#include "engine/graphics/canvas.h"
#include "engine/input/gestures.h"
#include "platform/local/web/web_services.h"
#include "platform/save_store.h"
#include "social/promotion/ui_game_selection.h"
#include "support/player_test.h"

namespace pelora {
namespace {

using namespace IGPResourceManager;

// The fault point of picture requests alone, used both to count them and to make them fail. Plain
// "http.send" covers other requests as well.
constexpr char kPictures[] = "http.send/igp/pictures";

class PromotionTest : public PlayerTest, public Gestures {
protected:
    /// A game with small pictures.
    static IGPGameInfo Game(std::string id, std::string picture = "teacup-tower") {
        // Icon and image share one address, so the kind passed to the loader decides only which
        // entry is saved.
        const std::string address = "local://halfdozen/igp/pictures/" + picture + "-icon.png";
        return {.Id = std::move(id), .IconUrl = address, .ImageUrl = address};
    }

    // The count starts again with a restart, so a test that restarts sees only the requests made
    // since.
    static int Downloads() { return Faults::Ins().Count(kPictures); }

    // Only begins the fetch: the list is not there until frames have run, which lets a test look
    // at the state in between.
    static void StartFetch() {
        IGP::Init();
        FirebaseManager::Init();
    }

    void FetchAndPrecache() {
        StartFetch();
        RunSeconds(1);
    }

    // A later call replaces the reply of an earlier one. The handler keeps its own copy of the
    // text because it is called after this function has returned.
    static void Offer(std::string reply) {
        Service<WebServices>().Route(HttpMethod::Get, "/igp/game-selections",
                                     [reply](const WebRequest&) { return WebReply{.body = reply}; });
    }

    // Every call builds a canvas of its own, so two selections can be on show side by side.
    static UIGameSelection& ShowSelection() {
        Node& canvas = Node::Create("Screen").Add<Canvas>().GetNode();
        return *Instantiate({"Promotion", AddGameSelection}, canvas).FindInChildren<UIGameSelection>();
    }
};

TEST_F(PromotionTest, DownloadsEachPictureOnceAWeek) {
    FetchAndPrecache();
    // Four games with an icon and an image each.
    EXPECT_EQ(Downloads(), 8);
    const IGPGameInfo game = IGP::GameSelectionInfos()->front();
    const Texture picture = Await(IGP::GetGameImageAsync(game)).value();
    EXPECT_EQ(picture.Width(), 360);
    // Within one run the same texture comes back. After the restart below it is a new texture made
    // from the saved data, so only the pixels can be compared.
    EXPECT_EQ(Await(IGP::GetGameImageAsync(game)), picture);

    Calendar::Ins().Skip(TimeSpan::FromDays(6));
    Restart();
    FetchAndPrecache();
    EXPECT_TRUE(std::ranges::equal(Await(IGP::GetGameImageAsync(game))->Pixels(), picture.Pixels()));
    EXPECT_EQ(Downloads(), 0);

    // Six days and two more make eight, past the week that an image is kept. Only the four images
    // are downloaded again.
    Calendar::Ins().Skip(TimeSpan::FromDays(2));
    Await(IGP::PrecacheResources());
    EXPECT_EQ(Downloads(), 4) << "icons never expire";
}

TEST_F(PromotionTest, SharesADownloadEvenWhenItCannotBeSaved) {
    Faults::Ins().Fail("save.write", 1);
    // Both loads start before either is awaited, so the second joins the download of the first.
    // The failed save is logged and costs neither caller the picture.
    const auto first = LoadTextureAsync(Game("a"), kImage), joined = LoadTextureAsync(Game("a"), kImage);
    EXPECT_EQ(Await(joined).value(), Await(first).value());
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(Logged("was not saved"));

    // The picture was never saved, so this load has to download again and meets the fault. The
    // failure is not remembered: the next load succeeds and is saved.
    Faults::Ins().Fail(kPictures, 1);
    EXPECT_FALSE(Await(LoadTextureAsync(Game("a"), kImage)));
    EXPECT_TRUE(Await(LoadTextureAsync(Game("a"), kImage)));
    EXPECT_TRUE(Service<SaveStore>().Exists("igp_img_a"));
}

TEST_F(PromotionTest, ReplacesADamagedPicture) {
    const auto entry = [](const char* base64, int width, int format) {
        return Json::Object({{"base64", base64},
                             {"expiredTime", "2030-01-01"},
                             {"width", width},
                             {"height", 1},
                             {"format", format}})
            .Dump();
    };
    Service<SaveStore>().Save("igp_img_a", entry("AAAAAA==", 1, 4), "");
    // Proves that an entry built this way is accepted, so that the refusals below come from the
    // damage and not from the helper.
    ASSERT_TRUE(IsAvailableCached(Game("a"), kImage));

    // In turn: JSON that breaks off, text that is not base64, a width the data is too short for, a
    // negative width and an unknown format. Asking whether such an entry is available also deletes
    // it.
    for (const std::string& damaged : {std::string("{"), entry("?", 1, 4), entry("AAAAAA==", 2, 4),
                                       entry("AAAAAA==", -1, 4), entry("AAAAAA==", 1, 9)}) {
        SCOPED_TRACE(damaged);
        Service<SaveStore>().Save("igp_img_a", damaged, "");
        EXPECT_FALSE(IsAvailableCached(Game("a"), kImage));
        EXPECT_FALSE(Service<SaveStore>().Exists("igp_img_a"));
    }
    Await(LoadTextureAsync(Game("a"), kImage));
    // Spoils the stored entry itself after a good load. The next load must still give the picture
    // and leave a sound entry behind.
    DamageEntry("igp_img_a");
    EXPECT_EQ(Await(LoadTextureAsync(Game("a"), kImage))->Width(), 128);
    EXPECT_TRUE(IsAvailableCached(Game("a"), kImage));
}

TEST_F(PromotionTest, TrustsNoTextOfTheService) {
    Await(LoadTextureAsync(Game("../x"), kIcon));
    // The slash of the id is percent-encoded in the name of the entry.
    EXPECT_TRUE(Service<SaveStore>().Exists("igp_ic_..%2Fx"));

    // An address that is empty, of another scheme or relative is turned down before a request is
    // made, so the count must not move.
    const int requests = Faults::Ins().Count("http.send");
    for (const char* address : {"", "file:///etc/passwd", "pictures/a.png"}) {
        EXPECT_FALSE(Await(LoadTextureAsync({.Id = "b", .ImageUrl = address}, kImage)));
    }
    EXPECT_EQ(Faults::Ins().Count("http.send"), requests);
    // The path climbs out of the pictures folder to "art/icons/coin.svg", and the question mark
    // turns the "-icon.png" that Game appends into a query.
    EXPECT_FALSE(Await(LoadTextureAsync(Game("c", "../../art/icons/coin.svg?"), kImage)));

    UIGameSelectionInfo& card = *ShowSelection().game1;
    // No list was fetched, so the card is still hidden and has to be activated before it can be
    // tapped.
    card.GetNode().SetActive(true);
    // The first game opens both addresses, with & and = of its identifier escaped. The second has
    // no identifier and a policy link that is not a web address, so its two taps open nothing.
    for (const IGPGameInfo& game : {IGPGameInfo{.Identifier = "a.b&c=d", .PolicyLink = "https://example.com/p"},
                                    IGPGameInfo{.PolicyLink = "mailto:someone@example.com"}}) {
        card.SetData(game);
        RunFrames();
        Tap(*card.openButton);
        Tap(*card.policyButton);
    }
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(),
                testing::ElementsAre("market://details?id=a.b%26c%3Dd", "https://example.com/p"));
}

TEST_F(PromotionTest, ShowsTwoGamesOnceTheFetchIsDone) {
    Offer(R"({"data": [{"Id": "a", "Name": "A", "AndroidRankPoint": 3.5}, {"Id": "b", "Name": "B"}]})");
    StartFetch();
    UIGameSelection& selection = ShowSelection();
    UIGameSelection& left = ShowSelection();
    // A disabled selection must not react when the fetch ends, though it was created before that.
    left.SetEnabled(false);
    EXPECT_FALSE(selection.game1->GetNode().ActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(selection.game1->GetNode().ActiveSelf());
    EXPECT_FALSE(left.game1->GetNode().ActiveSelf());

    std::set<std::string> orders;
    // The order is drawn anew on each update. If both orders are equally likely, 20 draws miss one
    // of them about once in 524,288 runs.
    for (int i = 0; i < 20; ++i) {
        selection.UpdateUI();
        orders.insert(selection.game1->nameText->Text() + selection.game2->nameText->Text());
    }
    EXPECT_THAT(orders, testing::ElementsAre("AB", "BA"));

    // The last draw may have left either game on this card, so the one with 3.5 points is set
    // again. Its points fill three stars, half of the fourth and none of the fifth.
    selection.game1->SetData(IGP::GameSelectionInfos()->front());
    std::vector<float> fills;
    for (const Handle<Image>& star : selection.game1->rankPoint->stars) fills.push_back(star->fillAmount);
    EXPECT_THAT(fills, testing::ElementsAre(1, 1, 1, 0.5f, 0));
}

TEST_F(PromotionTest, ShowsNothingWithoutTwoSoundGames) {
    // The last reply does hold a list, but only one of its entries is a usable game, and the cards
    // need two.
    for (const char* reply : {"", "<html>", "{}", R"({"data": 5})", R"({"data": [null, {}, {"Id": "a"}]})"}) {
        SCOPED_TRACE(reply);
        Offer(reply);
        FetchAndPrecache();
        EXPECT_FALSE(IGP::Fetching());
        EXPECT_FALSE(ShowSelection().game1->GetNode().ActiveSelf());
    }
}

TEST_F(PromotionTest, AReplyWithoutAListKeepsTheLastOne) {
    Offer(R"({"data": [{"Id": "a"}, {"Id": "b"}]})");
    Await(IGP::GetGameSelectionAsync());
    // None of these replies holds a list, not even the one with null, so the two games fetched
    // before must stay.
    for (const char* reply : {"", "<html>", "{}", R"({"result": 1})", R"({"data": null})"}) {
        SCOPED_TRACE(reply);
        Offer(reply);
        Await(IGP::GetGameSelectionAsync());
        EXPECT_TRUE(IGP::HaveGameSelection());
    }
    Offer(R"({"data": []})");
    Await(IGP::GetGameSelectionAsync());
    EXPECT_THAT(IGP::GameSelectionInfos().value(), testing::IsEmpty()) << "an empty list is a list";
}

TEST_F(PromotionTest, ACardNeverShowsAnotherGamesPicture) {
    const IGPGameInfo slow = Game("slow", "jam-jar-jumble"), quick = Game("quick");
    // Loaded beforehand, so the card can show this picture again without waiting for a download.
    const Texture picture = Await(IGP::GetGameImageAsync(quick)).value();
    UIGameSelection& selection = ShowSelection();
    selection.game1->SetData(quick);
    selection.game1->SetData(slow);
    // The old picture goes as soon as the card gets another game, not when the new picture
    // arrives.
    EXPECT_FALSE(selection.game1->gameImage->sprite);
    // The download for the slow game is still under way. When it ends it must neither replace the
    // picture of this card nor touch the second card, which is destroyed while it waits.
    selection.game1->SetData(quick);
    selection.game2->SetData(slow);
    selection.game2->GetNode().DestroyNow();
    RunFrames(5);
    EXPECT_EQ(selection.game1->gameImage->sprite.GetTexture(), picture);
}

}  // namespace
}  // namespace pelora
