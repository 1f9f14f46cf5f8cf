#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/random.h"

/// The shared vocabulary for sequences and vectors. Getters and predicates may be member pointers. An operation that
/// finds nothing returns `T{}`: an empty pointer or handle, zero, the empty text. Maps keep insertion order.
namespace pelora::ListExt {

template <class R>
using Element = std::ranges::range_value_t<R>;

/// What a getter makes of an element of a sequence.
template <class R, class Getter>
using Projected = std::remove_cvref_t<std::invoke_result_t<Getter&, std::ranges::range_reference_t<R>>>;

namespace detail {

template <class F, class T>
decltype(auto) CallWithOptionalIndex(F& function, T&& element, int index) {
    if constexpr (std::invocable<F&, T>) {
        return std::invoke(function, std::forward<T>(element));
    } else {
        return std::invoke(function, std::forward<T>(element), index);
    }
}

template <class T>
T TakeAt(std::vector<T>& list, std::ptrdiff_t index) {
    if (list.empty()) throw std::out_of_range("List is empty!");
    T taken = std::move(list[index]);
    list.erase(list.begin() + index);
    return taken;
}

template <class R, class Getter, class Key, class Better>
Element<R> Best(R&& sequence, Getter getter, Key bound, Better better) {
    Element<R> best{};
    for (auto&& element : sequence) {
        Key key = std::invoke(getter, element);
        if (!better(key, bound)) continue;
        bound = std::move(key);
        best = element;
    }
    return best;
}

}  // namespace detail

/// The action takes an element, or an element and its position.
template <class R, class Action>
void ForEach(R&& sequence, Action action) {
    int index = 0;
    for (auto&& element : sequence) detail::CallWithOptionalIndex(action, element, index++);
}

/// The getter takes an element, or an element and its position.
template <class R, class Getter>
auto Map(R&& sequence, Getter getter) {
    using Result = decltype(detail::CallWithOptionalIndex(getter, *std::ranges::begin(sequence), 0));
    std::vector<std::remove_cvref_t<Result>> results;
    int index = 0;
    for (auto&& element : sequence) results.push_back(detail::CallWithOptionalIndex(getter, element, index++));
    return results;
}

template <class R, class Getter>
auto ToArray(R&& list, Getter getter) {
    return Map(list, getter);
}

template <class R, class Predicate>
Element<R> Find(R&& sequence, Predicate predicate) {
    const auto found = std::ranges::find_if(sequence, predicate);
    return found == std::ranges::end(sequence) ? Element<R>{} : *found;
}

template <class R, class Predicate>
std::vector<Element<R>> FindAll(R&& sequence, Predicate predicate, int maxAmount = std::numeric_limits<int>::max()) {
    std::vector<Element<R>> found;
    for (auto&& element : sequence) {
        if (std::ssize(found) == maxAmount) break;
        if (std::invoke(predicate, element)) found.push_back(element);
    }
    return found;
}

template <class R, class Predicate>
bool HaveAny(R&& list, Predicate predicate) {
    return std::ranges::any_of(list, predicate);
}

/// -1 when no element satisfies the predicate.
template <class R, class Predicate>
int IndexOf(R&& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::ranges::end(list) ? -1 : std::ranges::distance(std::ranges::begin(list), found);
}

template <class T>
void Fill(std::vector<T>& list, int amount, std::type_identity_t<T> value) {
    list.assign(std::max(amount, 0), value);
}

template <class T, std::invocable Creator>
void Fill(std::vector<T>& list, int amount, Creator creator) {
    list.clear();
    for (int i = 0; i < amount; ++i) list.push_back(creator());
}

/// Does nothing when the index is outside the list.
template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
    if (index >= 0 && index < std::ssize(list)) list[index] = std::move(t);
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
    list.insert(list.begin(), std::move(t));
    return list;
}

/// `Shift`, `Pop` and `PopRandom` throw on an empty list; `RemoveLast` does not.
template <class T>
T Shift(std::vector<T>& list) {
    return detail::TakeAt(list, 0);
}

template <class T>
T Pop(std::vector<T>& list) {
    return detail::TakeAt(list, std::ssize(list) - 1);
}

template <class T>
T PopRandom(std::vector<T>& list) {
    return list.size() <= 1 ? Pop(list) : detail::TakeAt(list, pelora::Random::Ins().Int(0, list.size()));
}

template <class T>
T RemoveLast(std::vector<T>& list) {
    return list.empty() ? T{} : Pop(list);
}

/// Removes and returns the first element that satisfies the predicate.
template <class T, class Predicate>
T Remove(std::vector<T>& list, Predicate predicate) {
    const int index = IndexOf(list, predicate);
    return index < 0 ? T{} : detail::TakeAt(list, index);
}

/// Returns how many elements were removed.
template <class T>
int RemoveAll(std::vector<T>& list, std::type_identity_t<std::vector<T>> subList) {
    return std::erase_if(list, [&](const T& element) { return std::ranges::count(subList, element) > 0; });
}

/// Returns the elements that were removed.
template <class T, std::predicate<T&> Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate predicate) {
    std::vector<T> removed = FindAll(list, predicate);
    RemoveAll(list, removed);
    return removed;
}

