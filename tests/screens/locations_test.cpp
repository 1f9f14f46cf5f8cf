/*
 * Checks that an offer waiting at a place of the game comes out when the player arrives there, and
 * at no other place. The fixture adds one trigger per location to the content before the world
 * starts; winning a level arms them, and a walk through the screens lets them out one by one. A
 * second test holds the location constants to the content.
 */
#include <optional>

#include "board/state/game_actions.h"
#include "definitions/game/game_definition_asset.h"
#include "engine/data/content.h"
#include "progression/offers/iap_trigger_controller.h"
#include "progression/offers/views/offers_layout.h"
#include "screens/screen_locations.h"
#include "screens/screens_test.h"

namespace pelora {
namespace {

using namespace ScreenLocations;

constexpr LocationId kLocations[] = {kHome, kShop, kCollection, kBoard};

/// Each place of the game has an offer that a won level arms, twice a run.
class LocationsTest : public ScreensTest {
protected:
    void PrepareWorld() override {
        constexpr char kFile[] = "GameAssets/IAPPackageAsset.json";
        Json asset = Content::Ins().ReadJson(kFile);
        for (const LocationId location : kLocations) {
            // The location's number serves as the trigger's id, name and place alike, so each
            // location gets a trigger of its own.
            asset["triggers"].Append(Json::Parse(fmt::format(
                R"({{"id": {0}, "name": "At {0}", "locationId": {0}, "sessionEvent": 2, "actions": [{1}],
                     "nonTargetedPackageIds": [{{"groupId": 2300, "id": 2301}}]}})",
                static_cast<int>(location), static_cast<int>(GameActions::kWinlevel))));
        }
        Content::Ins().Override(kFile, asset.Dump());
    }

    // Lists locations in the order of kLocations, so two results can be compared directly.
    static std::vector<int> Armed() {
        std::vector<int> armed;
        for (const LocationId location : kLocations) {
            if (!IAPTriggerController::Ins().GetActives(location).empty()) armed.push_back(location);
        }
        return armed;
    }
};

TEST_F(LocationsTest, EachPlaceOfTheGameLetsOutTheOfferThatWaitsThere) {
    // One walk, in which each step starts from the screen the last one left. A step without a
    // place opens something that is no location, and no offer may come out there.
    const struct {
        const char* way;
        std::optional<LocationId> place;
    } visits[] = {{"tap shopTabBtn", kShop},
                  {"tap collectionTabBtn", kCollection},
                  {"tap homeTabBtn", kHome},
                  {"tap playBtn", {}},
                  {"tap continueBtn", kBoard},
                  {"tap addCoinBtn", kShop},
                  {"tap collectionBtn", kCollection},
                  {"tap settingsBtn", {}},
                  {"tap homeBtn", kHome},
                  {"tap playBtn", kBoard}};
    for (const auto& [way, place] : visits) {
        SCOPED_TRACE(way);
        // The first win serves shop, collection, home and board. All are then spent, so the step
        // to addCoinBtn wins again, and the last four places use up that second round. That is why
        // the win after the loop arms nothing.
        if (Armed().empty()) CoreHandler::DoAction(GameActions::Winlevel(), 1);
        std::vector<int> waiting = Armed();
        // Only the offer of the place reached may go; the others must go on waiting.
        if (place) std::erase(waiting, *place);
        Drive(way);
        Drive("settle");
        EXPECT_EQ(Armed(), waiting);
        EXPECT_EQ(IsOpen(kOfferPopup), place.has_value());
        // Clears the offer away so that the next step can tap the screen beneath.
        if (place) Popups::Ins().HideAll();
        Drive("settle");
    }
    EXPECT_TRUE(Armed().empty());
    CoreHandler::DoAction(GameActions::Winlevel(), 1);
    EXPECT_TRUE(Armed().empty()) << "each offer is let out twice a run";
}

TEST_F(LocationsTest, ThePlacesAreThoseThatTheContentNames) {
    std::vector<std::pair<int, std::string>> defined;
    for (const LocationDefinition& location : GameDefinitionAsset::Ins().locations)
        defined.emplace_back(location.id, location.name);
    // Order and number count too, so a location added to the content fails here until it has a
    // constant.
    EXPECT_THAT(defined, testing::ElementsAre(std::pair(kHome, "Home"), std::pair(kShop, "Shop"),
                                              std::pair(kCollection, "Collection"), std::pair(kBoard, "Board")));
}

}  // namespace
}  // namespace pelora
