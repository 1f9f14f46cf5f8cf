/*
 * Plays a sample player against a cloud document and checks what reaches that document, when it
 * does, and which side wins when device and document differ. A change goes into the device's save
 * together with a journal entry, from there into an update, and at a later start the merge
 * compares document, journal and device. Most tests change something, end the run by a quit, a
 * crash or a switch of device, and read the result after the next start. Flush brings pending
 * updates to the cloud, so its place in a test decides what the document knows at the moment of
 * the crash or switch.
 */
#include "platform/cloud/cloud_auth.h"
#include "support/killed_save_store.h"
#include "userdata/remote/update_journal.h"
#include "userdata/sample_player.h"

namespace pelora {
namespace {

using namespace remotedata;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The name under which Faults counts, fails or stalls document updates. Counts are compared with
// one taken earlier in the same test, since the start and the first Flush send updates of their
// own.
constexpr char kUpdate[] = "cloud.documents.update";

// The connected player with two extra tools: an edit of the document between two runs, and damage
// to a saved entry before a start.
class CloudDocumentTest : public ConnectedPlayerTest {
protected:
    static FirestoreUserData& Remote() { return RemoteDataManager::Get<FirestoreUserData>(); }

    /// Changes the document behind the game's back, and starts again.
    void RestartWith(std::vector<FieldUpdate> updates) {
        // What the game still has to send must go first, or it would land on top of the edit.
        Flush();
        Await(Service<DocumentStore>().Update(Remote().Document, std::move(updates)));
        Restart();
    }

    // The damage has to be done before the game reads its entries. The field stays set, so a later
    // restart in the same test damages the entry again.
    void PrepareWorld() override {
        if (damaged) DamageEntry(LocalData::EncodeString(damaged));
    }

