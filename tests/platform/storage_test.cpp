/*
 * Puts the save store, the preferences and the device's database file through crashes, full disks,
 * damage and wrong passwords. Saves go through the services, and the file is then read or altered
 * from outside in the callback of a restart, when the old run has let go of it and the new one has
 * not opened it yet. What the next run can load, and what it logs, decides the test. Forty entries
 * of known content serve as the measure of how much survived.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/databases.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The page size of the database file, by which the damage below is measured out.
constexpr std::size_t kPage = 4096;
constexpr int kEntries = 40;

// A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// While it lives, the system refuses every write to a file beyond its first `room` bytes.
class FullDisk {
public:
    // The limit holds for the whole process and not just for the database. The hard limit is left
    // as it was, because an ordinary process could not raise it again afterwards.
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes first: with the old signal handler back in place, a write beyond the limit
    // could end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // Runs before the constructor's body, so the signal is already ignored when the limit takes
    // hold. A write beyond it then fails with an error that the caller can see.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

class StorageTest : public PlatformTest {
protected:
    static SaveStore& Store() { return Service<SaveStore>(); }
    static Preferences& Prefs() { return Service<Preferences>(); }
    fs::path DeviceFile() const { return DataPath() / "device.db"; }

    // One letter per entry, 'A' to 'h' for the forty, so that an entry loaded under another's name
    // is noticed. At 900 bytes, four of them fit on a page.
    static std::string ContentOf(int entry) { return std::string(900, static_cast<char>('A' + entry)); }

    static void SaveEntries() {
        for (int i = 0; i < kEntries; ++i) Store().Save(std::to_string(i), ContentOf(i), "secret");
    }

    // Counts the entries that load. One that loads with the wrong content fails the test, since
    // damage may lose an entry but must not alter it unnoticed.
    static int SoundEntries() {
        int sound = 0;
        for (int i = 0; i < kEntries; ++i) {
            std::string loaded;
            try {
                loaded = Store().Load(std::to_string(i), "secret");
            } catch (const ServiceError&) {
                continue;  // A damaged entry fails to load, and does not count.
            }
            EXPECT_EQ(loaded, ContentOf(i));
            ++sound;
        }
        return sound;
    }
};

TEST_F(StorageTest, EntriesSurviveACrashAndAreNotStoredInTheClear) {
    // The length is given because the text starts with a zero byte, at which a plain conversion
    // would stop.
    const std::string picture("\0\xff binary", 9);
    Store().Save("profile", "older", "secret");
    Store().Save("profile", "a telling text", "secret");
    // The name is a piece of SQL and has to be stored as mere text. With an empty password an
    // entry can be saved as well.
    Store().Save("'; DROP TABLE entries; --", picture, "");
    Store().Save("empty", "", "secret");
    Store().Save("deleted", "x", "secret");
    Store().Delete("deleted");

    // A crash gives the run no chance to tidy up, so the file is looked at just as the saves left
    // it.
    CrashAndRestart([&] { EXPECT_THAT(ReadFile(DeviceFile()), Not(HasSubstr("telling"))); });

    EXPECT_EQ(Store().Load("profile", "secret"), "a telling text");
    EXPECT_EQ(Store().Load("'; DROP TABLE entries; --", ""), picture);
    // An empty entry exists and loads as an empty string, whereas a missing one throws.
    EXPECT_EQ(Store().Load("empty", "secret"), "");
    EXPECT_TRUE(Store().Exists("empty"));
    EXPECT_FALSE(Store().Exists("deleted"));
}

TEST_F(StorageTest, AnUnreadableEntryIsAnErrorAndCanStillBeKept) {
    Store().Save("locked", "content", "secret");
    Store().Save("open", "content", "");
    DamageEntry("open");

    EXPECT_THROW(Store().Load("locked", "wrong"), ServiceError);
    EXPECT_THROW(Store().Load("locked", ""), ServiceError);
    EXPECT_THROW(Store().Load("open", ""), ServiceError);
    EXPECT_THROW(Store().Load("missing", ""), ServiceError);

    // Copy takes no password, so even an entry that cannot be read can be put aside before a new
    // save replaces it.
    Store().Copy("locked", "backup");
    Store().Save("locked", "fresh", "wrong");
    EXPECT_EQ(Store().Load("backup", "secret"), "content");
}

TEST_F(StorageTest, PreferencesKeepTheirKindsAndAreSavedWhenTheGameEnds) {
    // Saved first so that the deletion has something in the file to remove. The changes after
    // Save() reach the file only because Restart() ends the run in order.
    Prefs().SetInt("gone", 1);
    Prefs().Save();
    Prefs().DeleteKey("gone");
    Prefs().SetInt("count", -7);
    Prefs().SetFloat("volume", 1);
    Prefs().SetString("date", "0310");

    Restart();

    EXPECT_EQ(Prefs().GetInt("count"), -7);
    EXPECT_EQ(Prefs().GetFloat("volume"), 1);
    EXPECT_EQ(Prefs().GetString("date"), "0310");
    // Kinds are not converted: a text made of digits is no int, so the default comes back.
    EXPECT_EQ(Prefs().GetInt("date", 5), 5);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(StorageTest, EachWriteThatTheFileKeepsIsCountedOnceAsItIsKept) {
    Store().Save("kept", "content", "secret");
    int writes = 0;
    // Set after the first save, which is therefore not counted. The cases share this counter and
    // the entry "kept".
    Service<DeviceDatabase>().AfterEachWrite([&writes] { ++writes; });
    const struct {
        const char* name;
        std::function<void()> act;
        int writes;
    } cases[] = {
        {"a save", [] { Store().Save("kept", "new", "secret"); }, 1},
        {"saves together, once all are kept",
         [&writes] {
             // Saves within Together are reported as one write at the end, so the count is still 0
             // inside.
             Store().Together([&writes] {
                 Store().Save("one", "1", "secret");
                 Store().Save("two", "2", "secret");
                 EXPECT_EQ(writes, 0);
             });
         },
         1},
        {"saves together that fail",
         [] {
             // The exception undoes the saves made before it, passes on to the caller and leaves
             // nothing to count.
             EXPECT_THROW(Store().Together([] {
                 Store().Save("three", "3", "secret");
                 throw ServiceError("no room");
             }),
                          ServiceError);
         },
         0},
        {"reads", [] { EXPECT_TRUE(Store().Exists("kept") && !Store().Load("kept", "secret").empty()); }, 0},
        {"a delete of nothing", [] { Store().Delete("missing"); }, 0},
        {"a copy and a delete",
         [] {
             Store().Copy("kept", "copy");
             Store().Delete("copy");
         },
         2},
        {"preferences saved",
         [] {
             Prefs().SetInt("count", 1);
             Prefs().Save();
         },
         1},
    };
    for (const auto& each : cases) {
        writes = 0;
        each.act();
        EXPECT_EQ(writes, each.writes) << each.name;
    }
}

TEST_F(StorageTest, OnAFullDiskAWriteFailsAndKeepsWhatWasThere) {
    Store().Save("profile", "old", "secret");
    Prefs().SetInt("count", 1);
    {
        // Lasts for this block alone, so that the restart below can write again. The failed
        // preferences stay in memory and are saved then, which is how count comes back as 1.
        const FullDisk full;
        EXPECT_THROW(Store().Save("profile", "new", "secret"), ServiceError);
        // Unlike a failed save of an entry, this does not throw and is only logged.
        Prefs().Save();
    }
    EXPECT_TRUE(Logged("The preferences could not be saved"));

    Restart();

    EXPECT_EQ(Store().Load("profile", "secret"), "old");
    EXPECT_EQ(Prefs().GetInt("count"), 1);
}

TEST_F(StorageTest, SavingOverAndOverDoesNotUseUpTheLastOfTheRoom) {
    // 40 pages are 163840 bytes. A hundred saves of one entry fit only if the room of the replaced
    // ones is used again.
    const FullDisk nearlyFull(40 * kPage);
    for (int i = 0; i < 100; ++i) Store().Save("board", std::to_string(i), "secret");
    EXPECT_EQ(Store().Load("board", "secret"), "99");
}

TEST_F(StorageTest, StartsOnAFullDiskWithWhatWasSaved) {
    SaveEntries();
    // Optional, so that the limit can begin between two runs and end before the test does.
    std::optional<FullDisk> full;
    Restart([&] { full.emplace(); });
    // The results are kept and checked after the limit is lifted, because until then a test report
    // written to a file would be cut off too.
    const int soundWhileFull = SoundEntries();
    SwitchDevice("first launch");
    const bool reported = Logged("changes made in this run will not be kept");
    full.reset();

    EXPECT_EQ(soundWhileFull, kEntries);
    EXPECT_TRUE(reported);
    // The file that the first launch could not fill must not pass for a damaged one, nor would one cut short by a kill.
    Restart();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty history.
    EXPECT_TRUE(Log::History().empty()) << Log::History().front().text;
    SwitchDevice("phone");
    EXPECT_EQ(SoundEntries(), kEntries);
}

TEST_F(StorageTest, ADamagedFileIsKeptAsideAndWhatCanBeReadIsRecovered) {
    struct Damage {
        const char* name;
        void (*inflict)(std::string&);
        int atLeast;
    };
    // Bytes 3 and 18 lie in the header, the column name in the schema. With four entries to a
    // page, one bad page may cost 4 of the 40 and two pages cut off may cost 8. Where just the
    // header or the first page is hit, no entry may be lost.
    const Damage damages[] = {
        {"magic", [](std::string& file) { file[3] ^= 1; }, kEntries},
        {"write version", [](std::string& file) { file[18] ^= 4; }, kEntries},
        {"column name", [](std::string& file) { file[file.find("content BLOB")] ^= 1; }, kEntries},
        {"first page", [](std::string& file) { file.replace(0, kPage, kPage, '\0'); }, kEntries},
        {"middle page", [](std::string& file) { file[file.size() - 6 * kPage] ^= 2; }, kEntries - 4},
        {"truncated", [](std::string& file) { file.resize(file.size() - 2 * kPage); }, kEntries - 8},
        {"garbage", [](std::string& file) { file = "not a database"; }, 0},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // A device of its own gives each damage a fresh folder, so the file put aside is number 1
        // every time.
        SwitchDevice(damage.name);
        SaveEntries();
        std::string damaged;
        Restart([&] {
            damaged = ReadFile(DeviceFile());
            damage.inflict(damaged);
            // The temporary stream closes at the end of the statement, so the damaged bytes are in
            // the file before the next run opens it.
            std::ofstream(DeviceFile(), std::ios::binary) << damaged;
        });

        EXPECT_EQ(Log::History().size(), 1u);
        EXPECT_TRUE(Logged("is kept as device.db.damaged-1"));
        // Compared inside EXPECT_TRUE, which keeps two whole binary files out of the failure
        // message.
        EXPECT_TRUE(ReadFile(DataPath() / "device.db.damaged-1") == damaged);
        EXPECT_GE(SoundEntries(), damage.atLeast);

        // The recovered file has to be a full replacement: it takes the entries again and opens
        // without a word in the log.
        SaveEntries();
        Restart();
        EXPECT_TRUE(Log::History().empty());
        EXPECT_EQ(SoundEntries(), kEntries);
    }
}

TEST_F(StorageTest, RefusesADataFolderThatIsTakenOrUnwritable) {
    // The running game holds the folder already, so a second holder is turned away.
    EXPECT_THAT([&] { DataFolder second(DataPath()); }, ThrowsMessage<ServiceError>(HasSubstr("Another copy")));
    // A path below an ordinary file cannot be created, whatever rights the user has.
    EXPECT_THAT([&] { DataFolder belowAFile(DeviceFile() / "data"); },
                ThrowsMessage<ServiceError>(HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace pelora
