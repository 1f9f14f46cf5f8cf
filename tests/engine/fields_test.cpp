/*
 * Takes sample types through loading, saving and cloning, all driven by the one Fields method of
 * each type, and compares the results mostly as dumped text. Load turns text into a Bakery under a
 * chosen JsonForm: Save and Wire write maps and times differently, and Content refuses what a Wire
 * read lets pass. The key order in Fields has to match kSaved, because whole dumps are compared.
 */
#include "engine/data/fields.h"

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/data/calendar.h"
#include "support/world_test.h"

namespace pelora {
namespace {

enum class Glaze { None = -1, Pink, Mint = 5 };
// Has to be kept in step with the enum by hand, gap included: Pink is 0 and Mint is 5. A strict
// read quotes this text in its error.
constexpr std::string_view EnumNames(Glaze) {
    return "None = -1, Pink, Mint = 5";
}

struct Cake {
    int size = 1;

    virtual ~Cake() = default;
    virtual std::string_view TypeName() const { return "Cake"; }
    virtual void Fields(FieldList& f) { f("size", size); }
    static std::unique_ptr<Cake> MakeByTypeName(std::string_view name);
};

struct Donut : Cake {
    Glaze glaze = Glaze::None;

    std::string_view TypeName() const override { return "Donut"; }
    void Fields(FieldList& f) override {
        Cake::Fields(f);
        f("glaze", glaze);
    }
};

std::unique_ptr<Cake> Cake::MakeByTypeName(std::string_view name) {
    return name == "Donut" ? std::make_unique<Donut>() : nullptr;
}

struct Bakery {
    std::string name = "Corner";
    std::uint64_t sold = 0;
    OrderedMap<int, double> prices;
    std::map<std::string, std::uint8_t> shelves;
    std::vector<std::shared_ptr<Cake>> cakes;
    std::optional<std::array<bool, 2>> doors;
    std::size_t cakesAfterLoad = 0;