    /// The class whose entry is damaged at each start.
    const char* damaged = nullptr;
};

TEST_F(CloudDocumentTest, ANewDocumentHasItsDefaultsAndIsFilledByTheFirstUpdate) {
    // Read before the first Flush, while the document still holds what its creation gave it: maps
    // that are empty or null, and no profile id.
    EXPECT_EQ(CloudDocument(), Json::Parse(R"({"ProfileId": "", "LoginDay": 0, "TutorialPlayeds": [], "Currencies": {},
        "Stats": {}, "Attributes": {}, "Progresses": null, "QuestGroups": null, "Stores": null, "Shops": null,
        "Items": null, "ChestKeys": null, "OnlineReward": null, "Arena": null, "TotalPurchase": 0, "InviteLink": null,
        "InviteCount": 0, "InviteRewardIds": []})"));
    EXPECT_EQ(FirestoreUserData().ToString(), "|0|0|||");

    Flush();
    const Json document = CloudDocument();
    EXPECT_THAT(document.At("ProfileId").AsText(), testing::MatchesRegex("[A-Z0-9]{6}"));
    // There is no 9003 here and no 9103 among the currencies, since values that are not mirrored
    // stay on the device.
    EXPECT_EQ(document.At("Stats"), Json::Parse(R"({"9001": 3, "9002": 1.5, "9004": 0})"));
    EXPECT_EQ(document.At("Currencies"), Json::Parse(R"({"9101": 50, "9102": 20})"));
    EXPECT_EQ(document.At("Items").At("9201"),
              Json::Parse(R"({"Id": 9201, "DetailId": 9201, "Amount": 8, "Locked": false, "Stats": {"9301": 2}})"));
    EXPECT_THAT(document.At("Attributes").Dump(), testing::Not(HasSubstr(UserData::UserId())));
    EXPECT_THAT(Remote().ToString(), HasSubstr("|0|0|[9101,50][9102,20]|[9001,3][9002,1.5][9004,0]|"));
}

TEST_F(CloudDocumentTest, ChangesTravelInOneUpdateAndComeBackOnASecondDevice) {
    LogIn();
    Flush();
    const std::string code = UserData::ProfileId();
    const int updates = Faults::Ins().Count(kUpdate);
    for (int i = 0; i < 3; ++i) Gold().AddValue(10);
    UserCurrency::Get(kToken)->AddValue(1);
    UserData::SetStat(kSpeed, 2.25f);
    UserData::SetStat(kSecret, 1);
    UserData::AddStat(kGems, 6);
    UserData::SetUserName("Ann");
    Hammer().AddAmount(-3);
    UserInventory::Find(kSkin)->Unlock();
    UserInventory::FindOrCreateChestKey(kChest).AddAmount(2);
    // Requests are kept one to a path: the three gold changes share one, then come speed, gems,
    // name, hammer, skin and chest key. The token and the secret stat are not mirrored and add
    // none.
    EXPECT_EQ(Remote().Requests().size(), 7u);
    Flush();
    // With nothing left to send, the second Flush must not produce another update, which the count
    // below would show.
    Flush();
    EXPECT_EQ(Faults::Ins().Count(kUpdate), updates + 1);
    EXPECT_EQ(CloudDocument().At("ChestKeys").Dump(), R"({"9401":{"ChestId":9401,"Amount":2}})");

    SwitchDevice("tablet");
    EXPECT_THAT(Remote().Requests(), IsEmpty());
    EXPECT_FALSE(LogIn()) << "the other device has had this day";
    EXPECT_EQ(UserData::LoginDay(), 1);
    EXPECT_EQ(UserData::ProfileId(), code);
    EXPECT_EQ(UserData::UserName(), "Ann");
    EXPECT_EQ(UserData::Stat(kSpeed), 2.25f);
    EXPECT_EQ(UserData::Stat(kGems), 6);
    EXPECT_EQ(UserData::Stat(kSecret), 0);
    // 50 and three times 10. The token, raised on the first device only, is back at 0 here because
    // the document does not carry it.
    EXPECT_EQ(Gold().Value(), 80);
    EXPECT_EQ(UserCurrency::Get(kToken)->Value(), 0);
    EXPECT_EQ(Hammer().Amount(), 5);
    EXPECT_EQ(Hammer().GetStat(kPower), 2.5f);
    EXPECT_FALSE(UserInventory::Find(kSkin)->Locked());

    Service<CloudAuth>().SignOut();
    EXPECT_THROW(CloudDocument(), ServiceError);
    // Another user is signed in now, so the refusal below comes from whose document it is and no
    // longer from the lack of a user.
    SignIn();
    EXPECT_THROW(CloudDocument(), ServiceError) << "nor may another player read it";
}

TEST_F(CloudDocumentTest, AChangeJustBeforeAPauseOrAQuitIsNotRolledBack) {
    Flush();
    Gold().AddValue(1);
    // A quit in good order, which has to keep the change by itself, as nothing is flushed after
    // it. The second change below has only the pause between itself and a crash.
    Restart();
    EXPECT_EQ(Gold().Value(), 51);

    Gold().AddValue(1);
    world->SetPaused(true);
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 52);
}

// The device's entry and the journal of the cloud's changes are written in one transaction by every save, so that a
// kill between the two cannot leave the device with gold that the document then takes back at the next start.
TEST_F(CloudDocumentTest, AKillInASaveNeverLetsTheDocumentTakeBackWhatTheDeviceKept) {
    // Reads the gold straight from the saved entry, past the running game, to learn what the kill
    // left on the device. The -1 for a missing entry equals no amount of gold the test uses.
    const auto keptGold = [] {
        const Json saved = SavedEntry("UserCurrency");
        for (const Json& entry : saved.At("idMaps").Items()) {
            if (entry.At("Key").AsInt() == kGold) return entry.At("Value").At("value").AsDouble();
        }
        return -1.0;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> saves = {
        {"the periodic save",
         [this] {
             LocalData::SaveSoon();
             RunFrames();
         }},
        {"a pause", [this] { world->SetPaused(true); }},
        {"a quit", [this] { world->Quit(); }},
        {"a save at once", [] { UserCurrency::Ins().Save(); }},
    };
    for (const auto& [name, save] : saves) {
        // Each round lets one more write through before the kill, so that the kill falls at every
        // point between two writes of the save. The loop ends once the save completes within its
        // allowance; the limit of 10 stops it if that does not happen.
        for (int writes = 0;; ++writes) {
            SCOPED_TRACE(fmt::format("{}, killed after {} writes", name, writes));
            ASSERT_LT(writes, 10);
            // Device and document must agree before the change, or the old amount would not be a
            // valid outcome of the round.
            Flush();
            const double gold = Gold().Value();
            Gold().AddValue(1);
            const KilledSaveStore& store = KilledSaveStore::After(writes);
            save();
            const bool outlived = store.Outlived();
            // Taken before the restart, whose merge and saves could change the entry and hide what
            // the kill left.
            const double kept = keptGold();
            CrashAndRestart();
            EXPECT_THAT(Gold().Value(), testing::AnyOf(gold, gold + 1));
            // With 50 before the change, either 50 or 51 may come back. But if the entry already
            // held 51, a return to 50 means that the document took back what the device had kept.
            if (kept == gold + 1) EXPECT_EQ(Gold().Value(), kept);
            if (outlived) break;
        }
    }
}

// The cloud hears of a change only once the device holds it, and whatever changed beside it: a request waits, neither
// sent nor kept in the journal, until a write leaves no changed object behind, and it is kept in that write.
TEST_F(CloudDocumentTest, ARequestWaitsForTheDeviceToWriteWhatItTells) {
    Flush();
    const int updates = Faults::Ins().Count(kUpdate);
    {
        // Holds the write back until the scope ends. The tick inside it therefore finds changes
        // that the device has not stored, and must send nothing.
        const SaveTogether together;
        UserData::SetStat(kSpeed, 2.25f);
        UserData::SetStat(kSecret, 1);
        RemoteDataManager::Update();
        EXPECT_EQ(Faults::Ins().Count(kUpdate), updates) << "sent before the device wrote it";
    }
    Flush();
    EXPECT_EQ(Faults::Ins().Count(kUpdate), updates + 1);

    // A mirrored stat and one that is not, as a booster's stock and its effect: a kill at the end of the frame, before
    // any periodic save, keeps both or neither, on the device and in the document that wins at the next start.
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(fmt::format("killed after {} writes", writes));
        ASSERT_LT(writes, 5);
        // Starts the round with both sides equal, so that a difference after the restart can only
        // come from the two changes below.
        Flush();
        const float speed = UserData::Stat(kSpeed).AsFloat();
        const int secret = UserData::Stat(kSecret).AsInt();
        const KilledSaveStore& store = KilledSaveStore::After(writes);
        UserData::SetStat(kSpeed, speed + 1);
        UserData::SetStat(kSecret, secret + 1);
        RunFrames();
        // Gives the update its chance to reach the document. Had it gone out ahead of a write that
        // was then killed, the new speed would come back without the new secret.
        Flush();
        const bool outlived = store.Outlived();
        CrashAndRestart();
        const bool spent = UserData::Stat(kSpeed).AsFloat() != speed;
        // The secret is not mirrored and can come back only from the device, while the speed can
        // come from either side. Their agreement shows that the device's write and the cloud's
        // update stand or fall together.
        EXPECT_EQ(UserData::Stat(kSecret).AsInt(), secret + (spent ? 1 : 0));
        if (outlived) {
            // Without this the loop would also pass if both changes were lost in every round.
            EXPECT_TRUE(spent);
            break;
        }
    }
}

// Since the document wins at the next start, what a held turn changes reaches it only after the board at rest that
// holds it has been stored, and never after a quit in the middle.
TEST_F(CloudDocumentTest, AHeldTurnReachesTheDocumentOnlyOnceItIsStored) {
    const auto cloudGold = [this] {
        Flush();
        return CloudDocument().At("Currencies").At(std::to_string(kGold)).AsDouble();
    };
    Flush();
    LocalData::HoldTurn();
    // The second argument asks for a save at once, and even that must not let the change out of
    // the held turn.
    Gold().AddValue(1, true);
    RunSeconds(2);
    EXPECT_EQ(cloudGold(), 50);
    // A pause saves, as an earlier test relies on, but it does not store the turn: the cloud still
    // has 50 afterwards.
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_EQ(cloudGold(), 50);
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 50) << "a kill in the turn";

