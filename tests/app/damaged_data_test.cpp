#include "app/programs_test.h"
#include "engine/data/json.h"
#include "platform/local/storage/database.h"
#include "support/damaged_rows.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char kCoins[] = "VXNlckN1cnJlbmN5";
constexpr char kBoard[] = "VXNlckJvYXJkU2F2ZURhdGE=";

/// A player with 4321 coins, whose data folder meets with an accident.
class DamagedDataTest : public ProgramsTest {
protected:
    static constexpr char kDrive[] = "halfdozen-drive --profile connected --seed 1 --now 2026-03-10T09:00:00";
    static constexpr char kEarnCoins[] = "start\\nset coins 4321\\nplay 3\\nwait 21\\n";

    void PlayAndQuit() { Run(fmt::format("printf '{}' | {} --data saved", kEarnCoins, kDrive)); }

    /// Leaves the write-ahead logs behind.
    void PlayAndCrash() {
        Run(
            fmt::format("mkfifo in out; {} --data saved <in >out & exec 3>in; printf '{}' >&3; "
                        "head -n 4 out; kill -KILL $!; wait",
                        kDrive, kEarnCoins));
    }

    /// The output passes through a pipe, which no limit on files holds up. The log is the game's: a build that counts
    /// which lines run writes its counts as it ends, which the same limit stops, and says so in lines of its own.
    Outcome Resume(const std::string& limit = "unlimited") {
        return Run(
            fmt::format("printf 'start\\nplay 2\\nwait 2\\nstate\\n' | (ulimit -f {}; {} --data data 2>&1) | cat >all; "
                        "grep coins all; grep -v -e '^{{\"ok\":true' -e '^LLVM Profile ' all >&2",
                        limit, kDrive));
    }

    static int CoinsIn(const Outcome& outcome) {
        const Json state = Json::Parse(outcome.output);
        EXPECT_EQ(state.At("view").AsText(), "IngameView");
        EXPECT_EQ(state.At("errors").AsInt(), 0);
        return state.At("coins").AsInt();
    }

    void RestoreData() { Run("rm -rf data; cp -r saved data"); }

    void DamageRows(std::initializer_list<const char*> entries) {
        for (const char* entry : entries) DamageRowLength(folder.Path() / "data/device.db", entry);
    }

    void FlipBit(const std::string& file, std::size_t at) {
        std::string bytes = Read(file);
        bytes.at(at) ^= 1;
        std::ofstream(folder.Path() / file, std::ios::binary) << bytes;
    }

    /// Damages the middle of the value that the query finds, which SQLite itself cannot notice.
    void FlipBitOfValue(const std::string& file, Sql query) {
        const std::string value = Database(folder.Path() / file).First(query).value().Text(0);
        FlipBit(file, Read(file).find(value.substr(value.size() / 2, 16)));
    }

    struct Accident {
        std::function<void()> happen;
        const char* report;
        /// Not empty afterwards.
        const char* keptFile;
    };

    void ExpectToSurvive(const Accident& accident) {
        SCOPED_TRACE(accident.report);
        RestoreData();
        accident.happen();
        const Outcome outcome = Resume();
        EXPECT_GE(CoinsIn(outcome), 4321);
        EXPECT_THAT(outcome.log, HasSubstr(accident.report));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
        EXPECT_NE(Read(accident.keptFile), "");
    }
};

TEST_F(DamagedDataTest, ADamagedFileIsReportedAndKept) {
    PlayAndQuit();
    ExpectToSurvive({[&] { Run("truncate -s -5000 data/backend.db"); }, "kept as backend.db.damaged-1",
                     "data/backend.db.damaged-1"});
    ExpectToSurvive({[&] { FlipBit("data/device.db", 3); }, "kept as device.db.damaged-1", "data/device.db.damaged-1"});
    ExpectToSurvive({[&] { Run("truncate -s 0 data/backend.db"); }, "backend.db is empty", "data/backend.db"});
}

