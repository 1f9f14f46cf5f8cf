/*
 * Feeds ReapplyChange a table of JSON triples and compares what it returns with the expected
 * value. The rule under test is that the step from before to after is made again on the kept
 * value, by difference for numbers and by replacement for other plain values.
 */
#include "userdata/kept_change.h"

#include <gmock/gmock.h>

namespace pelora {
namespace {

// One row of the table. Apart from the label, each field is JSON text, so a string value needs its
// own quotes inside the literal.
struct Case {
    const char* what;
    const char* kept;
    const char* before;
    const char* after;
    const char* expected;
};

// Each change is made from `before` to `after` while `kept` is what the device holds, as a grant beside a turn whose
// own pay is in `before` but not in `kept`.
TEST(KeptChangeTest, MakesOneActionsChangeAgainOnWhatIsKept) {
    // Coins: 1000 + (2005 - 1005) = 2000, so the 5 that is only in `before` stays out. In the
    // record, level goes from 4 to 4, a change of nothing, and the kept 3 survives.
    const Case cases[] = {
        {"coins add up", "1000", "1005", "2005", "2000"},
        {"a fraction moves too", "1.5", "2", "2.25", "1.75"},
        {"a setting is replaced", "true", "true", "false", "false"},
        {"a text is replaced", R"("old")", R"("turn")", R"("bought")", R"("bought")"},
        {"nothing changed keeps the kept", R"({"a": 1})", R"({"a": 5})", R"({"a": 5})", R"({"a": 1})"},
        {"a record by its members", R"({"coins": 1000, "name": "A", "level": 3})",
         R"({"coins": 1005, "name": "A", "level": 4})", R"({"coins": 2005, "name": "B", "level": 4})",
         R"({"coins": 2000, "name": "B", "level": 3})"},
        {"members come and go", R"({"gone": 1, "stays": 2})", R"({"gone": 1, "stays": 2})",
         R"({"stays": 2, "new": {"x": 1}})", R"({"stays": 2, "new": {"x": 1}})"},
        {"a list of the same length by its items", "[10, 20, 30]", "[11, 20, 30]", "[11, 25, 31]", "[10, 25, 31]"},
        {"a list that grows is replaced", "[1]", "[1, 2]", "[1, 2, 3]", "[1, 2, 3]"},
        {"a value that changed its kind is replaced", R"({"a": 1})", R"({"a": 1})", R"({"a": "one"})",
         R"({"a": "one"})"},
        {"a record that the entry lacks is taken whole", "null", R"({"a": 1})", R"({"a": 2})", R"({"a": 2})"},
    };
    for (const Case& each : cases) {
        const Json result = ReapplyChange(Json::Parse(each.kept), Json::Parse(each.before), Json::Parse(each.after));
        EXPECT_EQ(result, Json::Parse(each.expected)) << each.what << ": " << result.Dump();
    }
    // The table compares values, while this also checks the kind of number, which a detour through
    // floating point would change.
    EXPECT_TRUE(ReapplyChange(1000, 1005, 2005).IsInteger()) << "whole numbers stay whole";
}

}  // namespace
}  // namespace pelora