    LocalData::HoldTurn();
    Gold().AddValue(1, true);
    Restart();
    EXPECT_EQ(Gold().Value(), 50) << "a quit in the turn";
    EXPECT_EQ(cloudGold(), 50);

    LocalData::HoldTurn();
    Gold().AddValue(1, true);
    // Stores the turn and writes its request to the journal. The crash follows before a Flush, so
    // the 51 in the cloud below comes from the next run's sending.
    LocalData::StoreTurn();
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 51) << "the journal, kept in the turn's write, sends it again";
    EXPECT_EQ(cloudGold(), 51);
}

// A grant beside a held turn is sent at once with its own change, and the turn's store sends the value with both.
TEST_F(CloudDocumentTest, AChangeBesideAHeldTurnIsSentAtOnceWithoutTheTurns) {
    const auto cloudGold = [this] {
        Flush();
        return CloudDocument().At("Currencies").At(std::to_string(kGold)).AsDouble();
    };
    // Leaves a turn of 5 held and a grant of 200 beside it. The scope makes the two steps of 100
    // one save, which ends with the lambda while the turn is still open.
    const auto playTurn = [] {
        LocalData::HoldTurn();
        Gold().AddValue(5, true);
        const SaveAtOnce together;
        Gold().AddValue(100, true);
        Gold().AddValue(100, true);
    };
    Flush();
    playTurn();
    // 50 and the grant of 200, without the 5 of the turn. The crash after it drops those 5 for
    // good, so the next round starts from 250.
    EXPECT_EQ(cloudGold(), 250);
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 250);

    playTurn();
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 450) << "killed before it was sent: the journal sends it";
    EXPECT_EQ(cloudGold(), 450);

    playTurn();
    LocalData::StoreTurn();
    // 450 and the grant of 200 and the 5, which StoreTurn has now released.
    EXPECT_EQ(cloudGold(), 655);
    Restart();
    EXPECT_EQ(Gold().Value(), 655);
}

