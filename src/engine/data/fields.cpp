/*
 * Moves values between C++ and JSON, in the direction set by which of from_ and to_ is present. A
 * call with a key makes a child through Member(), whose Value() handles null and then picks a
 * Transfer() for the type; records, lists and maps repeat this further down. Children point to
 * their parents, which lets an error spell out its place and lets the root hold what the whole run
 * shares. Records are bracketed by BeginObject() and EndRecord(), and the latter depends on
 * Member() having noted each key that was read.
 */
#include "engine/data/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/color.h"
#include "engine/data/date_time.h"

namespace pelora {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "12a" gives nothing, not 12.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Services send numbers as texts, and the keys of a map always are texts.
template <class Number>
std::optional<Number> NumberInText(const Json& value, JsonForm form) {
    // An empty result is no error yet. Callers then read the value as a real number, and that read
    // reports what is wrong.
    return form != JsonForm::Content && value.IsText() ? ParseNumber<Number>(value.AsText()) : std::nullopt;
}

}  // namespace

// Stores pointers and a view, no copies: the document, the parent and the text of the key must
// outlive this object.
FieldList::FieldList(const Json* from, Json* to, JsonForm form, const FieldList* parent, std::string_view key)
    : from_(from), to_(to), form_(form), parent_(parent), key_(key) {}

FieldList FieldList::Reader(const Json& from, JsonForm form, std::string_view source) {
    // The source takes the key's slot of the root. Path() leaves the root out, so the name appears
    // only where Fail() puts it.
    return {&from, nullptr, form, nullptr, source};
}

FieldList FieldList::Writer(Json& to, JsonForm form, std::vector<std::string>* pictures) {
    FieldList writer(nullptr, &to, form, nullptr, {});
    writer.pictures_ = pictures;
    return writer;
}

std::optional<FieldList> FieldList::Member(std::string_view key) {
    if (!Loading()) return FieldList(nullptr, &(*to_)[key], form_, this, key);
    const Json* member = from_->Find(key);
    if (!member) return std::nullopt;
    // Noted by address for EndRecord(), which compares these pointers with the members of the same
    // object.
    if (form_ == JsonForm::Content) membersRead_.push_back(member);
    return FieldList(member, nullptr, form_, this, key);
}

FieldList FieldList::Item(std::size_t index) {
    // Writing appends a new element whatever the index says, so items must be requested in order
    // from 0. The index itself serves Path().
    FieldList item(Loading() ? &from_->Items()[index] : nullptr, Loading() ? nullptr : &to_->Append({}), form_, this,
                   {});
    item.index_ = index;
    return item;
}

const FieldList& FieldList::Root() const {
    return parent_ ? parent_->Root() : *this;
}

// Built from the root down: member "chests", item 2, member "icon" give "chests[2].icon". The root
// adds nothing, so there is no leading dot.
std::string FieldList::Path() const {
    if (!parent_) return {};
    const std::string above = parent_->Path();
    if (index_) return fmt::format("{}[{}]", above, *index_);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key_);
}

void FieldList::Fail(std::string_view why) const {
    std::string message;
    for (const std::string& place : {std::string(Root().key_), Path()}) {
        if (!place.empty()) message += place + ": ";
    }
    throw JsonError(message.append(why));
}

/// Reads from the document, adding this place to any complaint.
template <class Read>
auto FieldList::Checked(Read read) const {
    // Only the read of the JSON value itself runs in here, not that of nested fields, so a message
    // gets its place added once.
    try {
        return std::invoke(read, *from_);
    } catch (const JsonError& error) {
        Fail(error.what());
    }
}

void FieldList::BeginObject() {
    if (Loading()) {
        // The count is not used. The call makes a complaint from Members() come up here, before
        // fields are read.
        Checked([](const Json& json) { return json.Members().size(); });
    } else {
        *to_ = Json::Object();
    }
}

void FieldList::EndRecord() const {
    // Must run after the record has listed all its fields, those of its base included, or their
    // keys would count as unknown.
    if (!Loading() || form_ != JsonForm::Content) return;
    for (const auto& [key, member] : from_->Members()) {
        if (key != kTypeKey && std::ranges::find(membersRead_, &member) == membersRead_.end()) {
            Fail(fmt::format("unknown key \"{}\"", key));
        }
    }
}

void FieldList::WriteTypeName(std::string_view name) {
    (*to_)[kTypeKey] = name;
}

std::optional<std::string_view> FieldList::StoredTypeName() const {
    // Uses from_ without a check, so it is for loading only. The view returned points into the
    // document.
    if (!from_->Contains(kTypeKey)) return std::nullopt;
    return Checked([](const Json& json) { return std::string_view(json.At(kTypeKey).AsText()); });
}

