#include <fstream>
#include <sstream>

#include "definitions/settings/global_config.h"
#include "platform/encoding/crypto.h"
#include "platform/local/storage/database.h"
#include "support/damaged_rows.h"
#include "support/game_test.h"

namespace pelora {
namespace {

constexpr char kCoins[] = "VXNlckN1cnJlbmN5";
constexpr char kBoard[] = "VXNlckJvYXJkU2F2ZURhdGE=";
constexpr char kChosenBoosters[] = "U2VsZWN0Qm9vc3RlckxvY2FsRGF0YQ==";
constexpr char kUserData[] = "VXNlckRhdGE=";
constexpr char kCollection[] = "VXNlckNvbGxlY3Rpb25TYXZlRGF0YQ==";
constexpr char kDailyTasks[] = "VXNlclNhdmVEYXRh";

/// A player who started the game from the desktop sees no log, and must hear of damaged saves on the screen: what was
/// lost, in the player's words, and where the copy that was kept really is.
class DamagedDataNoticeTest : public GameTest {
public:
    /// Runs between the end of one world and the start of the next, when no file is open.
    void PrepareWorld() override {
        if (const auto damage = std::exchange(damage_, {})) damage();
    }

    std::filesystem::path File(std::string_view name) const { return options.launch.dataFolder / name; }

    std::string Bytes(std::string_view name) const {
        return (std::ostringstream() << std::ifstream(File(name), std::ios::binary).rdbuf()).str();
    }

