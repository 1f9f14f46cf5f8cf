/*
 * Checks how play on two devices ends up in one document. Changes are recorded as field updates,
 * where a count becomes an increment and other values are set. Marks then tell which upload of a
 * device arrived last and who wrote a field, and from these StillOwed works out what a device has
 * yet to send. The table of cases at the end runs the whole path: confirmed document, arrived
 * uploads, the other device's writes, then the owed changes, and compares the final document.
 */
#include "userdata/remote/cloud_changes.h"

#include <gmock/gmock.h>

namespace pelora::remotedata {
namespace {

using testing::ElementsAre;

constexpr char kAnn[] = "ann";
constexpr char kTablet[] = "tablet";

/// Coins and a stock count; the path of play is the map, the best level, the level and the checkpoint.
const FieldRules& Rules() {
    // Built once and handed out by reference. Hammer is the only stat that counts; the others take
    // the latest value, so two devices can disagree about them.
    static const FieldRules rules{
        .merge =
            [](std::string_view path) {
                return path.starts_with("Coins") || path == "Stats.Hammer" ? StatMerge::Count : StatMerge::Latest;
            },
        .partial = [](std::string_view path) { return path == "Stats"; },
        .path = {"Stats.Map", "Stats.Best", "Stats.Level", "Stats.CheckPoint"}};
    return rules;
}

std::vector<std::string> PathsOf(const Change& change) {
    std::vector<std::string> paths;
    // The " +" tells an increment from a plain set of the same path.
    for (const FieldUpdate& update : change.updates) paths.push_back(update.path + (update.increment ? " +" : ""));
    return paths;
}

TEST(CloudChangeTest, RecordsACountByItsDifferenceAndARecordByTheFieldsThatChanged) {
    const Json pack = Json::Parse(R"({"Active": true, "Quantity": 1, "Promotion": {"Ends": 3}})");
    Change change;
    // The two coin changes join into one update: 600 - 1000 = -400, then 605 - 600 = 5, together
    // -395.
    change.Record("Coins", 1000, 600, Rules());
    change.Record("Coins", 600, 605, Rules());
    // A count that was absent is recorded even at 0, while going from 0 to 0 afterwards adds no
    // second entry.
    change.Record("Stats.Hammer", Json(), 0, Rules());
    change.Record("Stats.Hammer", 0, 0, Rules());
    // Only the fields that differ are recorded, down through nested objects: Active and
    // Promotion.Ends change, Quantity does not.
    change.Record("Store.Pack", pack, Json::Parse(R"({"Active": false, "Quantity": 1, "Promotion": {"Ends": 4}})"),
                  Rules());
    change.Record("Store.Other", Json(), pack, Rules());
    // The new value lacks Quantity and Promotion, so the record is set whole, as is one that was
    // absent before.
    change.Record("Store.Gone", pack, Json::Parse(R"({"Active": true})"), Rules());
    EXPECT_THAT(PathsOf(change), ElementsAre("Coins +", "Stats.Hammer +", "Store.Pack.Active",
                                             "Store.Pack.Promotion.Ends", "Store.Other", "Store.Gone"));
    EXPECT_EQ(change.updates[0].value, -395) << "one increment of the two changes";

    // Of a map whose entries a device may not all know, one left out is not taken away.
    change.Record("Stats", Json::Parse(R"({"Hammer": 2, "Unknown": 1})"), Json::Parse(R"({"Hammer": 3})"), Rules());
    // The increment is added at the end although Stats.Hammer already has an entry near the front;
    // taking it off again restores the list for the next step.
    EXPECT_EQ(PathsOf(change).back(), "Stats.Hammer +");
    change.updates.pop_back();

    // A record that loses a field is set whole, and replaces what the change made inside it.
    change.Record("Store", Json::Parse(R"({"Pack": 2, "Gone": 1})"), Json::Object({{"Pack", 1}}), Rules());
    // The four entries under Store become one, while the two outside it keep their places.
    EXPECT_THAT(PathsOf(change), ElementsAre("Coins +", "Stats.Hammer +", "Store"));
}

TEST(CloudChangeTest, AnUploadIsKnownByTheMarkOfItsDeviceAndAFieldByItsWriter) {
    Json confirmed = Json::Parse(R"({"Coins": 1000, "Store": {"Pack": {"Active": true}, "Other": 1}})");
    // The tablet's upload 4 goes in before the copy is made, so both documents know its write to
    // Store.Other.
    for (const FieldUpdate& update : Marked({{"Store.Other", 1}}, kTablet, 4)) update.ApplyTo(confirmed);
    Json document = confirmed;
    for (const FieldUpdate& update :
         Marked({FieldUpdate::Increment("Coins", -100), {"Store.Pack.Active", false}}, kAnn, 7)) {
        update.ApplyTo(document);
    }
    // Each device has its own mark, so the upload of one does not hide that of the other. A device
    // that never sent anything reads as 0.
    EXPECT_EQ(LastArrived(document, kAnn), 7);
    EXPECT_EQ(LastArrived(document, kTablet), 4);
    EXPECT_EQ(LastArrived(document, "phone"), 0);
    EXPECT_FALSE(WrittenElsewhere(document, confirmed, "Store.Pack.Active", kAnn)) << "its own write";
    // The same write counts as foreign or not depending on which device asks.
    EXPECT_TRUE(WrittenElsewhere(document, confirmed, "Store.Pack.Active", kTablet));
    EXPECT_TRUE(WrittenElsewhere(document, confirmed, "Store", kTablet)) << "one inside it";
    EXPECT_FALSE(WrittenElsewhere(document, confirmed, "Store.Other", kAnn)) << "written before it was known";
    EXPECT_FALSE(WrittenElsewhere(document, confirmed, "Coins", kTablet)) << "an increment has no writer";

    // The same value, set again by the tablet, is the tablet's.
    const Json known = document;
    // The value was false already, so comparing values would show no change; only the record of
    // writers can tell.
    for (const FieldUpdate& update : Marked({{"Store.Pack", Json::Object({{"Active", false}})}}, kTablet, 5)) {
        update.ApplyTo(document);
    }
    EXPECT_TRUE(WrittenElsewhere(document, known, "Store.Pack.Active", kAnn)) << "by the field that holds it";
    EXPECT_EQ(ValueAt(document, "Store.Pack.Active"), false);
}

/// The player's device, "ann", kept changes; another device played; at the next start the device sends again what it
/// still owes.
struct OwedCase {
    const char* name;
    /// What the device kept, in order, with the number of the upload that sent each (0 if none).
    std::vector<Change> kept;
    /// The number of the device's last upload that arrived.
    int arrived = 0;
    /// What the tablet sent meanwhile.
    std::vector<FieldUpdate> elsewhere;
    /// The device's play without the document.
    Change played;
    /// What the document holds once the device has sent what it owes.
    const char* outcome;
};

// GoogleTest calls this to print a parameter, so a failing case shows its name rather than its raw
// bytes.
void PrintTo(const OwedCase& row, std::ostream* out) {
    *out << row.name;
}

class OwedTest : public testing::TestWithParam<OwedCase> {};

// Replays one case. The order of the steps counts: arrived uploads go in before the tablet's
// writes, because the tablet may set a field that such an upload has changed.
TEST_P(OwedTest, HoldsBothDevicesPlay) {
    const Json confirmed = Json::Parse(R"({"Coins": 1000, "Stats": {"Hammer": 0, "Map": 0, "Best": 16, "Level": 16,
        "CheckPoint": 13, "Rated": 0}, "Store": {"Pack": {"Active": true}, "Gift": {"Claimed": false}}})");
    Json document = confirmed;
    for (const Change& change : GetParam().kept) {
        // Upload 0 means never sent, so it is ruled out first. With 3 sent and 2 arrived the
        // change is left out of the document and must turn up again among those owed.
        if (change.upload > 0 && change.upload <= GetParam().arrived) {
            for (const FieldUpdate& update : Marked(change.updates, kAnn, change.upload)) update.ApplyTo(document);
        }
    }
    for (const FieldUpdate& update : Marked(GetParam().elsewhere, kTablet, 1)) update.ApplyTo(document);

