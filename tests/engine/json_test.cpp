/*
 * Parses, builds and dumps JSON values and checks that order, numbers and text survive, and that
 * bad input ends in a JsonError. Comparing dumps as text also checks member order and number
 * format.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>

namespace pelora {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(JsonTest, KeepsMemberOrderAndExactNumbersThroughText) {
    const std::string text =
        R"({"z":18446744073709551615,"a":[-9223372036854775808,2.5,true,null],"m":{"é\"":"\n"},"e":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json.At("z").AsUInt64(), UINT64_MAX);
    // A float is written in its own shortest form, not widened to a double with stray digits.
    EXPECT_EQ(Json(0.8f).Dump(), "0.8");
    // Of two members with the same key, the later value wins.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3.0})"), Json::Object({{"b", 2}, {"a", 3}}));
}

TEST(JsonTest, RefusesMalformedAndBottomlessTextWithoutQuotingIt) {
    for (const std::string text : {"", "{", "[1,]", "{} x", "1e999", "\"\xFF\""}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    // Such depth has to be refused with an error before recursion can exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
    EXPECT_THAT([] { Json::Parse("{\n\"key\": \"hunter2"); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("line 2"), Not(HasSubstr("hunter2")))));
}

TEST(JsonTest, ReadsANumberOnlyAsATypeThatHoldsIt) {
    EXPECT_EQ(Json(3.0).AsInt(), 3);
    EXPECT_THROW(Json(3.5).AsInt(), JsonError);
    // 2^31 is one more than a 32-bit int holds; 1e19 below likewise exceeds the int64 limit of
    // about 9.22e18.
    EXPECT_THROW(Json(std::int64_t{1} << 31).AsInt(), JsonError);
    EXPECT_THROW(Json(UINT64_MAX).AsInt64(), JsonError);
    EXPECT_THROW(Json(1e19).AsInt64(), JsonError);
    EXPECT_THROW(Json(-1).AsUInt64(), JsonError);
    EXPECT_THROW(Json("3").AsDouble(), JsonError);
}

TEST(JsonTest, WritesTextWithAStrayByte) {
    EXPECT_EQ(Json::Parse(Json("a\xFF").Dump()).AsText(), "a\uFFFD");
}

TEST(JsonTest, WritesCompactAndIndentedTextAlike) {
    const Json json = Json::Object(
        {{"tab\t", Json::Array({"\x01", 1e21, -0.5, 3.0, "", Json::Object()})}, {"big", UINT64_MAX}, {"no", false}});
    EXPECT_EQ(json.Dump(), R"({"tab\t":["\u0001",1e+21,-0.5,3.0,"",{}],"big":18446744073709551615,"no":false})");
    EXPECT_EQ(Json::Parse(json.Dump(2)).Dump(), json.Dump());
}

}  // namespace
}  // namespace pelora