    // Has to run after cakes is filled: the first test expects 3, the null entry included. The
    // count is not listed in Fields, so it is not saved.
    void OnAfterDeserialize() { cakesAfterLoad = cakes.size(); }
    void Fields(FieldList& f) {
        f("name", name);
        f("sold", sold);
        f("prices", prices);
        f("shelves", shelves);
        f("cakes", cakes);
        f("doors", doors);
    }
};

// Two numbers sit at the upper edge of their types, 2^64 - 1 and 255. Key 9 before -2 shows that
// prices keeps its own order, and the plain Cake carries no "$type".
constexpr std::string_view kSaved =
    R"({"name":"Mill","sold":18446744073709551615,"prices":[{"Key":9,"Value":1.5},{"Key":-2,"Value":3.0}],)"
    R"("shelves":{"top":255},"cakes":[{"size":2},{"$type":"Donut","size":3,"glaze":"Mint"},null],"doors":[true,false]})";

Bakery Load(std::string_view text, JsonForm form) {
    return FromJson<Bakery>(Json::Parse(text), form, "bakery.json");
}

using FieldsTest = WorldTest;

TEST_F(FieldsTest, OneListLoadsSavesAndClones) {
    const Bakery bakery = Load(kSaved, JsonForm::Save);
    EXPECT_EQ(bakery.cakesAfterLoad, 3);
    EXPECT_EQ(dynamic_cast<Donut&>(*bakery.cakes[1]).glaze, Glaze::Mint);

    const Bakery copy = CloneFields(bakery);
    // The cake sits behind a shared pointer, so a shallow copy would now show 99 instead of 3.
    bakery.cakes[1]->size = 99;
    EXPECT_EQ(ToJson(copy, JsonForm::Save).Dump(), kSaved);
}

TEST_F(FieldsTest, WritesMapsAndTheRootTypeAsEachFormWants) {
    const Json wire = ToJson(Load(kSaved, JsonForm::Save), JsonForm::Wire);
    EXPECT_EQ(wire.At("prices").Dump(), R"({"9":1.5,"-2":3.0})");
    EXPECT_EQ(ToJson(FromJson<Bakery>(wire, JsonForm::Wire), JsonForm::Save).Dump(), kSaved);

    // An empty map becomes {}, although this form writes filled prices as a list of pairs.
    EXPECT_EQ(ToJson(Bakery(), JsonForm::Save).At("prices").Dump(), "{}");
    EXPECT_EQ(ToJson<Cake>(Donut(), JsonForm::Save).Dump(), R"({"$type":"Donut","size":1,"glaze":"None"})");
}

TEST_F(FieldsTest, ALenientReadKeepsDefaultsAndPassesOverWhatItDoesNotKnow) {
    // Null keeps the default name, "oven" is skipped, the text "12" becomes a number and 5 is
    // taken as Mint by its value.
    const Bakery bakery =
        Load(R"({"name":null,"oven":1,"sold":"12","cakes":[{"$type":"Donut","glaze":5}]})", JsonForm::Wire);
    EXPECT_EQ(bakery.name, "Corner");
    EXPECT_EQ(bakery.sold, 12);
    EXPECT_EQ(ToJson(bakery.cakes, JsonForm::Wire).Dump(), R"([{"$type":"Donut","size":1,"glaze":"Mint"}])");

    // Leniency ends where no value can be made: 9x is no int, a pair lacks its Key, and the root
    // is null.
    EXPECT_THROW(Load(R"({"prices":{"9x":1}})", JsonForm::Wire), JsonError);
    EXPECT_THROW(Load(R"({"prices":[{"Value":1}]})", JsonForm::Save), JsonError);
    EXPECT_THROW(Load("null", JsonForm::Save), JsonError);
}

TEST_F(FieldsTest, AStrictReadNamesTheFileAndTheKey) {
    // The second cake names no type, so it is read as a Cake, to which glaze is unknown. 256 is
    // one more than a uint8 holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "expected an object, found a list"},
        {R"({"oven":1})", R"(unknown key "oven")"},
        {R"({"name":null})", "name: expected a text, found null"},
        {R"({"sold":"12"})", "sold: expected a whole number that is not negative, found a text"},
        {R"({"shelves":{"top":256}})", "shelves.top: expected a whole number from 0 to 255, found 256"},
        {R"({"cakes":[{},{"glaze":"Pink"}]})", R"(cakes[1]: unknown key "glaze")"},
        {R"({"cakes":[{"$type":"Pie"}]})", R"(cakes[0]: unknown "$type" Pie)"},
        {R"({"cakes":[{"$type":"Donut","glaze":"pink"}]})",
         R"(cakes[0].glaze: "pink" is none of None = -1, Pink, Mint = 5)"},
        {R"({"doors":[true]})", "doors: expected a list of 2, found one of 1"},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_THAT([&] { Load(text, JsonForm::Content); },
                    testing::ThrowsMessage<JsonError>(std::string("bakery.json: ") + why));
    }
}

TEST_F(FieldsTest, StoresTheEnginesOwnValues) {
    EXPECT_EQ(CloneFields(Vec2(1.5f, -2)), Vec2(1.5f, -2));
    EXPECT_EQ(ToJson(FromJson<Color>("#ff6f9c", JsonForm::Content), JsonForm::Content), "#FF6F9C");
    EXPECT_THROW(FromJson<Color>("#ff6f9", JsonForm::Content), JsonError);

    const DateTime noon(2026, 3, 10, 12);
    // Five and a half hours behind UTC, noon goes out as 17:30, and reading that back gives the
    // local hour 12 again.
    Calendar::Ins().Set(noon, TimeSpan::FromHours(-5.5));
    EXPECT_EQ(ToJson(noon, JsonForm::Save), "2026-03-10T12:00:00.0000000-05:30");
    EXPECT_EQ(ToJson(noon, JsonForm::Wire), "2026-03-10T17:30:00.0000000Z");
    EXPECT_EQ(FromJson<DateTime>(ToJson(noon, JsonForm::Wire), JsonForm::Wire).Hour(), 12);
    EXPECT_EQ(CloneFields(DateTime()), DateTime::MinValue());
}

}  // namespace
}  // namespace pelora
