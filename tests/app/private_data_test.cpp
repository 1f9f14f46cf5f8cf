#include <set>

#include "app/programs_test.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

/// The data folder holds the sign-in of the player, which anyone who can read it could use. A umask that opens new
/// files to all must change nothing.
class PrivateDataTest : public ProgramsTest {
protected:
    static constexpr char kDrive[] =
        "umask 022; halfdozen-drive --profile connected --seed 1 --now 2026-03-10T09:00:00";

    /// Leaves the game's journals behind, as they are while it runs.
    void PlayAndCrash() {
        Run(
            fmt::format("mkfifo in out; {} <in >out & exec 3>in; printf 'start\\nplay 3\\nwait 21\\n' >&3; "
                        "head -n 3 out; kill -KILL $!; wait",
                        kDrive));
    }

    static int Mode(const fs::path& path) { return static_cast<int>(fs::status(path).permissions() & fs::perms::mask); }

    /// Names the files found, each with its mode when that is not the owner's alone.
    std::set<std::string> ExpectClosed(const fs::path& folder) const {
        const fs::path path = this->folder.Path() / folder;
        EXPECT_EQ(Mode(path), 0700);
        std::set<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            const int mode = Mode(entry.path());
            if (entry.is_directory()) EXPECT_EQ(mode, 0700) << entry.path();
            if (!entry.is_directory()) files.insert(entry.path().filename().string());
            if (!entry.is_directory()) EXPECT_EQ(mode, 0600) << entry.path();
        }
        return files;
    }
};

TEST_F(PrivateDataTest, TheDataFolderAndEveryFileInItAreTheOwnersAlone) {
    PlayAndCrash();
    EXPECT_THAT(ExpectClosed("halfdozen"), testing::IsSupersetOf({"device.db", "device.db-wal", "device.db-shm",
                                                                  "backend.db", "backend.db-wal", "backend.db-shm"}));

    // Left open by an older version, and damaged since, so that the device's file is replaced.
    Run(fmt::format("printf 'wait 1\\n' | {}", kDrive));
    Run("cp -r halfdozen loose && chmod 0755 loose && chmod 0644 loose/* && "
        "printf '\\001' | dd of=loose/device.db bs=1 seek=3 conv=notrunc status=none");
    Run(fmt::format("printf 'start\\nplay 2\\nwait 2\\n' | {} --data loose", kDrive));
    EXPECT_THAT(ExpectClosed("loose"), testing::IsSupersetOf({"device.db", "device.db.damaged-1", "backend.db"}));
}

}  // namespace
}  // namespace pelora
