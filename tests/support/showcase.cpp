/*
 * Finds the showcase pack in the tests folder and reads the player's current coins.
 */
#include "support/showcase.h"

#include "support/game_test.h"
#include "userdata/currency/user_currency.h"

namespace pelora::showcase {

std::filesystem::path Folder() {
    return GameTest::TestsFolder() / "packs/showcase";
}

double Coins() {
    return UserCurrency::Get(CurrencyDefinition::kCoin)->Value();
}

}  // namespace pelora::showcase
