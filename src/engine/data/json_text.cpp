// The one file that includes the JSON library, which is slow to compile.
#include <algorithm>
#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace pelora {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events. The library fixes the names of these operations.
class Builder {
public:
    Json result;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The library opens with its own error code, and may quote the input, which can hold secrets.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    Json& NextPlace() {
        if (open_.empty()) return result;
        Json& parent = *open_.back();
        return parent.IsArray() ? parent.Append({}) : parent[key_];
    }

    bool Put(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == Json::kMaxDepth) throw JsonError("parse error: nested too deeply");
        open_.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

Library ToLibrary(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return value.AsBool();
        case Json::Kind::Int: return value.AsInt64();
        case Json::Kind::UInt: return value.AsUInt64();
        case Json::Kind::Double: return value.AsDouble();
        case Json::Kind::Text: return value.AsText();
        case Json::Kind::Array: {
            Library array = Library::array();
            for (const Json& item : value.Items()) array.push_back(ToLibrary(item));
            return array;
        }
        case Json::Kind::Object: {
            Library object = Library::object();
            for (const auto& [key, member] : value.Members()) object[key] = ToLibrary(member);
            return object;
        }
    }
    return nullptr;
}

/// Text that the library would write as it is, between quotes.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

void WriteText(std::string_view text, std::string& out) {
    if (!IsPlain(text)) {
        out += Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void WriteNumber(auto number, std::string& out) {
    std::array<char, 24> digits{};
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

/// Writes compact text exactly as the library does, without first building the library's copy of the value. Numbers
/// with a fraction, and texts that need escapes, are still left to the library.
void WriteCompact(const Json& value, std::string& out) {
    switch (value.GetKind()) {
        case Json::Kind::Null: out += "null"; return;
        case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; return;
        case Json::Kind::Int: return WriteNumber(value.AsInt64(), out);
        case Json::Kind::UInt: return WriteNumber(value.AsUInt64(), out);
        case Json::Kind::Double: out += Library(value.AsDouble()).dump(); return;
        case Json::Kind::Text: return WriteText(value.AsText(), out);
        case Json::Kind::Array: {
            out += '[';
            for (const Json& item : value.Items()) {
                if (&item != value.Items().data()) out += ',';
                WriteCompact(item, out);
            }
            out += ']';
            return;
        }
        case Json::Kind::Object: {
            out += '{';
            for (const auto& member : value.Members()) {
                if (&member != value.Members().data()) out += ',';
                WriteText(member.first, out);
                out += ':';
                WriteCompact(member.second, out);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    Library::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    // A stray byte in a player's name must not make the whole profile unwritable.
    if (indent >= 0) return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
    std::string text;
    WriteCompact(*this, text);
    return text;
}

}  // namespace pelora
