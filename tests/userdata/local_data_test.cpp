/*
 * Checks when saved objects reach the disk and what comes back after a quit, a kill, a failed read
 * or a deletion. Diary's hooks leave traces in its fields, and the fixture reads entries straight
 * from the store, so memory and disk can be compared at each step. Restart is a quit, which runs
 * the quit hook and saves. CrashAndRestart leaves only what was already written. Between HoldTurn
 * and StoreTurn ordinary saves wait, while a SaveAtOnce scope or a changed setting gets through.
 */
#include "platform/save_store.h"
#include "support/killed_save_store.h"
#include "userdata/sample_player.h"

namespace pelora {

/// Remembers which hooks have run, and fails to load the page "torn".
class Diary : public BaseUserData {
public:
    static Diary& Ins() { return LocalData::Get<Diary>(); }

    // Only these two are stored. The hook log and the login count start afresh with each object,
    // so they show what happened to this one alone.
    void Fields(FieldList& f) override {
        f("page", page);
        f("ink", ink);
    }
    void OnInit() override { hooks += "init "; }
    void OnLoad() override {
        hooks += "load ";
        // Subscribing comes before the throw on purpose: a load that fails leaves a handler
        // behind, and the backup test checks that it is never heard.
        UserData::Ins().onLogin.Add(*this, [this](bool) { ++logins; });
        if (page == "torn") throw std::runtime_error("the page is torn");
    }
    void OnPause() override { hooks += "pause "; }
    // Leaves a dot in the saved page, which tells a quit from a kill: "turn." was written after
    // this hook, "turn" without it.
    void OnQuit() override { page += "."; }