TEST_F(CloudDocumentTest, TheMergeTakesWhatIsMirroredAndAddsWhatTheDocumentLacks) {
    // Both maps are replaced whole, so speed is missing from the document while unknown and
    // unmirrored keys are present. Values out of range are cut to fit: 1e30 becomes the largest
    // int, -2.9 loses its fraction and becomes -2, and 5000 gold stops at the cap of 1000.
    RestartWith({{"Stats", Json::Parse(R"({"9001": 1e30, "9003": 5, "9004": -2.9, "404": 1})")},
                 {"Currencies", Json::Parse(R"({"9101": 5000, "9103": 5, "404": 1})")}});
    EXPECT_EQ(UserData::Stat(kStars), 2147483647);
    EXPECT_EQ(UserData::Stat(kSecret), 0);
    EXPECT_EQ(UserData::Stat(kGems), -2);
    EXPECT_EQ(Gold().Value(), 1000);
    EXPECT_EQ(UserCurrency::Get(kToken)->Value(), 0);
    // Only the missing speed is sent. Bringing a value into range on the device makes no request,
    // so the document keeps its 5000 gold until the gold changes.
    ASSERT_EQ(Remote().Requests().size(), 1u);
    EXPECT_EQ(Remote().Requests()[0].path, "Stats.9002");
}

// Bounds the first stat from above at 100 and the fourth from below at 0, so that the merge has to
// apply limits of the definition and not only those of the number type. Here 1e30 becomes 100 and
// -2 becomes 0, while speed keeps its 2.5.
class BoundedCloudDocumentTest : public CloudDocumentTest {
protected:
    void EditDefinitions() override {
        CloudDocumentTest::EditDefinitions();
        auto& stats = UserPropertyAsset::Ins().properties.stats;
        stats[0].maxValue = 100;
        stats[3].minValue = 0;
    }
};

TEST_F(BoundedCloudDocumentTest, TheMergeBringsAStatFromTheDocumentWithinItsBounds) {
    RestartWith({{"Stats", Json::Parse(R"({"9001": 1e30, "9002": 2.5, "9004": -2})")}});
    EXPECT_EQ(UserData::Stat(kStars), 100);
    EXPECT_EQ(UserData::Stat(kSpeed), 2.5f);
    EXPECT_EQ(UserData::Stat(kGems), 0);
}

TEST_F(CloudDocumentTest, TheDeviceHearsOnceOfEachStatThatAnotherDevicesPlayChanged) {
    UserData::SetStat(kStars, 7);
    UserData::AddStat(kGems, 6);
    UserData::SetStat(kSecret, 1);
    Flush();
    EXPECT_FALSE(UserData::TakeCloudChange(kStars)) << "its own play";

    SwitchDevice("tablet");
    // The tablet started from the sample's 3 stars and took 7 from the document. Asking clears the
    // mark, so the second question gets no for an answer.
    EXPECT_TRUE(UserData::TakeCloudChange(kStars));
    EXPECT_FALSE(UserData::TakeCloudChange(kStars)) << "asked already";
    EXPECT_FALSE(UserData::TakeCloudChange(kSpeed)) << "the same on both";
    EXPECT_FALSE(UserData::TakeCloudChange(kSecret)) << "not mirrored";
    // A mark that nobody asked about has to be saved with the player, or the change of the gems
    // would go unnoticed after a quit.
    Restart();
    EXPECT_TRUE(UserData::TakeCloudChange(kGems)) << "not asked before the quit";

    // The profile takes effect at the next start. The 9 stars are set without the cloud, and on
    // return they replace the document's 7, so the device has nothing new to hear.
    profile = kOffline;
    Restart();
    UserData::SetStat(kStars, 9);
    profile = kConnected;
    Restart();
    EXPECT_FALSE(UserData::TakeCloudChange(kStars)) << "the device's play without the cloud is the later";
    Flush();

    // The phone last held 7 stars and now finds the tablet's 9.
    SwitchDevice("phone");
    EXPECT_EQ(UserData::Stat(kStars), 9);
    EXPECT_TRUE(UserData::TakeCloudChange(kStars));
}