    // StillOwed is not given the number of the last arrived upload; it has to find it in the marks
    // of the document. The list is worked out once, before the first change is applied.
    for (const Change& change : StillOwed(document, confirmed, kAnn, GetParam().kept, GetParam().played, Rules())) {
        change.ApplyTo(document);
    }
    // Marks and writers are bookkeeping of the uploads, and the expected documents hold only the
    // player's data.
    document.Erase("Marks");
    document.Erase("Writers");
    EXPECT_EQ(document, Json::Parse(GetParam().outcome)) << document.Dump();
}

// Two counts, so this change never conflicts with the other device: 1000 - 400 + 5 = 605 when the
// tablet earned 5 coins meanwhile.
const Change kHammerBought{{FieldUpdate::Increment("Coins", -400), FieldUpdate::Increment("Stats.Hammer", 1)}};
const Change kPackBought{{{"Store.Pack.Active", false}, FieldUpdate::Increment("Coins", 3000)}};
// A kept change with a field that was set elsewhere is dropped whole. If the tablet claimed the
// gift too, its 50 coins are not added a second time, and the coins end at 600 after the hammer.
const Change kGiftClaimed{{{"Store.Gift.Claimed", true}, FieldUpdate::Increment("Coins", 50)}};
// Level falls from 16 to 1 here, yet this is further along: the map comes first in the path and
// goes from 0 to 1. It wins over a lost run on the old map, giving 1000 + 5 + 5 = 1010 coins.
const Change kMapEnd{{{"Stats.Map", 1},
                      {"Stats.Best", 1},
                      {"Stats.Level", 1},
                      {"Stats.CheckPoint", 1},
                      FieldUpdate::Increment("Coins", 5)}};
