/*
 * Opens each template the driver lists, builds its draw list and stops at the first one after
 * which an exception has been logged, naming it.
 */
#include "engine/graphics/visual.h"
#include "engine/screens/popups.h"
#include "support/game_test.h"

namespace pelora {
namespace {

using TemplatesTest = GameTest;

TEST_F(TemplatesTest, EveryScreenAndPopupOpensAndDrawsWithoutAnError) {
    UsePack("showcase");
    Boot();
    const Json listing = Drive("templates");
    // An empty listing would otherwise pass, as the loop would open nothing.
    ASSERT_THAT(listing.At("templates").Items(), testing::Contains(Json("SettingPopup")));
    for (const Json& name : listing.At("templates").Items()) {
        Drive("open " + name.AsText());
        BuildDrawList();
        ASSERT_EQ(Log::ExceptionCount(), 0) << name.AsText();
        Popups::Ins().HideAll();
    }
}

}  // namespace
}  // namespace pelora
