#include <algorithm>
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

    /// What the player keeps in the folder given to the game, with the modes that it must keep.
    static constexpr std::pair<const char*, int> kPlayersFiles[] = {
        {"bake.sh", 0755}, {"notes.txt", 0644}, {"device.db.txt", 0644}, {"backend.db-old", 0604}};

    void AddPlayersFiles(const fs::path& folder) const {
        for (const auto& [name, mode] : kPlayersFiles) {
            std::ofstream(this->folder.Path() / folder / name) << "#!/bin/sh\n";
            fs::permissions(this->folder.Path() / folder / name, static_cast<fs::perms>(mode));
        }
    }

    /// Names the game's files found, each with its mode when that is not the owner's alone. The player's own files
    /// must be as they were, and so must the folder itself where it is given with its mode.
    std::set<std::string> ExpectClosed(const fs::path& folder, int folderMode = 0700) const {
        const fs::path path = this->folder.Path() / folder;
        EXPECT_EQ(Mode(path), folderMode);
        std::set<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            const int mode = Mode(entry.path());
            const std::string name = entry.path().filename().string();
            const auto players = std::ranges::find(kPlayersFiles, name, [](const auto& file) { return file.first; });
            if (entry.is_directory()) {
                EXPECT_EQ(mode, 0700) << entry.path();
            } else if (players != std::end(kPlayersFiles)) {
                EXPECT_EQ(mode, players->second) << entry.path();
            } else {
                files.insert(name);
                EXPECT_EQ(mode, 0600) << entry.path();
            }
        }
        return files;
    }
};

TEST_F(PrivateDataTest, TheDataFolderAndEveryFileOfTheGameInItAreTheOwnersAlone) {
    PlayAndCrash();
    EXPECT_THAT(ExpectClosed("halfdozen"), testing::IsSupersetOf({"device.db", "device.db-wal", "device.db-shm",
                                                                  "backend.db", "backend.db-wal", "backend.db-shm"}));

    // Left open by an older version, and damaged since, so that the device's file is replaced.
    Run(fmt::format("printf 'wait 1\\n' | {}", kDrive));
    Run("chmod 0755 halfdozen && chmod 0644 halfdozen/* && "
        "printf '\\001' | dd of=halfdozen/device.db bs=1 seek=3 conv=notrunc status=none");
    AddPlayersFiles("halfdozen");
    Run(fmt::format("printf 'start\\nplay 2\\nwait 2\\n' | {}", kDrive));
    EXPECT_THAT(ExpectClosed("halfdozen"), testing::IsSupersetOf({"device.db", "device.db.damaged-1", "backend.db"}));
}

// The player may name a folder that others share, such as the system's folder for temporary files: it keeps its mode,
// and only what the game makes in it is closed. A folder that the game makes for the name is its own.
TEST_F(PrivateDataTest, AFolderNamedByThePlayerKeepsItsModeAndOneThatTheGameMakesIsClosed) {
    for (const auto& [name, mode] : {std::pair{"shared", 01777}, {"open", 0755}}) {
        SCOPED_TRACE(name);
        fs::create_directory(folder.Path() / name);
        fs::permissions(folder.Path() / name, static_cast<fs::perms>(mode));
        AddPlayersFiles(name);
        Run(fmt::format("printf 'start\\nplay 2\\nwait 2\\n' | {} --data {}", kDrive, name));
        EXPECT_THAT(ExpectClosed(name, mode), testing::IsSupersetOf({"device.db", "backend.db"}));
    }
    Run(fmt::format("printf 'start\\nplay 2\\nwait 2\\n' | {} --data made/here", kDrive));
    EXPECT_THAT(ExpectClosed("made/here"), testing::IsSupersetOf({"device.db", "backend.db"}));
}

}  // namespace
}  // namespace pelora