TEST_F(CloudDocumentTest, WhatTheCloudNeverConfirmedIsSentByTheNextRun) {
    Flush();
    Faults::Ins().Fail(kUpdate);
    Gold().AddValue(1);
    Restart();
    EXPECT_EQ(Gold().Value(), 51) << "rejected at the quit";

    // This change meets a stalled update instead of a rejected one, so the run ends without any
    // answer. The hammer and the gold rejected before it must both be sent later.
    Faults::Ins().Stall(kUpdate);
    Hammer().AddAmount(1);
    Restart();
    EXPECT_EQ(Gold().Value(), 51) << "stalled for a second run";

    Flush();
    UserData::SetStat(kStars, 7);
    // Long enough for the change to be written to the device; the crash comes before a Flush could
    // bring it to the cloud.
    RunFrames();
    CrashAndRestart();
    EXPECT_EQ(UserData::Stat(kStars), 7) << "killed between two ticks";

    // A device without this history shows what the cloud really received: the phone's own values
    // would be right even if nothing had been sent.
    SwitchDevice("tablet");
    EXPECT_EQ(Gold().Value(), 51);
    EXPECT_EQ(Hammer().Amount(), 9);
    EXPECT_EQ(UserData::Stat(kStars), 7);
}

// An update that reached the cloud without an answer, whose field a payment has changed again since, holds the
// device's own value: the next start must not take it for another device's play, or the payment would be undone
// while what it bought, a field that no earlier update touched, is sent again.
TEST_F(CloudDocumentTest, AnUnansweredValueThatALaterChangeReplacedIsTheDevicesOwn) {
    Flush();
    Gold().AddValue(-10);
    RunFrames();
    const int updates = Faults::Ins().Count(kUpdate);
    // Sends the 40 gold, and no frame follows to deliver the answer. The document then holds 40,
    // while the last value the device knows as confirmed is 50.
    RemoteDataManager::Update();
    ASSERT_EQ(Faults::Ins().Count(kUpdate), updates + 1) << "it arrives at once, and its answer in the next frame";
    {
        // Payment and purchase form one change. After the crash the 40 in the document must be
        // recognised as sent by this device; otherwise the gold would stay at 40 while the 4 stars
        // were sent again.
        const SaveTogether together;
        Gold().AddValue(-10);
        UserData::SetStat(kStars, 4);
    }
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 30);
    EXPECT_EQ(UserData::Stat(kStars), 4);
    Flush();

    SwitchDevice("tablet");
    EXPECT_EQ(Gold().Value(), 30);
    EXPECT_EQ(UserData::Stat(kStars), 4);
}

// A change that was never confirmed goes again whole, or gives way whole where another device has set one of its
// fields since; what both devices add to a count stands.
TEST_F(CloudDocumentTest, WhatWasNeverConfirmedGoesWholeOrGivesWayWholeToLaterPlayOnAnotherDevice) {
    Flush();
    Faults::Ins().Fail(kUpdate);
    Gold().AddValue(1);
    RunFrames();
    {
        // Ties the name and 2 gold into one change, separate from the single gold before it.
        const SaveTogether together;
        UserData::SetUserName("Ann");
        Gold().AddValue(2);
    }
    SwitchDevice("tablet");
    UserData::SetUserName("Bob");
    Gold().AddValue(200);
    SwitchDevice("phone");
    // The tablet made 250 of 50. The phone's first change adds its 1 to that, but the second gives
    // way to the later name Bob and takes its 2 gold along, hence 251 and not 253.
    EXPECT_EQ(Gold().Value(), 251);
    EXPECT_EQ(UserData::UserName(), "Bob");
    Flush();
    SwitchDevice("tablet");
    EXPECT_EQ(Gold().Value(), 251);
}

