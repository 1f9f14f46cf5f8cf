/*
 * Pins down how the list, array, map and range helpers treat empty lists, missing values, ties and
 * indexes past the end, using small literal inputs. In several tests one list passes through a
 * chain of calls, so an expectation depends on the lines before it. Random helpers are drawn often
 * enough that a missing outcome points to a fault, not to chance.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/helpers/array_ext.h"
#include "foundation/helpers/dictionary_ext.h"
#include "foundation/helpers/helper.h"
#include "foundation/helpers/list_ext.h"
#include "foundation/helpers/number_ext.h"
#include "foundation/helpers/range.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using CollectionTest = WorldTest;
using RangeTest = WorldTest;

bool IsOdd(int value) {
    return value % 2 != 0;
}

char Initial(const std::string& text) {
    return text.front();
}

TEST_F(CollectionTest, TakesElementsByPositionNotByValue) {
    Ints list{1, 2, 1, 3, 1};
    // The repeated 1s tell position from value: if Pop erased the first 1 instead of the last,
    // Shift would return 2.
    EXPECT_EQ(ListExt::Pop(list), 1);
    EXPECT_EQ(ListExt::Shift(list), 1);
    EXPECT_EQ(ListExt::Remove(list, IsOdd), 1);
    // The list is now 2, 3, so index 2 is past its end and nothing changes; index 0 then turns the
    // 2 into 4.
    ListExt::Replace(list, 9, 2);
    ListExt::Replace(list, 4, 0);
    EXPECT_THAT(ListExt::Unshift(list, 5), ElementsAre(5, 4, 3));
    EXPECT_THAT(ListExt::RemoveAll(list, IsOdd), ElementsAre(5, 3));
    EXPECT_EQ(ListExt::PopRandom(list), 4);

    // RemoveLast gives 0 for an empty list, where the three calls below throw.
    EXPECT_EQ(ListExt::RemoveLast(list), 0);
    for (const auto take : {ListExt::Pop<int>, ListExt::Shift<int>, ListExt::PopRandom<int>}) {
        EXPECT_THAT([&] { take(list); }, testing::ThrowsMessage<std::out_of_range>("List is empty!"));
    }
}

TEST_F(CollectionTest, SearchesInOrderUpToTheLimit) {
    const Ints list{1, 2, 3, 5};
    EXPECT_THAT(ListExt::FindAll(list, IsOdd), ElementsAre(1, 3, 5));
    EXPECT_THAT(ListExt::FindAll(list, IsOdd, 2), ElementsAre(1, 3));
    EXPECT_THAT(ListExt::FindAll(list, IsOdd, 0), IsEmpty());
    EXPECT_EQ(ListExt::Find(list, std::not_fn(IsOdd)), 2);
    // No match gives 0, which could also be a real element; HaveAny tells the two apart.
    EXPECT_EQ(ListExt::Find(Ints{2}, IsOdd), 0);
    EXPECT_FALSE(ListExt::HaveAny(Ints{2}, IsOdd));
    EXPECT_EQ(ArrayExt::IndexOf(list, 3), 2);
    EXPECT_FALSE(ArrayExt::Contains(list, 4));
    EXPECT_THAT(ListExt::Map(list, [](int value, int index) { return value * index; }), ElementsAre(0, 2, 6, 15));
    EXPECT_THAT(ListExt::ToArray(list, IsOdd), ElementsAre(true, false, true, true));
}

TEST_F(CollectionTest, FillingReplacesWhatWasThere) {
    Ints list{9};
    ListExt::Fill(list, 3, 1);
    ListExt::ForEach(list, [](int& value, int index) { value += index; });
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    // Given values, RemoveAll returns how many it removed, not the elements as it does for a
    // predicate. Two elements remain, and ArrayExt::Fill keeps that size.
    EXPECT_EQ(ListExt::RemoveAll(list, Ints{2, 7}), 1);
    ArrayExt::Fill(list, 4);
    EXPECT_THAT(list, ElementsAre(4, 4));
    ListExt::Fill(list, -1, 1);
    EXPECT_THAT(list, IsEmpty());
}

TEST_F(CollectionTest, StepsToNeighbours) {
    const Ints list{1, 2, 3};
    EXPECT_EQ(ListExt::Next(list, 1), 2);
    EXPECT_EQ(ListExt::Next(list, 3), 0);
    EXPECT_EQ(ListExt::Next(list, 3, true), 1);
    // Next treats a missing value as the position before the first element, while Prev throws for
    // it.
    EXPECT_EQ(ListExt::Next(list, 9), 1);
    EXPECT_EQ(ListExt::Prev(list, 1), 0);
    EXPECT_EQ(ListExt::Prev(list, 1, true), 3);
    EXPECT_THROW(ListExt::Prev(list, 9), std::out_of_range);
    EXPECT_THROW(ListExt::Next(Ints{}, 1, true), std::out_of_range);

    // The overload with a key function wraps by default. Told not to, it stays on the last key,
    // where the plain overload gives 0.
    EXPECT_EQ(ListExt::Next(Texts{"ax", "bx"}, 'b', Initial), 'a');
    EXPECT_EQ(ListExt::Next(Texts{"ax", "bx"}, 'b', Initial, false), 'b');
    EXPECT_THROW(ListExt::Next(Texts{}, 'b', Initial, false), std::out_of_range);
}

TEST_F(CollectionTest, SubListWrapsForOnePassAtMost) {
    const Ints list{1, 2, 3, 4};
    EXPECT_THAT(ListExt::SubList(list, 1), ElementsAre(2, 3, 4));
    EXPECT_THAT(ListExt::SubList(list, 2, 3), ElementsAre(3, 4));
    // Wrapping ends after one pass, so asking for 9 yields four elements. A start equal to the
    // size yields none even with wrapping.
    EXPECT_THAT(ListExt::SubList(list, 2, 9, true), ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(ListExt::SubList(list, 4, 2, true), IsEmpty());
    EXPECT_THROW(ListExt::SubList(list, -1), std::out_of_range);
}

TEST_F(CollectionTest, DrawsEveryCandidateAndNoExclusion) {
    std::set<int> drawn;
    std::set<Ints> orders;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(ListExt::Random(Ints{1, 2, 3}, Ints{2, 7, 8}));
        const Ints pair = ListExt::Random(Ints{1, 2, 3, 4}, 2, Ints{4});
        EXPECT_TRUE(pair.size() == 2 && pair[0] != pair[1] && !ArrayExt::Contains(pair, 4));
        Ints list{1, 2, 3};
        ListExt::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3));
    // With even shuffles, the chance that 200 of them miss a given order is (5/6)^200, about
    // 1e-16.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(ListExt::Random(Ints{1, 2, 3}, 5), ElementsAre(1, 2, 3));
    EXPECT_EQ(ListExt::Random(Ints{1}, Ints{1}), 0);
    // A single element is returned even though it equals the excluded 1; with two elements, both
    // excluded, the result is 0.
    EXPECT_EQ(ArrayExt::Random(Ints{1}, 1), 1);
    EXPECT_EQ(ArrayExt::Random(Ints{1, 1}, 1), 0);
}

TEST_F(CollectionTest, TiesKeepTheEarlierElement) {
    Texts list{"b1", "a1", "c1", "a2", "c2"};
    EXPECT_EQ(ListExt::MaxBy(list, Initial), "c1");
    EXPECT_EQ(ListExt::MinBy(list, Initial), "a1");
    // The third argument is a bound that the key must lie below, and no initial is less than 'a'.
    // If it were an exclusion, "b1" would come back.
    EXPECT_EQ(ListExt::MinBy(list, Initial, 'a'), "");
    // The keys are -4.5 and -1.5, so a search that started from 0 would find nothing.
    EXPECT_EQ(ListExt::MaxBy(Ints{3, 1}, [](int value) { return -1.5f * value; }), 1);
    ListExt::SortDesc(list, Initial);
    EXPECT_THAT(list, ElementsAre("c1", "c2", "b1", "a1", "a2"));
    ListExt::SortAsc(list, Initial);
    EXPECT_THAT(list, ElementsAre("a1", "a2", "b1", "c1", "c2"));
}

TEST_F(CollectionTest, BuildsMapsInOrderOfFirstAppearance) {
    const Texts list{"b1", "a1", "b2"};
    // The value b2 replaces b1, but the key keeps its first place, ahead of a.
    EXPECT_THAT(ListExt::ToMap(list, Initial), ElementsAre(Pair('b', "b2"), Pair('a', "a1")));
    EXPECT_THAT(ListExt::ToListMap(list, Initial).at('b'), ElementsAre("b1", "b2"));

    auto counts = ListExt::ToMapCount(list, Initial);
    // The counts begin as b 2 and a 1, so the factory's 9 goes unused. GetOrCreate stores what it
    // makes: d 0 and c 3 join the map, and the filter keeps the odd values 1 and 3.
    EXPECT_EQ(DictionaryExt::GetOrCreate(counts, 'b', [] { return 9; }), 2);
    EXPECT_EQ(DictionaryExt::GetOrCreate(counts, 'd'), 0);
    EXPECT_EQ(DictionaryExt::GetOrCreate(counts, 'c', [](char key) { return key - 'a' + 1; }), 3);
    EXPECT_THAT(DictionaryExt::ConvertValue(DictionaryExt::Filter(counts, IsOdd), std::negate{}),
                ElementsAre(Pair('a', -1), Pair('c', -3)));
}

TEST_F(RangeTest, RoundsDrawsHalfToEvenAndReachesBothEnds) {
    // Both halves go to the even neighbour; rounding up would make 2.5 a 3.
    EXPECT_EQ(Range::By(2.5, 2.5).RandomInt(), 2);
    EXPECT_EQ(Range::By(1.5, 1.5).RandomInt(), 2);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Range::By(1, 3).RandomInt());
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(RangeTest, MeasuresAndInterpolatesWithinItsEnds) {
    Range range{10, 0};
    // With its ends reversed, the range does not even contain its own end until Validate puts them
    // in order.
    EXPECT_FALSE(range.InRange(10));
    range.Validate();
    EXPECT_TRUE(range.InRange(10));
    EXPECT_EQ(range.IntersectValue({5, 20}), 5);
    EXPECT_EQ(range.IntersectValue({2, 3}), 1);
    EXPECT_EQ(range.IntersectValue({11, 12}), 0);
    EXPECT_EQ(range.Lerp(1.5), 10);
    EXPECT_EQ(range.InverLerp(2.5), 0.25);
    // A range of no width gives 0 instead of dividing by zero.
    EXPECT_EQ(Range::By(3, 3).InverLerp(4), 0);
    EXPECT_EQ(Range::By(1, 2.5).ToString(), "(1, 2.5)");
    EXPECT_EQ((Size{2, 3} * 1.5f), (Size{3, 4.5f}));
}

}  // namespace
}  // namespace pelora
