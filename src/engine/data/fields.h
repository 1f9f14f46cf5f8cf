#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/enum_names.h"
#include "engine/data/json.h"
#include "engine/data/ordered_map.h"

namespace pelora {

class DateTime;
class FieldList;
class Sprite;
struct Color;

/// Who the JSON is for. The forms differ in how forgiving a read is and in how a map with integer keys is written.
enum class JsonForm {
    Content,  ///< Strict: an unknown key or a stray null is an error. Integer keys are decimal texts.
    Save,     ///< Lenient: both are passed over. A map with integer keys is a list of {"Key", "Value"}.
    Wire,     ///< Web messages and cloud documents. Lenient; integer keys are decimal texts; times are in UTC.
};

/// A record lists its stored fields once, and that list serves loading, saving and cloning:
///
///     void Chest::Fields(FieldList& f) {
///         BaseData::Fields(f);
///         f("icon", icon);
///         f("rewards", rewards);
///     }
///
/// `OnAfterDeserialize()` and `OnBeforeSerialize()` are called when the record has them.
template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

/// The base of a family of records, held by pointer. A member whose class is not the declared one is stored with
/// "$type": its virtual `TypeName()`. The base's static `MakeByTypeName` makes the classes that may be read back
/// and answers null for every other name.
template <class T>
concept RecordFamily = Record<T> && requires(std::string_view name) { T::MakeByTypeName(name); };

/// One place in a JSON document that is being read into, or written from, a C++ value. A field that is absent keeps
/// the value it has. What cannot be read throws a `JsonError` that names the place: "chests[2].icon: expected ...".
///
/// A field may be a bool, number, text, `Json`, `Vec2`, `Color`, `Sprite`, `DateTime`, `NamedEnum` or `Record`, or an
/// optional, pointer, vector, list, array or map of those. A type that is stored as some other value says so with a
/// member `void StoreAs(FieldList& f) { f.Value(id); }`.
class FieldList {
public:
    /// `source` names the document in errors.
    static FieldList Reader(const Json& from, JsonForm form, std::string_view source = {});
    /// `pictures`, when given, collects the name of every sprite that is written.
    static FieldList Writer(Json& to, JsonForm form, std::vector<std::string>* pictures = nullptr);

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (std::optional<FieldList> member = Member(key)) member->Value(value);
    }

    bool Loading() const { return from_ != nullptr; }
    JsonForm Form() const { return form_; }
    /// What is being read at this place. Only while loading.
    [[noreturn]] void Fail(std::string_view why) const;

    template <class T>
    void Value(T& value) {
        if (Loading() && from_->IsNull() && form_ != JsonForm::Content && parent_) return;
        Transfer(value);
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (Loading() ? from_->IsNull() : !value) return value.reset();
        Transfer(value ? *value : value.emplace());
    }

    template <class T>
    void Value(std::shared_ptr<T>& pointer) {
        TransferPointer<T>(pointer);
    }

    template <class T>
    void Value(std::unique_ptr<T>& pointer) {
        TransferPointer<T>(pointer);
    }

    void Value(Json& value);

private:
    static constexpr std::string_view kTypeKey = "$type";

    FieldList(const Json* from, Json* to, JsonForm form, const FieldList* parent, std::string_view key);

    std::optional<FieldList> Member(std::string_view key);
    FieldList Item(std::size_t index);
    const FieldList& Root() const;
    std::string Path() const;
    template <class Read>
    auto Checked(Read read) const;

    void BeginObject();
    void EndRecord() const;
    void WriteTypeName(std::string_view name);
    std::optional<std::string_view> StoredTypeName() const;
    /// Returns the number of items: those of the document while loading, else `size`.
    std::size_t BeginList(std::size_t size);
    void BeginFixedList(std::size_t size);
    std::int64_t TransferInteger(std::int64_t value, std::int64_t min, std::int64_t max);
    int TransferEnum(int value, std::string_view names);
    void TransferPictureName(std::string& name);

    void Transfer(bool& value);
    void Transfer(std::uint64_t& value);
    void Transfer(float& value);
    void Transfer(double& value);
    void Transfer(std::string& value);
    void Transfer(Json& value) { Value(value); }
    void Transfer(glm::vec2& value);
    void Transfer(Color& value);
    void Transfer(DateTime& value);

    template <std::same_as<Sprite> T>
    void Transfer(T& sprite) {
        std::string name = sprite.Name();
        TransferPictureName(name);
        if (Loading()) sprite = T(name);
    }