/// The element after `from`; the first one when `from` is absent.
template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
    const int next = IndexOf(list, [&](const T& element) { return element == from; }) + 1;
    if (next < std::ssize(list)) return list[next];
    return loop ? list.at(0) : T{};
}

/// The key after `fromKey`. Without `loop` the last key follows itself.
template <class T, class Key, std::invocable<const T&> Getter>
auto Next(const std::vector<T>& list, const Key& fromKey, Getter getter, bool loop = true) {
    const int next = IndexOf(list, [&](const T& element) { return std::invoke(getter, element) == fromKey; }) + 1;
    if (next < std::ssize(list)) return std::invoke(getter, list[next]);
    return std::invoke(getter, list.at(loop ? 0 : list.size() - 1));
}

/// The element before `from`, which must be in the list.
template <class T>
T Prev(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
    const int index = IndexOf(list, [&](const T& element) { return element == from; });
    if (index < 0) throw std::out_of_range("The element is not in the list");
    if (index > 0) return list[index - 1];
    return loop ? list.back() : T{};
}

/// The elements that equal none of the exclusions, in order.
template <class R>
std::vector<Element<R>> Except(R&& sequence, const std::vector<Element<R>>& excepts) {
    return FindAll(sequence, [&](const auto& element) { return std::ranges::count(excepts, element) == 0; });
}

template <class R>
Element<R> Random(R&& sequence) {
    const int count = std::ranges::distance(sequence);
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(sequence), count == 1 ? 0 : pelora::Random::Ins().Int(0, count));
}

/// Write the exclusions as a vector: a braced single number would be read as an amount.
template <class R>
Element<R> Random(R&& sequence, const std::vector<Element<R>>& excepts) {
    return Random(Except(sequence, excepts));
}

/// `amount` elements in the order drawn; all of them, unshuffled, when there are no more than that.
template <class R>
std::vector<Element<R>> Random(R&& sequence, int amount) {
    std::vector<Element<R>> candidates(std::ranges::begin(sequence), std::ranges::end(sequence));
    if (amount >= std::ssize(candidates)) return candidates;
    std::vector<Element<R>> drawn;
    Fill(drawn, amount, [&] { return PopRandom(candidates); });
    return drawn;
}

template <class R>
std::vector<Element<R>> Random(R&& sequence, int amount, const std::vector<Element<R>>& excepts) {
    return Random(Except(sequence, excepts), amount);
}

template <std::ranges::random_access_range R>
void Shuffle(R& list) {
    const int count = std::ssize(list);
    for (int k = 0; k + 1 < count; ++k)
        std::iter_swap(list.begin() + k, list.begin() + pelora::Random::Ins().Int(k, count));
}

template <class R, class Getter>
void SortAsc(R& list, Getter key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

template <class R, class Getter>
void SortDesc(R& list, Getter key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, a) > std::invoke(key, b); });
}

/// Up to `amount` elements from `fromIdx` on; with `allowLoop` it wraps round, for one full pass at most.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = std::numeric_limits<int>::max(),
                       bool allowLoop = false) {
    if (fromIdx < 0) throw std::out_of_range("A sub-list cannot start before the list");
    const int count = std::ssize(list);
    if (fromIdx >= count) return {};
    std::vector<T> taken;
    const int length = std::min(amount, allowLoop ? count : count - fromIdx);
    for (int i = 0; i < length; ++i) taken.push_back(list[(fromIdx + i) % count]);
    return taken;
}

/// The first element with the smallest key strictly below `initValue`.
template <class R, class Getter>
Element<R> Min(R&& sequence, Getter getter, Projected<R, Getter> initValue) {
    return detail::Best(sequence, getter, std::move(initValue), std::less{});
}

/// The first element with the largest key strictly above `initValue`.
template <class R, class Getter>
Element<R> Max(R&& sequence, Getter getter, Projected<R, Getter> initValue) {
    return detail::Best(sequence, getter, std::move(initValue), std::greater{});
}

template <class R, class Getter, class Key = Projected<R, Getter>>
Element<R> MinBy(R&& sequence, Getter getter, std::type_identity_t<Key> minValue = std::numeric_limits<Key>::max()) {
    return Min(sequence, getter, minValue);
}

template <class R, class Getter, class Key = Projected<R, Getter>>
Element<R> MaxBy(R&& sequence, Getter getter, std::type_identity_t<Key> maxValue = std::numeric_limits<Key>::lowest()) {
    return Max(sequence, getter, maxValue);
}

/// A later element replaces an earlier one with the same key.
template <class R, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(R&& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    OrderedMap<Projected<R, KeyGetter>, Projected<R, ValueGetter>> map;
    for (auto&& element : sequence) {
        map.insert_or_assign(std::invoke(keyGetter, element), std::invoke(valueGetter, element));
    }
    return map;
}

template <class R, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(R&& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
    OrderedMap<Projected<R, KeyGetter>, std::vector<Projected<R, ValueGetter>>> map;
    for (auto&& element : sequence) map[std::invoke(keyGetter, element)].push_back(std::invoke(valueGetter, element));
    return map;
}

template <class R, class KeyGetter>
auto ToMapCount(R&& sequence, KeyGetter keyGetter) {
    OrderedMap<Projected<R, KeyGetter>, int> map;
    for (auto&& element : sequence) ++map[std::invoke(keyGetter, element)];
    return map;
}

}  // namespace pelora::ListExt