    void Write(std::string_view name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    void FlipBit(std::string_view name, std::size_t at) const {
        std::string bytes = Bytes(name);
        bytes.at(at) ^= 1;
        Write(name, bytes);
    }

    /// Damages the middle of an entry, which the database itself cannot notice.
    void FlipBitOfEntry(std::string_view entry) const {
        const std::string content =
            Database(File("device.db")).First("SELECT content FROM entries WHERE name = ?", entry).value().Text(0);
        FlipBit("device.db", Bytes("device.db").find(content.substr(content.size() / 2, 16)));
    }

    /// Leaves beside the file the log of two changes that a crash kept from it, the first of them damaged.
    void DamageLog() const {
        const std::string file = Bytes("device.db");
        std::string log;
        {
            Database database(File("device.db"));
            database.Run("PRAGMA wal_autocheckpoint = 0");
            for (const char* key : {"first", "second"}) database.Run("INSERT INTO preferences VALUES (?, 1)", key);
            log = Bytes("device.db-wal");
        }
        Write("device.db", file);
        constexpr std::size_t kFirstPage = 32 + 24;
        log.at(kFirstPage + 100) ^= 1;
        Write("device.db-wal", log);
    }

protected:
    /// Plays a little and quits, so that every entry is saved; the next world starts after `damage`. Gives the state
    /// before the quit.
    Json PlayThenDamage(std::function<void()> damage) {
        Boot();
        Drive("start");
        Drive("play 3");
        EXPECT_FALSE(NoticeShown());
        Json played = State();
        world->Quit();
        damage_ = std::move(damage);
        return played;
    }

    bool NoticeShown() { return std::ranges::count(State().At("popups").Items(), Json("DamagedDataPopup")) > 0; }

    /// What the notice must never say: the name of a class, or that of a copy inside a file as if it lay in the folder.
    static void ExpectNoInnerNames() {
        EXPECT_FALSE(Shows("UserCurrency"));
        EXPECT_FALSE(Shows("UserBoardSaveData"));
        EXPECT_FALSE(Shows("UpdateJournal"));
        EXPECT_FALSE(Shows(".backup"));
    }

    std::function<void()> damage_;
};

using Damage = std::function<void(const DamagedDataNoticeTest&)>;

/// Loses these rows of `device.db` with the file: each has the length of its payload flipped.
Damage LoseRows(std::vector<const char*> entries) {
    return [entries = std::move(entries)](const DamagedDataNoticeTest& test) {
        for (const char* entry : entries) DamageRowLength(test.File("device.db"), entry);
    };
}

struct Accident {
    const char* name;
    const char* profile;
    Damage happen;
    std::vector<const char*> told;
    /// The player's coins are as they were.
    bool keepsCoins = false;
    /// What would be untrue of the whole.
    std::vector<const char*> untold = {};
};

class EachDamage : public DamagedDataNoticeTest, public testing::WithParamInterface<Accident> {
public:
    static void FlipJournal(const DamagedDataNoticeTest& test) {
        const auto row = Database(test.File("device.db"))
                             .First("SELECT name FROM entries WHERE name LIKE 'VXBkYXRlSm91cm5hbC5Vc2Vycy%'");
        test.FlipBitOfEntry(row.value().Text(0));
    }
};

const Accident kAccidents[] = {
    {"AFileAndAnEntryInIt",
     "offline",
     [](const DamagedDataNoticeTest& test) {
         test.FlipBitOfEntry(kCoins);
         test.FlipBit("device.db", 3);
     },
     {"Your save file, device.db, was damaged. All that could be read of it is back",
      "The damaged file is kept as device.db.damaged-1.",
      "Your coins and cash could not be read. This starts afresh, as for a new player.",
      "A copy of the damaged save is kept inside device.db."}},
    {"ARowLostWithItsFile",
     "offline",
     LoseRows({kBoard}),
     {"Your save file, device.db, was damaged. All that could be read of it is back.\n"
      "The damaged file is kept as device.db.damaged-1.",
      "The board and tray of the level in play could not be read. The level goes on from an empty board with new "
      "pieces. Your level, score and coins are kept."},
     true,
     {"the rest started afresh", "A copy of the damaged save"}},
    {"RowsLostWithTheirFile",
     "offline",
     LoseRows({kBoard, kCoins}),
     {"Your coins and cash could not be read. This starts afresh, as for a new player.",
      "The board and tray of the level in play could not be read. The level goes on from an empty board with new "
      "pieces. Your level and score are kept."},
     false,
     {"coins are kept"}},
    {"ManyRowsLostWithTheirFile",
     "offline",
     LoseRows({kBoard, kCoins, kCollection, kDailyTasks}),
     {"Your coins and cash; your donuts' levels and cards; and today's daily tasks and the bakery's timers could not "
      "be read. These start afresh, as for a new player.",
      "The board and tray of the level in play could not be read. The level goes on from an empty board with new "
      "pieces. Your level and score are kept."}},
    {"RowsLostWithTheirFileAndPutBackByTheCloud",
     "connected",
     LoseRows({kBoard, kCoins, kUserData}),
     {"Your coins and cash and your level, score, boosters, cards and settings could not be read. Your cloud save "
      "put these back.",
      "The board and tray of the level in play could not be read. The level goes on from an empty board with new "
      "pieces."},
     true,
     {"afresh, as for a new player", "are kept."}},
    {"CoinsPutBackByTheCloudBesideALostBoard",
     "connected",
     LoseRows({kBoard, kCoins}),
     {"Your coins and cash could not be read. Your cloud save put this back.",
      "The board and tray of the level in play could not be read. The level goes on from an empty board with new "
      "pieces. Your level and score are kept."},
     true,
     {"coins are kept"}},
    {"AnEntryThatTheCloudKeepsToo",
     "connected",
     [](const DamagedDataNoticeTest& test) { test.FlipBitOfEntry(kCoins); },
     {"Your coins and cash could not be read. Your cloud save put this back.",
      "A copy of the damaged save is kept inside device.db."},
     true},
    {"TheRecordOfChangesOnTheirWayToTheCloud",
     "connected",
     &EachDamage::FlipJournal,
     {"The record of your progress on its way to the cloud could not be read. Whatever of it had not reached the "
      "cloud is lost",
      "A copy of the damaged save is kept inside device.db."}},
    {"AnEmptiedFile",
     "offline",
     [](const DamagedDataNoticeTest& test) { test.Write("backend.db", ""); },
     {"The file of your account and cloud save, backend.db, was empty, so it started afresh."}},
    {"TheLogOfTheLatestChanges",
     "offline",
     [](const DamagedDataNoticeTest& test) { test.DamageLog(); },
     {"Your save file, device.db, lost its latest changes", "They are kept as device.db-wal.damaged-1."}},
};

TEST_P(EachDamage, IsToldOnceInThePlayersWords) {
    options.launch.profile = GetParam().profile;
    const Json played = PlayThenDamage([this] { GetParam().happen(*this); });
    Boot();
    ASSERT_TRUE(NoticeShown());
    for (const char* told : GetParam().told) EXPECT_TRUE(Shows(told)) << told;
    EXPECT_TRUE(Shows(options.launch.dataFolder.string()));
    for (const char* untold : GetParam().untold) EXPECT_FALSE(Shows(untold)) << untold;
    ExpectNoInnerNames();
    if (GetParam().keepsCoins) EXPECT_EQ(State().At("coins"), played.At("coins"));
    Drive("start");

    Restart();
    EXPECT_FALSE(NoticeShown());
}

INSTANTIATE_TEST_SUITE_P(Damage, EachDamage, testing::ValuesIn(kAccidents),
                         [](const auto& info) { return std::string(info.param.name); });

// The start reads the stored board, to give back the boosters of a run that ended before they had done their work, and
// so finds its damage before the player asks for the board.
TEST_F(DamagedDataNoticeTest, ABoardFoundDamagedIsToldWithWhatWasKept) {
    const Json before = PlayThenDamage([this] { FlipBitOfEntry(kBoard); });
    ASSERT_FALSE(before.At("board").Members().empty());
    Boot();

    ASSERT_TRUE(NoticeShown());
    EXPECT_TRUE(
        Shows("The board and tray of the level in play could not be read. The level goes on from an empty "
              "board with new pieces. Your level, score and coins are kept."));
    EXPECT_TRUE(Shows("A copy of the damaged save is kept inside device.db."));
    ExpectNoInnerNames();
    const Json after = State();
    EXPECT_EQ(after.At("stats").At("Level"), before.At("stats").At("Level"));
    EXPECT_EQ(after.At("stats").At("Score"), before.At("stats").At("Score"));
    EXPECT_EQ(after.At("coins"), before.At("coins"));
    Drive("start");
    EXPECT_TRUE(State().At("board").Members().empty());
}

// A booster under way that cannot be read costs only itself: the notice names it, and keeps to the truth that the
// board, the tray and the other boosters under way are as they were.
TEST_F(DamagedDataNoticeTest, ABoosterThatCannotBeReadIsToldAloneAndTheBoardKept) {
    Boot();
    Drive("start");
    Drive("play 3");
    // It waits for a pink dish.
    Drive("set board 0,0=YYBB-- 2,2=GG----");
    Drive("booster Eraser P");
    const Json before = State();
    ASSERT_EQ(before.At("stored").At("boosters"), Json::Array({Json("granted BoosterEraser")}));
    const std::string password = GlobalConfig::Ins().savePassword;
    world->Quit();
    damage_ = [this, password] {
        Database database(File("device.db"));
        const std::string sealed = database.First("SELECT content FROM entries WHERE name = ?", kBoard).value().Text(0);
        Json entry = Json::Parse(Crypto::Unseal(sealed, password).value());
        // A level, which is no booster.
        entry["boostersUnderway"].Append(Json::Parse(R"({"stat": {"id": 735774451}})"));
        database.Run("UPDATE entries SET content = ? WHERE name = ?", Blob{Crypto::Seal(entry.Dump(), password)},
                     kBoard);
    };
    Boot();

    ASSERT_TRUE(NoticeShown());
    EXPECT_TRUE(
        Shows("A booster in use on the board could not be read, and is lost. The board, the tray and your other "
              "boosters are kept.\nA copy of the damaged save is kept inside device.db."));
    ExpectNoInnerNames();
    const Json after = State();
    EXPECT_EQ(after.At("stored"), before.At("stored"));
    EXPECT_EQ(after.At("stats").At("Level"), before.At("stats").At("Level"));

    Restart();
    EXPECT_FALSE(NoticeShown());
}

// The boosters chosen for the level are read only once the player asks for the board: the notice comes in play.
TEST_F(DamagedDataNoticeTest, DamageFoundInPlayIsToldThere) {
    PlayThenDamage([this] { FlipBitOfEntry(kChosenBoosters); });
    Boot();
    ASSERT_FALSE(NoticeShown());
    Drive("tap playBtn");
    Drive("settle");

    ASSERT_TRUE(NoticeShown());
    EXPECT_TRUE(
        Shows("The boosters chosen for the level in play could not be read. None is chosen now. The boosters "
              "you own are kept."));
    ExpectNoInnerNames();
}

}  // namespace
}  // namespace pelora