TEST_F(CloudDocumentTest, PlayWithoutTheCloudJoinsWhatAnotherDeviceDidMeanwhileAtTheNextConnectedStart) {
    LogIn();
    Gold().AddValue(1);
    // A stat that this version does not know, which its play must leave alone.
    RestartWith({{"Stats.404", 7}});
    const std::string code = UserData::ProfileId();
    // Plays a run without the cloud and leaves it running. The profile is already set back, so the
    // caller's next restart or switch of device connects again.
    const auto playOffline = [this] {
        profile = kOffline;
        Restart();
        Gold().AddValue(100);
        UserData::SetStat(kStars, 9);
        UserData::SetStat(kSpeed, 4.5f);
        profile = kConnected;
    };

    playOffline();
    Restart();
    // 51 before the run and 100 earned in it. The login day is not counted again.
    EXPECT_EQ(Gold().Value(), 151);
    EXPECT_EQ(UserData::Stat(kStars), 9);
    EXPECT_EQ(UserData::ProfileId(), code);
    EXPECT_EQ(UserData::LoginDay(), 1);
    Flush();
    SwitchDevice("tablet");
    EXPECT_EQ(Gold().Value(), 151) << "the cloud has it";
    EXPECT_EQ(UserData::Stat(kStars), 9);

    SwitchDevice("phone");
    playOffline();
    SwitchDevice("tablet");
    Gold().AddValue(-50);
    UserData::SetStat(kStars, 4);
    Flush();
    SwitchDevice("phone");
    // From a shared 151, the phone earned 100 offline and the tablet paid 50. Amounts are joined
    // by what each side added, 151 + 100 - 50, whereas the stars, which were set, follow the
    // tablet.
    EXPECT_EQ(Gold().Value(), 201) << "what both devices paid and earned";
    EXPECT_EQ(UserData::Stat(kStars), 4) << "the tablet set them later";
    EXPECT_EQ(UserData::Stat(kSpeed), 4.5f);
    // The offline gain must be marked as taken up in the same stroke, or the next start would add
    // the 100 again and show 301.
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 201) << "taken up once";
    Flush();
    SwitchDevice("tablet");
    EXPECT_EQ(Gold().Value(), 201);
    EXPECT_EQ(UserData::Stat(kSpeed), 4.5f);
    EXPECT_EQ(CloudDocument().At("Stats").At("404"), 7);

    SwitchDevice("phone");
    playOffline();
    // The entry holding the offline gold is lost before the start. A difference measured against
    // it would mean nothing, so the document's 201 stands and the offline 100 is gone.
    damaged = "UserCurrency";
    Restart();
    EXPECT_EQ(Gold().Value(), 201) << "the cloud has what the device lost";
}

TEST_F(CloudDocumentTest, PlayWithoutTheCloudBelongsOnlyToTheDocumentThatTheDeviceFollowedLast) {
    const DocumentPath ann{"Users", "ann"}, bob{"Users", "bob"};
    const Json day = Json::Object({{"LoginDay", 1}});
    // The order matters: ann is kept after bob and is thus the document followed last, to which
    // KeepOffline applies.
    UpdateJournal::Keep(bob, {.confirmed = day, .device = "phone"}, true);
    UpdateJournal::Keep(ann, {.confirmed = day, .device = "phone"}, true);
    EXPECT_FALSE(UpdateJournal::Recover(ann, day).offline);

    UpdateJournal::KeepOffline();
    EXPECT_FALSE(UpdateJournal::Recover(bob, day).offline);
    EXPECT_TRUE(UpdateJournal::Recover(ann, day).offline);
    EXPECT_EQ(UpdateJournal::Recover(ann, day).device, "phone");
    UpdateJournal::ForgetOffline();
    EXPECT_FALSE(UpdateJournal::Recover(ann, day).offline) << "some of it was lost";
}

