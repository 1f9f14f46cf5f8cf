#include "foundation/net/web_request_builder.h"

#include "engine/core/world.h"
#include "foundation/net/rest_api.h"
#include "platform/encoding/xxtea.h"

namespace pelora::WebRequestBuilder {
namespace {

struct SharedKey : PerWorld<SharedKey> {
    std::string text;
};

std::string TextOf(const Json& value) {
    return TrySerialize(value).value_or("");
}

}  // namespace

std::string ParseQueries(std::string_view url, const RequestPairs& queries) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : queries) {
        pairs.push_back(EscapeQueryPart(name) + '=' + EscapeQueryPart(TextOf(value)));
    }
    return fmt::format("{}?{}", url, fmt::join(pairs, "&"));
}

HttpRequest Get(std::string_view url, const RequestPairs& queries) {
    return {.method = HttpMethod::Get, .url = ParseQueries(url, queries)};
}

HttpRequest Post(std::string_view url, FormFields form, const RequestPairs& queries) {
    return {.method = HttpMethod::Post, .url = ParseQueries(url, queries), .form = std::move(form)};
}

std::optional<std::string> TrySerialize(const Json& value) {
    if (value.IsNull()) return std::nullopt;
    if (value.IsText()) return value.AsText();
    std::string text = value.Dump();
    if (value.IsNumber() && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

FormFields BuilForm(const RequestPairs& data) {
    FormFields form;
    std::vector<std::string> elements;
    for (const auto& [name, value] : data) {
        const std::optional<std::string> text = TrySerialize(value);
        if (!text) {
            Log::Info("Failed To Serialize ");
            return {};
        }
        form.emplace_back(name, *text);
        elements.push_back(name + ' ' + *text);
    }
    RestAPI::LogRequest("BuilForm", fmt::format("{}", fmt::join(elements, " ")));
    return form;
}

FormFields detail::FormOfMap(const OrderedMap<std::string, Json>& dict) {
    FormFields form;
    for (const auto& [name, value] : dict) {
        if (value.IsNull()) {
            Log::Info("Failed To Serialize ({}, ", name);
            return {};
        }
        form.emplace_back(name, TextOf(value));
    }
    return form;
}

std::string ToJsonString(const RequestPairs& datas) {
    Json object = Json::Object();
    for (const auto& [name, text] : BuilForm(datas)) object[name] = text;
    return object.Dump();
}

FormFields BuilFormWithEncryptByKey(std::string_view xxteakey, const RequestPairs& datas) {
    return BuilForm({{"data", Xxtea::EncryptToBase64(ToJsonString(datas), xxteakey)}, {"enc", 1}});
}

FormFields BuilFormWithEncrypt(const RequestPairs& datas) {
    return BuilFormWithEncryptByKey(XxteaKey(), datas);
}

std::string& XxteaKey() {
    return SharedKey::Ins().text;
}

}  // namespace pelora::WebRequestBuilder