// A damaged length in the header of a row makes the database find the page that holds it damaged.
TEST_F(DamagedDataTest, TheRowsThatADamagedFileLostAreCounted) {
    PlayAndQuit();
    ExpectToSurvive(
        {[&] { DamageRows({kBoard}); }, "kept as device.db.damaged-1 (rows lost: 1)", "data/device.db.damaged-1"});
    ExpectToSurvive({[&] { DamageRows({kBoard, kCoins}); }, "kept as device.db.damaged-1 (rows lost: 2)",
                     "data/device.db.damaged-1"});
}

// An offline run that goes on from a file that lost the coins must not take the place of the cloud's coins.
TEST_F(DamagedDataTest, WhatADamagedFileLostIsLeftToTheCloud) {
    PlayAndQuit();
    RestoreData();
    DamageRows({kCoins});
    Run("printf 'start\\nplay 2\\nwait 21\\n' | halfdozen-drive --profile offline --seed 1 --now 2026-03-10T09:00:00 "
        "--data data");
    EXPECT_GE(CoinsIn(Resume()), 4321);
}

TEST_F(DamagedDataTest, TheDeviceAndTheCloudStandInForEachOther) {
    PlayAndQuit();
    ExpectToSurvive({[&] { FlipBitOfValue("data/backend.db", "SELECT fields FROM documents"); },
                     "A cloud document of Users was damaged", "data/backend.db"});
    ExpectToSurvive(
        {[&] { FlipBitOfValue("data/device.db", "SELECT content FROM entries WHERE name = 'VXNlckN1cnJlbmN5'"); },
         "The saved UserCurrency could not be read", "data/device.db"});
}

TEST_F(DamagedDataTest, WhatACrashLeftInTheLogIsNeverDroppedInSilence) {
    PlayAndCrash();
    ExpectToSurvive({[&] { FlipBit("data/device.db-wal", Read("data/device.db-wal").size() / 2 / 4120 * 4120 + 1000); },
                     "kept as device.db-wal.damaged-1", "data/device.db-wal.damaged-1"});

    RestoreData();
    Run("truncate -s 0 data/device.db data/backend.db");
    EXPECT_GE(CoinsIn(Resume()), 4321);
}

// Anyone who can write to the folder could put a link there, to a database that others can read, or to a file of the
// player's that the game would spoil.
TEST_F(DamagedDataTest, ALinkInThePlaceOfAFileOfTheGameIsPutAsideAndWhereItLeadsIsLeftAlone) {
    PlayAndQuit();
    const struct {
        const char* link;
        const char* report;
        const char* keptAs;
    } cases[] = {{"device.db", "device.db was a link", "device.db.damaged-1"},
                 {"backend.db", "backend.db was a link", "backend.db.damaged-1"},
                 {"device.db-wal", "device.db-wal was a link", "device.db-wal.damaged-1"},
                 {"backend.db-shm", "", ""}};
    for (const auto& [link, report, keptAs] : cases) {
        SCOPED_TRACE(link);
        RestoreData();
        Run(fmt::format("cp saved/backend.db other.db && chmod 0666 other.db && ln -sf ../other.db data/{}", link));
        const std::string other = Read("other.db");
        const Outcome outcome = Resume();
        CoinsIn(outcome);
        EXPECT_EQ(Read("other.db"), other);
        EXPECT_FALSE(fs::is_symlink(folder.Path() / "data" / link));
        EXPECT_THAT(outcome.log, HasSubstr(report));
        if (*keptAs) EXPECT_TRUE(fs::is_symlink(folder.Path() / "data" / keptAs));
    }
}

TEST_F(DamagedDataTest, OnAFullDiskTheGameIsPlayedAndTheSavesStayAsTheyWere) {
    PlayAndQuit();
    RestoreData();
    const Outcome outcome = Resume("0");
    EXPECT_GE(CoinsIn(outcome), 4321);
    EXPECT_THAT(outcome.log, HasSubstr("Progress could not be saved"));
    EXPECT_LE(std::ranges::count(outcome.log, '\n'), 3) << outcome.log;
    EXPECT_TRUE(Read("data/device.db") == Read("saved/device.db"));
}

}  // namespace
}  // namespace pelora
