#include <fstream>
#include <sstream>

#include "platform/local/storage/database.h"
#include "support/game_test.h"

namespace pelora {
namespace {

/// A player who started the game from the desktop sees no log, and must hear of damaged saves on the screen.
class DamagedDataNoticeTest : public GameTest {
protected:
    /// Runs between the end of one world and the start of the next, when no file is open.
    void PrepareWorld() override {
        if (const auto damage = std::exchange(damage_, {})) damage();
    }

    void FlipBit(std::size_t at) const {
        const std::filesystem::path file = options.launch.dataFolder / "device.db";
        std::string bytes = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
        bytes.at(at) ^= 1;
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// Damages the file's header, and within it the player's coins, which cannot be noticed until they are read.
    void Damage() {
        damage_ = [this] {
            const std::filesystem::path file = options.launch.dataFolder / "device.db";
            const std::string coins =
                Database(file).First("SELECT content FROM entries WHERE name = 'VXNlckN1cnJlbmN5'").value().Text(0);
            const std::string bytes = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
            FlipBit(bytes.find(coins.substr(coins.size() / 2, 16)));
            FlipBit(3);
        };
    }

    bool NoticeShown() { return std::ranges::count(State().At("popups").Items(), Json("DamagedDataPopup")) > 0; }

    std::function<void()> damage_;
};

TEST_F(DamagedDataNoticeTest, SaysOnceWhatWasDamagedAndWhereTheCopyIsKept) {
    Boot();
    Drive("start");
    Drive("play 3");
    EXPECT_FALSE(NoticeShown());
    world->Quit();

    Damage();
    Boot();
    ASSERT_TRUE(NoticeShown());
    EXPECT_TRUE(Shows("device.db, kept as device.db.damaged-1"));
    EXPECT_TRUE(Shows("UserCurrency, kept as UserCurrency.backup1"));
    EXPECT_TRUE(Shows(options.launch.dataFolder.string()));
    Drive("start");

    Restart();
    EXPECT_FALSE(NoticeShown());
}

}  // namespace
}  // namespace pelora