    std::string page;
    std::string ink = "blue";
    std::string hooks;
    int logins = 0;
};

namespace {

class LocalDataTest : public SamplePlayerTest {
protected:
    // Counts the store's writes through the fault point that each of them passes.
    static int Writes() { return Faults::Ins().Count("save.write"); }
    static std::string SavedPage() { return SavedEntry("Diary").At("page").AsText(); }
    // Puts raw text where Diary's entry belongs, valid or not. It must run before the first
    // Diary::Ins() of a session, which is when the entry is read.
    static void WriteEntry(std::string_view content) {
        Service<SaveStore>().Save(LocalData::EncodeString("Diary"), content, GlobalConfig::Ins().savePassword);
    }
    static std::string Backup(int number) {
        const std::string name = LocalData::BackupName(LocalData::EncodeString("Diary"), number);
        return Service<SaveStore>().Load(name, GlobalConfig::Ins().savePassword);
    }
};

TEST_F(LocalDataTest, AFreshObjectIsWrittenAtOnceAndReadBackWithoutItsInitHook) {
    // A fresh object runs both hooks and is written without being dirty. One that was read back
    // runs only the load hook.
    EXPECT_EQ(Diary::Ins().hooks, "init load ");
    EXPECT_EQ(SavedEntry("Diary").Dump(), R"({"$type":"pelora.Diary","page":"","ink":"blue"})");

    Diary::Ins().page = "Dear diary";
    Restart();
    EXPECT_EQ(Diary::Ins().hooks, "load ");
    EXPECT_EQ(Diary::Ins().page, "Dear diary.") << "a quit runs the hook, then writes even what is not dirty";
}

TEST_F(LocalDataTest, AFieldThatAnOlderEntryLacksKeepsItsDefault) {
    WriteEntry(R"({"page":"old","gone":1})");
    EXPECT_EQ(Diary::Ins().page, "old");
    EXPECT_EQ(Diary::Ins().ink, "blue");
}

TEST_F(LocalDataTest, WritesWhatIsDirtyEveryTwentySecondsAndOnPause) {
    Diary& diary = Diary::Ins();
    RunFrames();
    // The save interval must run on real time, so a game whose time stands still is saved as well.
    Time::SetScale(0);
    const int before = Writes();

    diary.page = "one";
    diary.DirtyAndNotify();
    // At 19.5 seconds the entry is still the fresh one, and at 20.5 the change is there. The next
    // 25 seconds bring no write, because nothing is dirty any more.
    RunSeconds(19.5);
    EXPECT_EQ(SavedPage(), "");
    RunSeconds(1);
    EXPECT_EQ(SavedPage(), "one");
    RunSeconds(25);
    EXPECT_EQ(Writes(), before + 1);

    diary.page = "two";
    // Marked dirty without a notification. The pause writes it at once, with no wait for the
    // interval.
    diary.dirty = true;
    world->SetPaused(true);
    world->SetPaused(false);
    EXPECT_EQ(SavedPage(), "two");
    EXPECT_EQ(diary.hooks, "init load pause ");
}

// A turn of the board holds every save until the board at rest is stored with them; a quit before that keeps none of
// what the turn changed, and all the rest.
TEST_F(LocalDataTest, AHeldTurnIsWrittenWholeAtItsEndAndAQuitBeforeKeepsNoneOfIt) {
    const auto playTurn = [this] {
        Diary::Ins().page = "before";
        Diary::Ins().dirty = true;
        LocalData::HoldTurn();
        EXPECT_EQ(SavedPage(), "before") << "what changed before the turn is written as it begins";
        Diary::Ins().page = "turn";
        // From here the turn tries the ways to the disk one by one: a direct save, a saving
        // change, a SaveTogether scope, SaveSoon and a pause. None may get through. The turn earns
        // 2 gold.
        Diary::Ins().Save();
        Gold().AddValue(1, true);
        {
            const SaveTogether together;
            Gold().AddValue(1);
        }
        LocalData::SaveSoon();
        RunFrames();
        world->SetPaused(true);
        world->SetPaused(false);
        EXPECT_EQ(SavedPage(), "before");
    };
    playTurn();
    // The kill comes in the middle of storing the turn, which touches two objects. Neither may
    // keep its part, so the page is "before" and the gold is back at 50.
    KilledSaveStore::After(1);
    LocalData::StoreTurn();
    CrashAndRestart();
    EXPECT_EQ(Diary::Ins().page, "before");
    EXPECT_EQ(Gold().Value(), 50) << "killed in the turn's write";

    playTurn();
    LocalData::StoreTurn();
    EXPECT_EQ(SavedPage(), "turn");
    CrashAndRestart();
    EXPECT_EQ(Diary::Ins().page, "turn");
    // The first turn was lost whole and the second stored whole: 50 + 2.
    EXPECT_EQ(Gold().Value(), 52);

    LocalData::HoldTurn();
    Gold().AddValue(1, true);
    Restart();
    EXPECT_EQ(Gold().Value(), 52) << "the turn was cut short";
    EXPECT_EQ(Diary::Ins().page, "turn.") << "the quit's own hook and save are kept";

    // A pause in a held turn writes nothing either, so the kill afterwards leaves the page of the
    // last quit.
    LocalData::HoldTurn();
    Diary::Ins().page = "cut";
    world->SetPaused(true);
    CrashAndRestart();
    EXPECT_EQ(Diary::Ins().page, "turn.");
}

// What the player gets beside a held turn is kept at once, without the turn's own change to the same objects, and
// comes with it once the turn is stored.
TEST_F(LocalDataTest, AChangeBesideAHeldTurnIsKeptAtOnceAndTheTurnsPayOnlyWithIt) {
    const auto playTurn = [] {
        LocalData::HoldTurn();
        Gold().AddValue(5, true);
        Diary::Ins().ink = "turn";
        Diary::Ins().Save();
        {
            // The turn has already changed both objects and asked to save them. Only what changes
            // inside this scope goes to the disk, so the 100 is kept and the 5 waits.
            const SaveAtOnce together;
            Gold().AddValue(100, true);
            Diary::Ins().page += "+";
            Diary::Ins().Save();
        }
        UserData::SetHapticOn(!UserData::HapticOn());
    };
    // Makes the diary before the turn, so that its first write is not held back and the entry
    // holds the default ink.
    Diary::Ins();
    const bool haptic = UserData::HapticOn();
    playTurn();
    EXPECT_EQ(SavedPage(), "+");
    EXPECT_EQ(SavedEntry("Diary").At("ink").AsText(), "blue") << "the turn's change to the same object waits";
    CrashAndRestart();
    // 50 + 100, without the turn's 5.
    EXPECT_EQ(Gold().Value(), 150) << "killed in the turn";
    EXPECT_EQ(Diary::Ins().page, "+");
    EXPECT_EQ(Diary::Ins().ink, "blue");
    EXPECT_NE(UserData::HapticOn(), haptic) << "a setting is kept at once";

    playTurn();
    Restart();
    // 150 + 100, and again the 5 is lost, as a quit drops an unfinished turn too.
    EXPECT_EQ(Gold().Value(), 250) << "a quit in the turn";
    EXPECT_EQ(Diary::Ins().page, "++") << "the turn changed it too, so the quit's own hook is not kept";
    EXPECT_EQ(UserData::HapticOn(), haptic);

    playTurn();
    {
        const SaveAtOnce again;
        Gold().AddValue(10, true);
    }
    LocalData::StoreTurn();
    CrashAndRestart();
    // This turn is stored, so its pay counts: 250 + 5 + 100 + 10.
    EXPECT_EQ(Gold().Value(), 365) << "the turn's coins and both grants";
    EXPECT_EQ(Diary::Ins().ink, "turn");
}

TEST_F(LocalDataTest, TheSwitchesKeepThingsOffTheDisk) {
    Diary& diary = Diary::Ins();
    // This stops the automatic writes, such as the one on pause, but not a direct Save.
    LocalData::Ins().allowSave = false;
    diary.page = "passes";
    diary.dirty = true;
    world->SetPaused(true);
    EXPECT_EQ(SavedPage(), "");
    diary.Save();
    EXPECT_EQ(SavedPage(), "passes");

    // The object's own switch is the stricter one and stops a direct Save as well.
    diary.saveLocally = false;
    diary.page = "private";
    diary.Save();
    EXPECT_EQ(SavedPage(), "passes");
}

TEST_F(LocalDataTest, EveryEntryThatFailsToLoadGetsABackupOfItsOwn) {
    WriteEntry(R"({"page":"torn"})");
    // The failed object is replaced by a fresh one, so the page is empty and the "torn" text lives
    // on only in the backup.
    EXPECT_EQ(Diary::Ins().page, "");
    EXPECT_TRUE(Logged("LocalData failed to Diary data with Exeception: the page is torn"));
    LogIn();
    EXPECT_EQ(Diary::Ins().logins, 1) << "and the half-loaded object hears nothing";

    Restart();
    // A second kind of failure, text that does not parse. It takes the next free number and leaves
    // the first backup as it was.
    WriteEntry("not JSON");
    EXPECT_EQ(Diary::Ins().page, "");
    EXPECT_EQ(Backup(1), R"({"page":"torn"})");
    EXPECT_EQ(Backup(2), "not JSON");
    EXPECT_FALSE(Logged(GlobalConfig::Ins().savePassword));
}

TEST_F(LocalDataTest, AnUnreadEntryIsNotOverwrittenUntilItsBackupExists) {
    WriteEntry(R"({"page":"precious"})");
    // Diary's load hook asks for UserData. Loading that first keeps its own read and write from
    // using up the single faults set below.
    UserData::Ins();
    Faults::Ins().Fail("save.read", 1);
    Faults::Ins().Fail("save.write", 1);
    EXPECT_EQ(Diary::Ins().page, "");
    // The read failed and so did the backup's write. The fresh diary must not be written now, or
    // the only copy of the old entry would be lost.
    EXPECT_EQ(SavedPage(), "precious");
    // The faults are spent, so this save can make the backup before it replaces the entry.
    Diary::Ins().Save();
    EXPECT_EQ(Backup(1), R"({"page":"precious"})");
}

TEST_F(LocalDataTest, DeleteAllSparesWhatAsksToStay) {
    Diary::Ins().page = "gone";
    Diary::Ins().Save();
    bool warned = false;
    Diary::Ins().OnDelete.Add(*this, [&] { warned = true; });
    UserData::Ins().preventDelete = true;
    UserData::SetStat(kStars, 7);

    LocalData::DeleteAll();
    EXPECT_TRUE(warned);
    // The deleted diary comes back as a fresh object on the next access, while the stat keeps 7
    // and not its initial 3.
    EXPECT_EQ(Diary::Ins().page, "");
    EXPECT_EQ(UserData::Stat(kStars), 7);
}

TEST_F(LocalDataTest, AnObserverIsCalledOnSubscribingAndAHandlerOnlyWhenItAsks) {
    struct Listener : IObserver {
        void OnNotify(IObservable&, const Scopes& scopes) override { heard.push_back(scopes); }
        std::vector<Scopes> heard;
    } listener;
    int calls = 0;
    Diary::Ins().Subscribe(listener, {"a", "b"});
    Diary::Ins().Subscribe("a", {*this, [&](BaseUserData&) { calls += 1; }}, false);
    Diary::Ins().Subscribe("b", {*this, [&](BaseUserData&) { calls += 10; }}, true);
    Diary::Ins().SaveAndNotify({"a"});
    // The first call comes from subscribing and names both scopes, the second from the
    // notification and names only its own.
    EXPECT_EQ(listener.heard, (std::vector<Scopes>{{"a", "b"}, {"a"}}));
    // Handler "b" ran once on subscribing for 10, and handler "a" once on the notification for 1.
    EXPECT_EQ(calls, 11);
}

TEST_F(LocalDataTest, ThePlayersStateSurvivesARestartInTheStoredForm) {
    UserData::SetStat(kSpeed, 2.0f);
    UserData::AddStat(kGems, 4);
    UserData::SetUserName("Ann");
    UserData::SetMusicOn(false);
    Gold().AddValue(25.5);
    Hammer().AddAmount(1);
    UserInventory::Create<Sword>(kSword, 77)->engraving = "Mine";
    UserInventory::FindOrCreateChestKey(kChest).AddAmount(2);
    Restart();

    EXPECT_EQ(UserData::Stat("Speed"), 2.0f);
    EXPECT_EQ(UserData::Stat("Gems"), 4);
    EXPECT_EQ(UserData::UserName(), "Ann");
    EXPECT_FALSE(UserData::MusicOn());
    EXPECT_EQ(UserCurrency::Get("Gold")->Value(), 75.5);
    EXPECT_EQ(Hammer().Amount(), 9);
    EXPECT_EQ(UserInventory::Find<Sword>(77)->engraving, "Mine");
    EXPECT_EQ(UserInventory::FindChestKey(kChest)->Amount(), 2);

    EXPECT_TRUE(Service<SaveStore>().Exists("VXNlckRhdGE="));
    EXPECT_TRUE(Service<SaveStore>().Exists("VXNlckludmVudG9yeQ=="));
    const Json saved = SavedEntry("UserData");
    EXPECT_EQ(saved.At("$type"), "pelora.UserData");
    EXPECT_EQ(saved.At("nextDay").Dump(), R"({"id":1,"localTime":"2026-03-10T09:00:00.0000000+00:00"})");
    // The float is stored as its bit pattern read as an integer: 2.0f is 0x40000000, which is
    // 1073741824.
    EXPECT_EQ(saved.At("stats").Items()[1].Dump(),
              R"({"Key":9002,"Value":{"value":{"m_Type":"Float","m_IntValue":1073741824}}})");
    EXPECT_EQ(saved.At("safeStats").Dump(), R"([{"Key":9004,"Value":{"value":4}}])");

    const Json inventory = SavedEntry("UserInventory");
    // A plain item is stored without a type name, and one of a derived type with it, so that
    // loading can make a Sword again.
    EXPECT_FALSE(inventory.At("items").Items().front().At("Value").Contains("$type"));
    EXPECT_EQ(inventory.At("items").Items().back().At("Value"), Json::Parse(R"({"$type": "pelora.Sword", "id": 77,
        "detailId": 9203, "amount": 0, "locked": false, "stats": {}, "enums": {}, "engraving": "Mine"})"));
    EXPECT_EQ(inventory.At("chestKeys").Dump(), R"([{"Key":9401,"Value":{"chestId":9401,"amount":2}}])");
}

}  // namespace
}  // namespace pelora