// Sent and arrived in its case, after which the tablet sets the level back to 13. The next kept
// change, to level 18, is further and wins, while the checkpoint stays at 17 from this upload.
const Change kLevelUp{{{"Stats.Best", 17}, {"Stats.Level", 17}, {"Stats.CheckPoint", 17}}};
const std::vector<FieldUpdate> kEarned{FieldUpdate::Increment("Coins", 5)};
// Going back to level 13 must not undo further play on the other device.
const std::vector<FieldUpdate> kRunLost{{"Stats.Level", 13}, FieldUpdate::Increment("Coins", 5)};
// On the same map as the end of kMapEnd but at level 3 rather than 1, so this path stays. The 5
// coins of kMapEnd are still added, unlike those of a gift claimed twice.
const std::vector<FieldUpdate> kNextMap{
    {"Stats.Map", 1}, {"Stats.Best", 3}, {"Stats.Level", 3}, {"Stats.CheckPoint", 1}};

// Works on its own copy, so the shared constants keep their upload number of 0.
Change Sent(Change change, int upload) {
    change.upload = upload;
    return change;
}

// The arguments come in the order map, best, level, checkpoint, hammer, rated, although Hammer is
// written first in the text. Each is turned into text as it stands, so it must be a plain JSON
// value.
#define STATS(MAP, BEST, LEVEL, POINT, HAMMER, RATED)                                                   \
    R"("Stats": {"Hammer": )" #HAMMER R"(, "Map": )" #MAP R"(, "Best": )" #BEST R"(, "Level": )" #LEVEL \
    R"(, "CheckPoint": )" #POINT R"(, "Rated": )" #RATED "}"
