#include <gmock/gmock.h>

#include "engine/data/content.h"
#include "engine/data/random.h"
#include "foundation/helpers/code_module_helper.h"
#include "foundation/helpers/helper.h"
#include "foundation/helpers/number_ext.h"
#include "foundation/helpers/string_ext.h"
#include "foundation/platform/uri_ext.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using NumberExt::ToShortString;
using testing::ElementsAre;
using testing::Pair;
using StringExtTest = WorldTest;
using HelperTest = WorldTest;

TEST(NumberExtTest, ShortensAmountsWithoutRoundingTheFraction) {
    const auto thousandTo = [](std::size_t power) { return "1" + std::string(3 * power, '0'); };
    const std::pair<std::string, const char*> cases[] = {
        {ToShortString(999), "999"},
        {ToShortString(1234), "1K"},
        {ToShortString(12345, 2), "12345"},
        {ToShortString(999999, 6), "999,999"},
        {ToShortString(1234567, 6), "1,234K"},
        {ToShortString(12.5), "13"},
        {ToShortString(999.0), "999"},
        {ToShortString(1999.0f), "1.99K"},
        {ToShortString(1234.0, 8), "1,234.00"},
        {ToShortString(std::int64_t{1'000'000}), "1.00M"},
        {ToShortString(1e15), "1.00aa"},
        {ToShortString(thousandTo(31), 3), "1ba"},
        {ToShortString(thousandTo(700), 3), "1zz"},
        {ToShortString("1234.5", 4, 2), "1,234.50"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberExtTest, TellsNumeralsFromOtherTexts) {
    for (const char* text : {"12", " -1.5 ", "1,234", "1e5", "(7)", "+.5"})
        EXPECT_TRUE(NumberExt::IsNumeric(text)) << text;
    for (const char* text : {"", "-", "--1", "12a", "1.2.3", ",1"}) EXPECT_FALSE(NumberExt::IsNumeric(text)) << text;
    static_assert(NumberExt::IsNumeric(1.5) && !NumberExt::IsNumeric(true));
    static_assert(TypeExt::IsNumericType<std::uint8_t>() && !TypeExt::IsNumericType<char>());
}

TEST(NumberExtTest, ClampLetsTheUpperBoundWin) {
    EXPECT_EQ(MathExt::Clamp(5, 10, 0), 0);
    EXPECT_EQ(MathExt::Clamp(5, 7, 9), 7);
}

TEST_F(StringExtTest, ValidatesEmailAddresses) {
    for (const char* good : {"a@b.co", "a.b+c@x-y.z.info", "o'k_`@10.0.0.255", "zoé@café.fr"}) {
        EXPECT_TRUE(StringExt::ValidateEmail(good)) << good;
    }
    for (const char* bad : {"", "a@b.store", "a@b.c", "a@com", "a..b@c.de", ".a@c.de", "a@b@c.de", "a b@c.de",
                            "a@1.2.3", "a@1.2.3.4567", "a@b..de"}) {
        EXPECT_FALSE(StringExt::ValidateEmail(bad)) << bad;
    }
}

TEST_F(StringExtTest, ReshapesTexts) {
    EXPECT_EQ(StringExt::ToTitleCase("the  bAKER's VIP gift-box"), "The  Baker's VIP Gift-Box");
    EXPECT_EQ(StringExt::SplitTitleCase("BattlePassAB"), "Battle Pass A B");
    EXPECT_EQ(StringExt::RemoveSpace(" a b "), "ab");
    EXPECT_EQ(StringExt::Format("{1} of {0}", 6, "two"), "two of 6");
}

TEST_F(StringExtTest, TranslatesOnlyKeysThatHaveATranslation) {
    Content::Ins().Override("texts/English.json", R"({"TXT_PLAY": "Play", "TXT_BLANK": "", "Plain": "Changed"})");
    Content::Ins().Override("texts/Hebrew.json", R"({"TXT_PLAY": "אב"})");
    EXPECT_EQ(StringExt::ToLocalized("TXT_PLAY"), "Play");
    EXPECT_EQ(StringExt::ToLocalized("TXT_PLAY", true, "Hebrew"), "בא");
    EXPECT_EQ(StringExt::ToLocalized("TXT_PLAY", false, "Hebrew"), "אב");
    for (const char* unchanged : {"Plain", "TXT_BLANK", "TXT_MISSING"})
        EXPECT_EQ(StringExt::ToLocalized(unchanged), unchanged);
}

TEST_F(StringExtTest, DrawsFreshTextsFromTheRightAlphabet) {
    EXPECT_THAT(StringExt::RandomAlphabet(200), testing::MatchesRegex("[A-Z]{200}"));
    EXPECT_THAT(StringExt::RandomAlphabetWithNumber(200), testing::MatchesRegex("[A-Z0-9]*[0-9][A-Z0-9]*"));
    EXPECT_NE(StringExt::RandomAlphabet(20), StringExt::RandomAlphabet(20));
}

TEST_F(HelperTest, WritesDurationsInTheShortestForm) {
    EXPECT_EQ(Helper::ToHourFormat(3599.9), "59:59");
    EXPECT_EQ(Helper::ToHourFormat(3600), "01:00:00");
    EXPECT_EQ(Helper::ToHourFormat(90061), "1d 01:01:01");
}

TEST_F(HelperTest, HashesToUpperCaseHex) {
    EXPECT_EQ(Helper::GenerateSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST_F(HelperTest, XorshiftSeedsItselfOnceAndCopiesTheSignBit) {
    EXPECT_NE(Helper::GetARandomNumber(), Helper::GetARandomNumber());
    Helper::Rand() = {.Randx = 0x100000, .Randw = -1, .hasSetRandSeed = true};
    EXPECT_EQ(Helper::GetARandomNumber(), 0x7F901000);
}

TEST_F(HelperTest, TurnsUpTowardTheStart) {
    EXPECT_NEAR(Helper::Rotate2D({0, 5}, {0, 0}), 0, 1e-4);
    EXPECT_NEAR(Helper::Rotate2D({-5, 0}, {0, 0}), 90, 1e-4);
    EXPECT_NEAR(Helper::Rotate2D({0, 1e-6}, {0, 0}), -90, 1e-4);
}

TEST_F(HelperTest, BuildsALargeValueFromTwoDraws) {
    Random::Ins().Script({1, 1});
    EXPECT_DOUBLE_EQ(NumberExt::RandomValue(), 2147483646e8 + 47483646);
}

TEST_F(HelperTest, CreatesRegisteredClassesByName) {
    struct Tool {
        virtual ~Tool() = default;
    };
    struct Whisk : Tool {};
    CodeModuleHelper::GameModule().Register<Tool, Whisk>("pelora.Whisk");

    EXPECT_TRUE(dynamic_cast<Whisk*>(CodeModuleHelper::CreateInstance<Tool>("pelora.Whisk").get()));
    EXPECT_FALSE(CodeModuleHelper::CreateInstance<Tool>("Whisk"));
    EXPECT_THROW(CodeModuleHelper::CreateInstance<Node>("pelora.Whisk"), std::bad_cast);
    EXPECT_EQ(CodeModuleHelper::FindModule("Dozen"), &CodeModuleHelper::GameModule());
    EXPECT_EQ(CodeModuleHelper::FindModule("Plugins"), nullptr);
}

TEST(UriExtTest, DecodesParametersWithoutUnescapingThem) {
    EXPECT_THAT(UriExt::DecodeQueryParameters("http://h/??a=1&b=2;a=3&&x=1=2&flag&c==d&=&by=a%20b#z=1"),
                ElementsAre(Pair("a", "1,3"), Pair("b", "2"), Pair("x", "1=2"), Pair("flag", ""), Pair("c", "d"),
                            Pair("by", "a%20b")));
    EXPECT_TRUE(UriExt::DecodeQueryParameters("http://h/?").empty());
    EXPECT_THROW(UriExt::DecodeQueryParameters("http://h/"), std::invalid_argument);
}

}  // namespace
}  // namespace pelora