    template <std::integral T>
    void Transfer(T& value) {
        value = static_cast<T>(TransferInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    template <NamedEnum E>
    void Transfer(E& value) {
        value = static_cast<E>(TransferEnum(static_cast<int>(value), EnumNames(value)));
    }

    template <class T>
        requires requires(T& value, FieldList& fields) { value.StoreAs(fields); }
    void Transfer(T& value) {
        value.StoreAs(*this);
    }

    template <Record T>
    void Transfer(T& record) {
        BeginObject();
        if constexpr (requires { record.TypeName(); }) {
            if (!Loading() && typeid(record) != typeid(T)) WriteTypeName(record.TypeName());
        }
        if constexpr (requires { record.OnBeforeSerialize(); }) {
            if (!Loading()) record.OnBeforeSerialize();
        }
        record.Fields(*this);
        EndRecord();
        if constexpr (requires { record.OnAfterDeserialize(); }) {
            if (Loading()) record.OnAfterDeserialize();
        }
    }

    template <class T>
    void Transfer(std::vector<T>& items) {
        const std::size_t size = BeginList(items.size());
        if (Loading()) items = std::vector<T>(size);
        for (std::size_t i = 0; i < size; ++i) {
            if constexpr (std::same_as<T, bool>) {
                bool flag = items[i];
                Item(i).Value(flag);
                items[i] = flag;
            } else {
                Item(i).Value(items[i]);
            }
        }
    }

    template <class T>
    void Transfer(std::list<T>& items) {
        const std::size_t size = BeginList(items.size());
        if (Loading()) items = std::list<T>(size);
        for (std::size_t i = 0; T & item : items) Item(i++).Value(item);
    }

    template <class T, std::size_t N>
    void Transfer(std::array<T, N>& items) {
        BeginFixedList(N);
        for (std::size_t i = 0; i < N; ++i) Item(i).Value(items[i]);
    }

    template <class Map>
        requires requires { typename Map::mapped_type; }
    void Transfer(Map& map) {
        Loading() ? ReadMap(map) : WriteMap(map);
    }

    template <class Map>
    void ReadMap(Map& map) {
        map.clear();
        const bool pairs = from_->IsArray();
        if (!pairs) BeginObject();
        for (std::size_t i = 0; i < from_->Size(); ++i) {
            typename Map::key_type key{};
            typename Map::mapped_type value{};
            if (pairs) {
                Item(i).TransferPair(key, value);
            } else {
                const auto& [name, member] = from_->Members()[i];
                const Json keyText = name;
                FieldList(&keyText, nullptr, JsonForm::Wire, this, name).Value(key);
                FieldList(&member, nullptr, form_, this, name).Value(value);
            }
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }

    template <class Map>
    void WriteMap(Map& map) {
        using Key = Map::key_type;
        const bool pairs = form_ == JsonForm::Save && !std::same_as<Key, std::string> && !map.empty();
        *to_ = pairs ? Json::Array() : Json::Object();
        for (const auto& entry : map) {
            Key key = entry.first;
            auto& value = const_cast<Map::mapped_type&>(entry.second);
            if (pairs) {
                Item(to_->Size()).TransferPair(key, value);
            } else {
                Json name;
                Writer(name, form_).Value(key);
                (*this)(name.IsText() ? name.AsText() : name.Dump(), value);
            }
        }
    }

    template <class Key, class Mapped>
    void TransferPair(Key& key, Mapped& value) {
        BeginObject();
        if (Loading() && !from_->Contains("Key")) Fail("an entry of a map needs a \"Key\"");
        (*this)("Key", key);
        (*this)("Value", value);
        EndRecord();
    }

    template <class T, class Pointer>
    void TransferPointer(Pointer& pointer) {
        if (Loading() ? from_->IsNull() : !pointer) return pointer.reset();
        if (Loading()) pointer = Make<T, Pointer>();
        Transfer(*pointer);
    }

    template <class T, class Pointer>
    Pointer Make() const {
        if constexpr (RecordFamily<T>) {
            if (const auto name = StoredTypeName()) {
                Pointer made = T::MakeByTypeName(*name);
                if (!made) Fail("unknown \"$type\" " + std::string(*name));
                return made;
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            Fail("\"$type\" is missing");
        } else if constexpr (std::same_as<Pointer, std::shared_ptr<T>>) {
            return std::make_shared<T>();
        } else {
            return std::make_unique<T>();
        }
    }

    const Json* from_;
    Json* to_;
    JsonForm form_;
    const FieldList* parent_;
    std::string_view key_;
    std::optional<std::size_t> index_;
    std::vector<const Json*> membersRead_;
    std::vector<std::string>* pictures_ = nullptr;
};

template <class T>
Json ToJson(const T& value, JsonForm form) {
    Json json;
    // One list serves both directions, so it takes its fields as mutable. Writing changes none of them.
    FieldList::Writer(json, form).Value(const_cast<T&>(value));
    return json;
}

/// Reads over what `value` holds. After an error it is partly read: load into a scratch value when that matters.
template <class T>
void ReadJson(const Json& json, T& value, JsonForm form, std::string_view source = {}) {
    FieldList::Reader(json, form, source).Value(value);
}

template <class T>
T FromJson(const Json& json, JsonForm form, std::string_view source = {}) {
    T value{};
    ReadJson(json, value, form, source);
    return value;
}

/// A deep copy of the stored fields, and of nothing else. Given a pointer to a `RecordFamily`, it keeps the class.
template <class T>
T CloneFields(const T& value) {
    return FromJson<T>(ToJson(value, JsonForm::Save), JsonForm::Save);
}

}  // namespace pelora