#define STORE(ACTIVE, CLAIMED) R"("Store": {"Pack": {"Active": )" #ACTIVE R"(}, "Gift": {"Claimed": )" #CLAIMED "}}"
// The coins are turned into text, but the other two arguments are expanded first, so that calls of
// the two macros above can be passed in.
#define DOCUMENT(COINS, STATS, STORE) "{\"Coins\": " #COINS ", " STATS ", " STORE "}"

// A step back to level 13 is kept when the tablet left the path alone. In the last case play
// without the document is merged field by field: the claim yields to the tablet's write even
// though that wrote false again, but Rated and the coins remain, 1000 + 3000 - 400 - 100 = 3500.
// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwedTest,
    testing::Values(OwedCase{"ACountChangedOnBoth",
                             {kHammerBought},
                             0,
                             kEarned,
                             {},
                             DOCUMENT(605, STATS(0, 16, 16, 13, 1, 0), STORE(true, false))},
                    OwedCase{"AnUploadThatArrived",
                             {Sent(kHammerBought, 3)},
                             3,
                             {{"Coins", 1000}},
                             {},
                             DOCUMENT(1000, STATS(0, 16, 16, 13, 1, 0), STORE(true, false))},
                    OwedCase{"AnUploadThatDidNot",
                             {Sent(kHammerBought, 3)},
                             2,
                             kEarned,
                             {},
                             DOCUMENT(605, STATS(0, 16, 16, 13, 1, 0), STORE(true, false))},
                    OwedCase{"AnotherFieldSetElsewhere",
                             {kPackBought},
                             0,
                             {{"Store.Gift.Claimed", true}},
                             {},
                             DOCUMENT(4000, STATS(0, 16, 16, 13, 0, 0), STORE(false, true))},
                    OwedCase{"TheSameFieldSetElsewhere",
                             {kGiftClaimed, kHammerBought},
                             0,
                             {{"Store.Gift.Claimed", true}},
                             {},
                             DOCUMENT(600, STATS(0, 16, 16, 13, 1, 0), STORE(true, true))},
                    OwedCase{"AFieldHoldingItSetElsewhere",
                             {kGiftClaimed},
                             0,
                             {{"Store.Gift", Json::Object({{"Claimed", false}})}},
                             {},
                             DOCUMENT(1000, STATS(0, 16, 16, 13, 0, 0), STORE(true, false))},
                    OwedCase{"TheFurtherPathAgainstALostRun",
                             {kMapEnd},
                             0,
                             kRunLost,
                             {},
                             DOCUMENT(1010, STATS(1, 1, 1, 1, 0, 0), STORE(true, false))},
                    OwedCase{"ThePathBehindTheNextMap",
                             {kMapEnd},
                             0,
                             kNextMap,
                             {},
                             DOCUMENT(1005, STATS(1, 3, 3, 1, 0, 0), STORE(true, false))},
                    OwedCase{"ALevelAfterOneThatArrived",
                             {Sent(kLevelUp, 4), {{{"Stats.Level", 18}, {"Stats.Best", 18}}}},
                             4,
                             kRunLost,
                             {},
                             DOCUMENT(1005, STATS(0, 18, 18, 17, 0, 0), STORE(true, false))},
                    OwedCase{"ALostRunThatNobodyElseMoved",
                             {{{{"Stats.Level", 13}}}},
                             0,
                             kEarned,
                             {},
                             DOCUMENT(1005, STATS(0, 16, 13, 13, 0, 0), STORE(true, false))},
                    OwedCase{
                        "PlayWithoutTheDocument",
                        {kHammerBought},
                        0,
                        {{"Store.Gift.Claimed", false}, FieldUpdate::Increment("Coins", 3000)},
                        {{{"Store.Gift.Claimed", true}, {"Stats.Rated", 1}, FieldUpdate::Increment("Coins", -100)}},
                        DOCUMENT(3500, STATS(0, 16, 16, 13, 1, 1), STORE(true, false))}),
    [](const testing::TestParamInfo<OwedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pelora::remotedata