std::size_t FieldList::BeginList(std::size_t size) {
    if (Loading()) return Checked([](const Json& json) { return json.Items().size(); });
    *to_ = Json::Array();
    return size;
}

void FieldList::BeginFixedList(std::size_t size) {
    const std::size_t found = BeginList(size);
    // While writing, BeginList() hands back the size it was given, so this can fail only on
    // loading.
    if (found != size) Fail(fmt::format("expected a list of {}, found one of {}", size, found));
}

std::int64_t FieldList::TransferInteger(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (!Loading()) {
        *to_ = value;
        return value;
    }
    const auto inText = NumberInText<std::int64_t>(*from_, form_);
    const std::int64_t read = inText ? *inText : Checked(&Json::AsInt64);
    // Checked before the caller casts to its own type: for an unsigned 8-bit field, 300 is refused
    // here instead of becoming 44.
    if (read < min || read > max) Fail(fmt::format("expected a whole number from {} to {}, found {}", min, max, read));
    return read;
}

int FieldList::TransferEnum(int value, std::string_view names) {
    if (!Loading()) {
        // A value without a name is written as its number. Save and Wire read such a number back
        // without comparing it to the names; Content accepts names alone.
        const auto name = detail::FindEnumName(names, value);
        *to_ = name ? Json(*name) : Json(value);
        return value;
    }
    if (form_ != JsonForm::Content && from_->IsNumber()) return Checked(&Json::AsInt);
    const std::string name = Checked(&Json::AsText);
    const auto read = detail::FindEnumValue(names, name);
    if (!read) Fail(fmt::format("\"{}\" is none of {}", name, names));
    return *read;
}

void FieldList::Value(Json& value) {
    if (Loading()) {
        value = *from_;
    } else {
        *to_ = value;
    }
}

void FieldList::Transfer(bool& value) {
    if (Loading()) {
        value = Checked(&Json::AsBool);
    } else {
        *to_ = value;
    }
}

// Has its own overload because the upper half of this range does not fit the signed 64 bits of
// TransferInteger().
void FieldList::Transfer(std::uint64_t& value) {
    if (Loading()) {
        const auto inText = NumberInText<std::uint64_t>(*from_, form_);
        value = inText ? *inText : Checked(&Json::AsUInt64);
    } else {
        *to_ = value;
    }
}

void FieldList::Transfer(double& value) {
    if (Loading()) {
        const auto inText = NumberInText<double>(*from_, form_);
        value = inText ? *inText : Checked(&Json::AsDouble);
    } else {
        *to_ = value;
    }
}

void FieldList::Transfer(float& value) {
    if (Loading()) {
        double wide = 0;
        Transfer(wide);
        value = static_cast<float>(wide);
        // A finite 1e39 exceeds the largest float, about 3.4e38, and would turn into infinity. A
        // number that was already infinite as a double passes.
        if (std::isinf(value) && !std::isinf(wide)) Fail("the number is too large");
    } else {
        *to_ = value;
    }
}

void FieldList::Transfer(std::string& value) {
    if (Loading()) {
        value = Checked(&Json::AsText);
    } else {
        *to_ = value;
    }
}

void FieldList::Transfer(glm::vec2& value) {
    BeginObject();
    (*this)("x", value.x);
    (*this)("y", value.y);
    EndRecord();
}

void FieldList::Transfer(Color& value) {
    // One call covers both directions: writing stores this text, while loading replaces it with
    // the document's, which is then parsed.
    std::string text = value.ToHtml();
    Transfer(text);
    if (!Loading()) return;
    const std::optional<Color> read = Color::Parse(text);
    if (!read) Fail("expected a colour such as \"#FF6F9C\"");
    value = *read;
}

void FieldList::TransferPictureName(std::string& name) {
    Transfer(name);
    // Only the root made by Writer() has the list; children start with a null pointer, so it is
    // looked up there. A name used twice is added twice.
    if (Root().pictures_ && !name.empty()) Root().pictures_->push_back(name);
}

void FieldList::Transfer(DateTime& value) {
    if (!Loading()) {
        *to_ = (form_ == JsonForm::Wire ? value.ToUtc() : value).ToString();
        return;
    }
    const std::optional<DateTime> read = DateTime::Parse(Checked(&Json::AsText));
    if (!read) Fail("expected a time such as \"2026-03-10T09:00:00\"");
    value = form_ == JsonForm::Wire ? read->ToLocal() : *read;
}

}  // namespace pelora