// A journal that an earlier version kept has no marks: its kept changes go again as that version sent them, all but
// those of a field that holds neither what the device knew, nor what an unanswered update or the kept change made it.
TEST_F(CloudDocumentTest, AJournalWithoutMarksSendsWhatItsVersionSentAgain) {
    const DocumentPath ann{"Users", "ann"};
    // A document with the given amount under key 1 and an unchanged 5 under key 2, so that only
    // the first field can show play from another device.
    const auto gold = [](int value) { return Json::Object({{"Currencies", Json::Object({{"1", value}, {"2", 5}})}}); };
    Service<SaveStore>().Save(LocalData::EncodeString("UpdateJournal.Users.ann"),
                              R"({"confirmed": {"Currencies": {"1": 1000, "2": 5}},
                                  "updates": {"Currencies.1": 1010, "Currencies.2": 6},
                                  "sent": [{"Currencies.1": 1005}, {"Currencies.1": 1007}]})",
                              GlobalConfig::Ins().savePassword);
    const auto resent = [&](int arrived) {
        const UpdateJournal::Kept kept = UpdateJournal::Recover(ann, gold(arrived));
        EXPECT_EQ(kept.changes.size(), 1u);
        // The stored journal names no device, so Recover has to supply a name.
        EXPECT_FALSE(kept.device.empty());
        std::vector<std::string> paths;
        for (const FieldUpdate& update : kept.changes.at(0).updates) paths.push_back(update.path);
        return paths;
    };
    // These are the confirmed value, the two sent ones and the kept one. Each can be this device's
    // own work, so both fields go again. 1200 is none of them and must come from elsewhere, so
    // only the second field is sent.
    for (const int arrived : {1000, 1005, 1007, 1010}) {
        EXPECT_THAT(resent(arrived), testing::ElementsAre("Currencies.1", "Currencies.2")) << arrived;
    }
    EXPECT_THAT(resent(1200), testing::ElementsAre("Currencies.2"));
}

TEST_F(CloudDocumentTest, ADocumentWhoseFirstUpdateNeverArrivedIsFilledAsNew) {
    LogIn();
    Gold().AddValue(5);
    // Puts the document back to the state before its first update, with an empty profile id. The
    // start must take it for new and fill it from the device, not take its zeros over the player's
    // day and gold.
    RestartWith({{"ProfileId", ""}, {"LoginDay", 0}, {"Currencies", Json::Object()}});
    SwitchDevice("tablet");
    EXPECT_EQ(UserData::ProfileId().size(), 6u);
    EXPECT_EQ(UserData::LoginDay(), 1);
    EXPECT_EQ(Gold().Value(), 55);
}

TEST_F(CloudDocumentTest, AMalformedDocumentFailsTheLoadAndIsLeftAlone) {
    // Keeps Restart from loading the document, so that the test can call LoadDocument itself and
    // catch its error.
    loadsDocument = false;
    RestartWith({{"Stats.stars", 1}});
    const Json before = CloudDocument();
    EXPECT_THROW(LoadDocument(), JsonError);
    EXPECT_THAT(Remote, ThrowsMessage<std::invalid_argument>(
                            "RemoteData with type pelora.remotedata.FirestoreUserData does not exist!"));

    // Play goes on after the failed load, with no remote data to carry it. Nothing of it may reach
    // the document, which the device could not read.
    Gold().AddValue(1);
    UserData::SetStat(kStars, 1);
    Hammer().AddAmount(1);
    Flush();
    EXPECT_EQ(CloudDocument(), before);
}

TEST_F(CloudDocumentTest, ARecordAndPathsInsideItArriveInTheOrderOfWriting) {
    RemoteArena arena{.Season = 2, .NextRefreshTime = DateTime(2026, 3, 17)};
    // Overwritten by the whole record that follows, hence Exp 0 below. Level is written after the
    // record and stays.
    Remote().AddRequest("Arena.Exp", 99);
    Remote().AddRequest("Arena", arena);
    Remote().AddRequest("Arena", "Level", 4);
    // The request took the record as it was when added, so this change does not reach it and the
    // document shows season 2.
    arena.Season = 3;
    Remote().AddRequest("QuestGroups.1.Quests", 7, RemoteQuest{.Id = 7, .Progress = 1ll << 40});
    Restart();

    EXPECT_EQ(CloudDocument().At("Arena"), Json::Parse(R"({"Season": 2, "LeagueClaim": -1, "Premium": false, "Level": 4,
        "Exp": 0, "NextRefreshTime": "2026-03-17T00:00:00.0000000Z", "Claims": null, "PremiumClaims": null})"));
    EXPECT_EQ(Remote().QuestGroups->at(1).Quests->at(7).Progress, 1ll << 40);
}

TEST_F(CloudDocumentTest, ARejectedUpdateIsSentAgainButNeverOverANewerValue) {
    Flush();
    Remote().AddRequest("Arena", RemoteArena{.Season = 2});
    Remote().AddRequest("Shops.1.LayerId", 5);
    Remote().AddRequest("TotalPurchase", 1);
    Faults::Ins().Fail(kUpdate, 1);
    // Sends the three requests at once. The single failure set above hits this update and leaves
    // the next one alone.
    Remote().UploadData();

    // These arrive before the rejection is known.
    Remote().AddRequest("Arena.Level", 4);
    Remote().AddRequest("Shops", 1, RemoteShop{.LayerId = 6});
    Remote().AddRequest("TotalPurchase", 2);
    Flush();
    Restart();

    EXPECT_EQ(Remote().Arena->Season, 2);
    EXPECT_EQ(Remote().Arena->Level, 4);
    EXPECT_EQ(Remote().Shops->at(1).LayerId, 6);
    EXPECT_EQ(Remote().TotalPurchase, 2);
}

