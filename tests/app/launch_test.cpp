#include <fstream>

#include "app/game.h"
#include "engine/data/content.h"
#include "platform/local/storage/data_folder.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A launch as the desktop makes it, with the box that it would show recorded in its place.
class LaunchTest : public WorldTest {
protected:
    /// What the box was told. The failure must still end the launch, with its detail for the terminal.
    std::vector<std::string> Tell(std::vector<std::string> arguments, const std::string& detail) {
        std::vector<std::string> told;
        NewWorld();
        EXPECT_THAT([&] { LaunchGame(*world, std::move(arguments), [&](const std::string& m) { told.push_back(m); }); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(detail)));
        return told;
    }

    std::string In(const std::string& name) const { return (folder.Path() / name).string(); }

    TempFolder folder;
};

TEST_F(LaunchTest, ALaunchThatFailsTellsThePlayerWhyInTheGamesWords) {
    // A font cut short, as a broken download leaves it.
    std::string head(20000, '\0');
    std::ifstream(Content::Ins().Path("fonts/Quicksand-Bold.ttf").value(), std::ios::binary).read(head.data(), 20000);
    std::filesystem::create_directories(In("cut/fonts"));
    std::ofstream(In("cut/fonts/Quicksand-Bold.ttf"), std::ios::binary) << head;
    std::filesystem::create_directories(In("edited/GameAssets"));
    std::ofstream(In("edited/GameAssets/GlobalConfig.json")) << R"({"sprinkles": 1})";
    std::ofstream(In("file")) << "not a folder";
    const DataFolder held(In("held"));

    const struct {
        std::vector<std::string> arguments;
        std::string detail, box;
    } launches[] = {
        {{"--data", In("data"), "--content", In("cut")},
         "FreeType error",
         "The game's files are damaged: fonts/Quicksand-Bold.ttf cannot be read.\n\nReinstall Half Dozen."},
        // A content folder that the player names is the player's own, and no fault of the installed game.
        {{"--data", In("data"), "--content", In("nowhere")},
         "There is no content folder at",
         "Half Dozen could not start.\n\nThere is no content folder at " + In("nowhere")},
        {{"--data", In("data"), "--content", In("edited")},
         "unknown key \"sprinkles\"",
         "The game's files are damaged.\n\nReinstall Half Dozen."},
        {{"--data", In("file")},
         "is not a folder",
         "Half Dozen cannot keep your progress in " + In("file") + ".\n\nIt must be a folder that you can write to."},
        {{"--data", ""},
         "--data needs the name of a folder",
         "Half Dozen was given no folder to keep your progress in.\n\nName a folder that you can write to with "
         "--data."},
        {{"--data", In("held")},
         "Another copy",
         "Half Dozen is already running.\n\nAnother copy of the game is using the data folder " + In("held") + "."},
        // The profiles are content, but the player named this one.
        {{"--data", In("data"), "--profile", "cloudy"},
         "There is no profile",
         "Half Dozen could not start.\n\nThere is no profile \"cloudy\"; there are: offline, connected"},
        // A flag mistyped is named as it was typed.
        {{"--dta", In("data"), "--profile", "offline", "--fast"},
         "not expected",
         "Half Dozen could not start.\n\nThe following arguments were not expected: --dta " + In("data") + " --fast"},
    };
    for (const auto& [arguments, detail, box] : launches) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_THAT(Tell(arguments, detail), ElementsAre(box));
    }
}

TEST_F(LaunchTest, AnAnsweredQuestionShowsNoBox) {
    bool told = false;
    EXPECT_FALSE(LaunchGame(*world, {"--version"}, [&](const std::string&) { told = true; }));
    EXPECT_FALSE(told);
}

}  // namespace
}  // namespace pelora
