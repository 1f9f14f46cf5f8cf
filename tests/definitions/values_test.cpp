/*
 * Pins down the arithmetic, conversion and storage rules of the small value types kept in records.
 * Stat and attribute values carry a kind beside their payload, and the checks cover both what a
 * kind accepts and where it throws InvalidCast. Id pairs and threshold comparisons follow, where
 * the chosen field or the side of an operand decides the result.
 */
#include <cfloat>
#include <cmath>

#include <gmock/gmock.h>

#include "definitions/records/attribute_value.h"
#include "definitions/records/limits.h"
#include "definitions/records/stat_value.h"

namespace pelora {
namespace {

// ThrowsMessage with a plain string compares the whole text, so the exact wording after the shared
// prefix is part of what is tested.
auto Refuses(const std::string& message) {
    return testing::ThrowsMessage<InvalidCast>("Cannot cast this " + message);
}

TEST(StatValueTest, SumsSaturate) {
    EXPECT_EQ(StatValue(INT_MAX) + 1, INT_MAX);
    // 0 - INT_MIN would be 2147483648, one past INT_MAX, so the result is clamped instead of
    // wrapping.
    EXPECT_EQ(StatValue(0) - INT_MIN, INT_MAX);
    EXPECT_EQ(StatValue(INT_MIN) - 1, INT_MIN);
    EXPECT_EQ(StatValue(1.5f) - 2.0f, -0.5f);
    EXPECT_EQ(StatValue(1.0f) + INFINITY, FLT_MAX);
    EXPECT_TRUE(std::isnan((StatValue(1.0f) + NAN).AsFloat()));
}

TEST(StatValueTest, KindsNeverMixButTheAsReadersConvert) {
    EXPECT_NE(StatValue(0), StatValue(0.0f));
    EXPECT_EQ(StatValue(0.0f), StatValue(-0.0f));
    EXPECT_THAT([] { StatValue(5) + 1.0f; },
                Refuses("StatValue instance into an integer, because it contains a Float value."));
    EXPECT_THAT([] { StatValue(1.0f) + 5; },
                Refuses("StatValue instance into a float, because it contains a Int value."));
    EXPECT_THROW(SafeStatData(StatValue(1.0f)), InvalidCast);

    EXPECT_EQ(StatValue(-2.7f).AsInt(), -2);
    EXPECT_EQ(StatValue(1e20f).AsInt(), INT_MAX);
    EXPECT_EQ(StatValue(3).AsFloat(), 3.0f);
    // 16777217 is 2^24 + 1, which a float cannot hold; getting it back exactly shows that AsDouble
    // does not go through float.
    EXPECT_EQ(StatValue(16'777'217).AsDouble(), 16'777'217.0);
    EXPECT_EQ(StatValue().ToString() + " " + StatValue(2.5f).ToString(), "0 2.5");
}

TEST(StatValueTest, IsStoredAsItsKindAndItsBits) {
    const StatData stat(1.0f);
    // 1065353216 is 0x3F800000, the bits of 1.0f, kept in the integer field. The save form names
    // the kind, while the dictionary form below numbers it.
    EXPECT_EQ(ToJson(stat, JsonForm::Save).At("value").Dump(), R"({"m_Type":"Float","m_IntValue":1065353216})");
    EXPECT_EQ(CloneFields(stat).value, 1.0f);
    EXPECT_EQ(stat.value.GetHashCode(), 1065353216);
    EXPECT_EQ(stat.value.ToDictionary().Dump(), R"({"m_Type":1,"m_IntValue":1065353216})");

    StatValue value;
    value.FillFromDictionary(stat.value.ToDictionary());
    EXPECT_EQ(value, 1.0f);
    // An unknown kind is accepted while filling; it prints as empty text and throws once it is
    // read as a number.
    value.FillFromDictionary(Json::Object({{"m_Type", 7}}));
    EXPECT_EQ(value.ToString(), "");
    EXPECT_THAT([&] { value.AsInt(); }, Refuses("StatValue instance into a integer, because it contains a 7 value."));
}

TEST(AttributeValueTest, KeepsItsKind) {
    AttributeValue picture = Sprite("icons/coin");
    EXPECT_THAT([&] { picture.SetValue("text"); },
                Refuses("AttributeValue instance into a string, because it contains a Sprite value."));
    EXPECT_THROW(picture.SetValue(TemplateName{"Card"}), InvalidCast);
    EXPECT_THROW(picture.operator TemplateName(), InvalidCast);
    EXPECT_EQ(picture.AsString(), "");

    picture.SetValue(Sprite("icons/cash"));
    EXPECT_EQ(static_cast<Sprite>(CloneFields(picture)).Name(), "icons/cash");
    EXPECT_EQ(static_cast<std::string>(AttributeValue("text")), "text");
}

TEST(IdsTest, APairComparesBothFieldsButConvertsAndPrintsOnlyItsOwn) {
    static_assert(!std::is_convertible_v<CurrencyId, QuestGroupId>);
    // The one-argument form leaves the first field at -1, which is why it differs from ItemId(1,
    // 7). Comparing with a plain number looks at the second field alone.
    EXPECT_TRUE(ItemId(7) == ItemId(-1, 7));
    EXPECT_FALSE(ItemId(7) == ItemId(1, 7));
    EXPECT_TRUE(ItemId(1, 7) == 7);
    EXPECT_EQ(TutorialStepId(9, 3).ToString(), "3");

    const IAPPackageId package(7);
    EXPECT_TRUE(package == package);
    EXPECT_FALSE(package == IAPPackageId(7));
}

TEST(ComparableValueTest, ComparesTheStatWithTheThreshold) {
    using enum CompareFunc;
    // The digits are the results for 4, 5 and 6 against the threshold 5, with the stat on the
    // left: LessThan gives 1, 0, 0. None and an undefined function let every tested stat pass.
    const std::pair<CompareFunc, std::string> belowAtAbove[] = {
        {None, "111"},           {LessThan, "100"}, {LessOrEqual, "110"}, {Equal, "010"},
        {GreaterOrEqual, "011"}, {Greater, "001"},  {NotEqual, "101"},    {CompareFunc{9}, "111"},
    };
    for (const auto& [func, expected] : belowAtAbove) {
        const ComparableValueInt test{.compareType = func, .value = 5};
        EXPECT_EQ(fmt::format("{:d}{:d}{:d}", test.Compare(4), test.Compare(5), test.Compare(6)), expected);
    }
}

}  // namespace
}  // namespace pelora