TEST_F(CloudDocumentTest, ARefusedUpdateWaitsLongerEachTimeAndNothingIsSentWhileNobodyIsSignedIn) {
    // The game's tick, for so many seconds; the number of updates sent meanwhile.
    const auto tick = [this](double seconds) {
        const int before = Faults::Ins().Count(kUpdate);
        // Steps of half a second are finer than the shortest wait of 1 s, so the count shows the
        // waits and not the pace of the loop.
        for (double passed = 0; passed < seconds; passed += 0.5) {
            RemoteDataManager::Update();
            RunSeconds(0.5);
        }
        return Faults::Ins().Count(kUpdate) - before;
    };
    const auto cloudGold = [this] { return CloudDocument().At("Currencies").At("9101").AsInt(); };
    Flush();

    Faults::Ins().Fail(kUpdate);
    Gold().AddValue(1);
    EXPECT_EQ(tick(31), 5) << "after 1, 2, 4, 8 and 16 s";
    // The waits double from 1 s up to 32 s and then stay at 60 s, so an outage of any length
    // leaves at most a minute until the next try.
    EXPECT_EQ(tick(300), 6) << "after 32 s, then each minute";
    Faults::Ins().Clear();
    EXPECT_EQ(tick(60), 1);
    EXPECT_EQ(cloudGold(), 51);
    Gold().AddValue(1);
    EXPECT_EQ(tick(1), 1) << "a confirmed update ends the wait";

    Service<CloudAuth>().SignOut();
    Gold().AddValue(1);
    EXPECT_EQ(tick(120), 0);
    // The same user returns and the held change goes out in the first half second: time without a
    // user does not count as refusals.
    SignInAs(UserData::UserId());
    EXPECT_EQ(tick(0.5), 1);
    EXPECT_EQ(cloudGold(), 53);
}

TEST_F(CloudDocumentTest, DataThatIsNotSavedGetsNoUpdater) {
    struct Scratch : RemotableUserData<FirestoreUserData> {
        void Fields(FieldList&) override {}
        void OnRemoteDataSync(FirestoreUserData&) override {}
        void OnRemoteDataCreated(FirestoreUserData&) override {}
    } scratch;
    // The flag is read when the updater is created. The same object therefore gets none now, and
    // after the flag is set it shares the remote data already loaded.
    scratch.saveLocally = false;
    scratch.CreateRemoteUpdater();
    EXPECT_FALSE(scratch.RemoteData());
    scratch.saveLocally = true;
    scratch.CreateRemoteUpdater();
    EXPECT_EQ(scratch.RemoteData(), &Remote());
}

TEST_F(CloudDocumentTest, TheManagerLoadsOnceAndNamesWhatIsMissing) {
    struct Notes : BaseRemoteData {
        void UploadData() override {}
    };
    const auto loadNotes = [this] { Await(RemoteDataManager::GetOrCreate<Notes>("Notes", "1")); };
    // Two separate failures: first no factory is registered for the type, then the registered one
    // cannot build it, since Notes lacks the base class it demands.
    EXPECT_THAT(loadNotes, ThrowsMessage<std::invalid_argument>(HasSubstr("Can not find Factory with")));
    RemoteDataManager::SetFactory<Notes>(std::make_unique<Firestore>());
    EXPECT_THAT(loadNotes, ThrowsMessage<std::invalid_argument>(HasSubstr("must be sub class of")));

    const std::string code = UserData::ProfileId();
    // Loaded data is found by its type. The other collection and id are ignored, and the result is
    // there without waiting.
    EXPECT_EQ(RemoteDataManager::GetOrCreate<FirestoreUserData>("Other", "id").Result(), &Remote());
    EXPECT_EQ(UserData::ProfileId(), code);

    Await(RemoteDataManager::DeleteAll());
    EXPECT_TRUE(CloudDocument().IsNull());
    // User data points to the remote object without keeping it alive past this call, so the
    // pointer must be empty afterwards.
    RemoteDataManager::CleanUp();
    EXPECT_FALSE(UserData::Ins().RemoteData());
}

}  // namespace
}  // namespace pelora
